#pragma once
// A guard for tests of code that must never wait on a FIFO.

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

// Frees a read caught waiting on a FIFO, so that such a read fails the
// test instead of hanging it: from `ms` on, until finished, it keeps opening
// the FIFO for writing, which succeeds only while a reader has it open.
class FifoWatchdog
{
public:
    FifoWatchdog(const QString &fifo, int ms)
        : m_thread([this, path = QFile::encodeName(fifo), ms] {
              std::unique_lock lock(m_mutex);
              if (m_done.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_finished; }))
                  return;
              while (!m_done.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_finished; })) {
                  const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0) {
                      m_freed = true;
                      ::close(fd);
                  }
              }
          })
    {
    }
    ~FifoWatchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        m_thread.join();
    }
    // Whether a reader had to be freed.
    bool freed() const { return m_freed; }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::atomic<bool> m_freed = false;
    std::thread m_thread;
};
