#include "board/FaceImages.h"

#include <QImage>
#include <QImageReader>
#include <QPixmapCache>
#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

namespace {

QString cacheKey(const QString &file)
{
    return QStringLiteral("orvelle-face:") + file;
}

} // namespace

// One file's decode: run by a pool thread, or by the window's thread when it
// needs the face before any pool thread has picked the work up.
class FaceImages::Decode : public QRunnable
{
public:
    explicit Decode(QString file) : m_file(std::move(file)) { setAutoDelete(false); }

    void run() override
    {
        QImageReader reader(m_file);
        m_image = reader.read();
        m_done.release();
    }

    QImage wait()
    {
        m_done.acquire();
        m_done.release();   // a second wait returns at once
        return m_image;
    }

private:
    QString m_file;
    QImage m_image;
    QSemaphore m_done;
};

FaceImages::FaceImages(const QStringList &files) : m_files(files)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    for (const QString &file : files) {
        QPixmap cached;
        if (QPixmapCache::find(cacheKey(file), &cached)) {
            m_decodes.push_back(nullptr);
        } else {
            m_decodes.push_back(std::make_unique<Decode>(file));
            pool->start(m_decodes.back().get());
        }
        m_cached << cached;
    }
}

FaceImages::~FaceImages()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    for (const std::unique_ptr<Decode> &decode : m_decodes) {
        if (!decode)
            continue;
        if (pool->tryTake(decode.get()))
            continue;   // never started: nothing to wait for
        decode->wait();
    }
}

int FaceImages::size() const
{
    return int(m_files.size());
}

QPixmap FaceImages::take(int i)
{
    if (i < 0 || i >= size())
        return QPixmap();
    if (!m_cached.at(i).isNull() || !m_decodes[size_t(i)])
        return m_cached.at(i);
    Decode &decode = *m_decodes[size_t(i)];
    if (QThreadPool::globalInstance()->tryTake(&decode))
        decode.run();   // still queued: quicker to decode it here than to wait
    const QPixmap face = QPixmap::fromImage(decode.wait());
    if (!face.isNull())
        QPixmapCache::insert(cacheKey(m_files.at(i)), face);
    m_cached[i] = face;
    return face;
}

void FaceImages::startThreads()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    // Each holds its thread a moment, so every one gets a thread of its own.
    for (int i = 0; i < pool->maxThreadCount(); ++i)
        pool->start([] { QThread::msleep(2); });
}

QPixmap FaceImages::loadOne(const QString &file)
{
    QPixmap face;
    if (QPixmapCache::find(cacheKey(file), &face))
        return face;
    face = QPixmap::fromImage(QImageReader(file).read());
    if (!face.isNull())
        QPixmapCache::insert(cacheKey(file), face);
    return face;
}
