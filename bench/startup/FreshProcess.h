#pragma once
// Runs a program as a fresh process of its own with the probe plugin
// (bench/startup/StartupProbe.cpp) loaded through QT_QPA_GENERIC_PLUGINS,
// and hands back what the probe printed.  The program gets settings and a
// single-copy lock of its own, away from any copy the user runs.

#include "SteadyClock.h"

#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>


class FreshProcess
{
public:
    FreshProcess()
        // A desktop session's runtime folder (/run/user/<uid>) is in memory;
        // the single-copy lock goes there.  /dev/shm is the nearest thing here.
        : m_runtime(QFileInfo(QStringLiteral("/dev/shm")).isDir() && QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                        ? QStringLiteral("/dev/shm/orvelle-bench-XXXXXX")
                        : m_home.path() + QStringLiteral("/runtime-XXXXXX"))
    {
    }

    // Runs `program` to its end and returns the probe's line (the words
    // after "orvelle-probe "), or nothing when it printed none in time.
    // `env` adds probe settings (ORVELLE_PROBE_*).
    QString run(const QString &program, const QStringList &arguments = {},
                const QMap<QString, QString> &env = {}) const
    {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        const QString plugins = QStringLiteral(BENCH_PLUGIN_DIR);
        const QString path = e.value(QStringLiteral("QT_PLUGIN_PATH"));
        e.insert(QStringLiteral("QT_PLUGIN_PATH"), path.isEmpty() ? plugins : plugins + QLatin1Char(':') + path);
        e.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("orvelleprobe"));
        e.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path() + QStringLiteral("/config"));
        e.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        for (auto it = env.begin(); it != env.end(); ++it)
            e.insert(it.key(), it.value());
        e.insert(QStringLiteral("ORVELLE_PROBE_T0"), QString::number(steadyNs()));
        p.setProcessEnvironment(e);
        p.start(program, arguments);
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            return QString();
        }
        static const QRegularExpression line(QStringLiteral("orvelle-probe ([^\n]*)"));
        return line.match(QString::fromLocal8Bit(p.readAllStandardError())).captured(1);
    }

    // A figure of the probe's line: "name=value".
    static double figure(const QString &probeLine, const QString &name)
    {
        const QRegularExpression re(QRegularExpression::escape(name) + QStringLiteral("=([0-9.]+)"));
        const QRegularExpressionMatch m = re.match(probeLine);
        return m.hasMatch() ? m.captured(1).toDouble() : -1;
    }

    QString scratch() const { return m_home.path(); }

private:
    QTemporaryDir m_home;
    QTemporaryDir m_runtime;
};
