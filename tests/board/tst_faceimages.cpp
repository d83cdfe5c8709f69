// A spread's faces decoded side by side: each face comes out as the file
// holds it, an unreadable file gives no picture (the board shows the back),
// and a face once read is served from the picture cache.

#include "board/FaceImages.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

namespace {

// A small face with a picture of its own, so a mix-up between files shows.
QImage sampleFace(int n)
{
    QImage face(145, 250, QImage::Format_RGB32);
    face.fill(QColor(20 * n, 255 - 20 * n, 90));
    QPainter p(&face);
    p.fillRect(10 * n, 20, 30, 40, Qt::black);
    return face;
}

} // namespace

class TestFaceImages : public QObject
{
    Q_OBJECT
private slots:
    void init() { QPixmapCache::clear(); }

    void facesComeOutInTheirOrder()
    {
        QTemporaryDir dir;
        QStringList files;
        for (int n = 0; n < 12; ++n) {
            files << dir.filePath(QStringLiteral("f%1.png").arg(n));
            QVERIFY(sampleFace(n).save(files.last()));
        }
        files << dir.filePath(QStringLiteral("missing.jpg"));
        QFile notAnImage(dir.filePath(QStringLiteral("text.jpg")));
        QVERIFY(notAnImage.open(QIODevice::WriteOnly));
        notAnImage.write("not a picture");
        notAnImage.close();
        files << notAnImage.fileName();

        FaceImages faces(files);
        QCOMPARE(faces.size(), files.size());
        // Taken out of order, as a crossing card or a replay may.
        for (int n : {5, 0, 11, 1, 2, 3, 4, 6, 7, 8, 9, 10})
            QCOMPARE(faces.take(n).toImage().convertToFormat(QImage::Format_RGB32), sampleFace(n));
        QVERIFY(faces.take(12).isNull());
        QVERIFY(faces.take(13).isNull());
        QVERIFY(faces.take(14).isNull());
        QCOMPARE(FaceImages::loadOne(files.at(7)).toImage().convertToFormat(QImage::Format_RGB32),
                 sampleFace(7));
    }

    // A second reading with the same card finds it in the cache, even when
    // its file has gone since.
    void aFaceOnceReadComesFromTheCache()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("f3.png"));
        QVERIFY(sampleFace(3).save(file));
        {
            FaceImages first({file});
            QVERIFY(!first.take(0).isNull());
        }
        QVERIFY(QFile::remove(file));
        FaceImages second({file});
        QCOMPARE(second.take(0).toImage().convertToFormat(QImage::Format_RGB32), sampleFace(3));
        QCOMPARE(FaceImages::loadOne(file).toImage().convertToFormat(QImage::Format_RGB32),
                 sampleFace(3));
    }

    // A reading that stops before showing its faces leaves nothing running.
    void facesNeverTakenAreFinishedOrDropped()
    {
        QTemporaryDir dir;
        QStringList files;
        for (int n = 0; n < 40; ++n) {
            files << dir.filePath(QStringLiteral("f%1.png").arg(n));
            QVERIFY(sampleFace(n % 10).save(files.last()));
        }
        for (int round = 0; round < 20; ++round)
            FaceImages faces(files);
        QVERIFY(QThreadPool::globalInstance()->waitForDone(5000));
        // The pool still serves the next reading.
        FaceImages next(files);
        QCOMPARE(next.take(39).toImage().convertToFormat(QImage::Format_RGB32), sampleFace(9));
    }
};

QTEST_MAIN(TestFaceImages)
#include "tst_faceimages.moc"
