#pragma once
// A spread's card faces, decoded side by side on the thread pool: every face
// starts decoding when the spread is dealt, and the board takes each one as
// it shows the card.  Faces already in the picture cache are not read again.

#include <QList>
#include <QPixmap>
#include <QString>

#include <memory>
#include <vector>

class FaceImages
{
public:
    // Starts decoding every file that the picture cache doesn't hold.
    explicit FaceImages(const QStringList &files);
    // Waits for any decoding still under way; nothing outlives the spread.
    ~FaceImages();
    FaceImages(const FaceImages &) = delete;
    FaceImages &operator=(const FaceImages &) = delete;

    int size() const;
    // Face i, once decoded (waiting for it if need be), and from then on in
    // the picture cache; a null pixmap when the file cannot be read.  Call
    // from the thread that owns the window.
    QPixmap take(int i);

    // One face read here and now, through the same picture cache.
    static QPixmap loadOne(const QString &file);

    // Starts the pool's threads ahead of a spread (starting them is a good
    // part of a first spread's time); returns at once.
    static void startThreads();

private:
    class Decode;
    QStringList m_files;
    std::vector<std::unique_ptr<Decode>> m_decodes;   // null where the cache held the face
    QList<QPixmap> m_cached;
};
