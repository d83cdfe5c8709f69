// A Qt plugin the start-up benchmark loads into the program it measures
// (through QT_QPA_GENERIC_PLUGINS), so that the program needs no hook of its
// own: it notes when the first window has painted, counted from the moment
// the benchmark started the process (ORVELLE_PROBE_T0, steady clock in ns),
// waits while the program sits idle, prints the resident memory and ends
// the process.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGenericPlugin>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

qint64 steadyNs()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

class Probe : public QObject
{
public:
    Probe()
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_painted && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            m_painted = true;
            // After this paint event has been handled.
            QMetaObject::invokeMethod(this, [this] { painted(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void painted()
    {
        const qint64 t0 = qEnvironmentVariable("ORVELLE_PROBE_T0").toLongLong();
        const double ms = (steadyNs() - t0) / 1e6;
        const int idleMs = qEnvironmentVariableIntValue("ORVELLE_PROBE_IDLE_MS");
        QTimer::singleShot(idleMs > 0 ? idleMs : 2000, this, [ms] {
            std::fprintf(stderr, "\norvelle-probe first-paint-ms=%.1f rss-kib=%lld\n", ms, residentKiB());
            std::fflush(stderr);
            _exit(0);
        });
    }

    bool m_painted = false;
};

} // namespace

class StartupProbePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "StartupProbe.json")
public:
    QObject *create(const QString &, const QString &) override { return new Probe; }
};

#include "StartupProbe.moc"
