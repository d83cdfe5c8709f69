// Start-up of the program to the launcher's first paint, and its resident
// memory while the launcher sits idle, beside a bare Qt Widgets window built
// with the same Qt, in the same run.  Both are started as processes of their
// own; a probe plugin loaded through QT_QPA_GENERIC_PLUGINS reports the
// figures (bench/startup), so the program carries no hook for this.  Run it
// on the display the program would use:
//
//   xvfb-run -a build/bench/bench_startup [rounds] [program]
//   QT_QPA_PLATFORM=offscreen build/bench/bench_startup [rounds] [program]
//
// program: another build of the program to measure (default: this build's).
#include "Median.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <ctime>

namespace {

struct Start {
    double firstPaintMs = -1;
    double residentMiB = -1;
};

qint64 steadyNs()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

Start run(const QString &program, const QString &home, const QString &runtime)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString plugins = QStringLiteral(BENCH_PLUGIN_DIR);
    const QString path = env.value(QStringLiteral("QT_PLUGIN_PATH"));
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), path.isEmpty() ? plugins : plugins + QLatin1Char(':') + path);
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("orvelleprobe"));
    // The program's settings and single-copy lock of its own, away from any
    // copy the user runs.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("ORVELLE_PROBE_T0"), QString::number(steadyNs()));
    p.setProcessEnvironment(env);
    p.setProgram(program);
    p.start();
    Start start;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return start;
    }
    static const QRegularExpression line(QStringLiteral("orvelle-probe first-paint-ms=([0-9.]+) rss-kib=([0-9]+)"));
    const QRegularExpressionMatch m = line.match(QString::fromLocal8Bit(p.readAllStandardError()));
    if (m.hasMatch()) {
        start.firstPaintMs = m.captured(1).toDouble();
        start.residentMiB = m.captured(2).toDouble() / 1024;
    }
    return start;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    QTextStream out(stdout);
    QTemporaryDir home;
    // A desktop session's runtime folder (/run/user/<uid>) is in memory; the
    // single-copy lock goes there.  /dev/shm is the nearest thing here.
    const QString shm = QStringLiteral("/dev/shm");
    QTemporaryDir runtimeDir(QFileInfo(shm).isDir() && QFileInfo(shm).isWritable()
                                 ? shm + QStringLiteral("/orvelle-bench-XXXXXX")
                                 : home.path() + QStringLiteral("/runtime-XXXXXX"));
    const QString runtime = runtimeDir.path();
    const QString bare = QStringLiteral(BENCH_BARE_WINDOW);
    const QString program = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(BENCH_PROGRAM);

    // A first start of each fills the disk cache and the program's settings.
    run(bare, home.path(), runtime);
    run(program, home.path(), runtime);
    QList<double> barePaint, bareMemory, programPaint, programMemory;
    for (int r = 0; r < rounds; ++r) {
        for (const bool isProgram : {false, true}) {
            const Start s = run(isProgram ? program : bare, home.path(), runtime);
            if (s.firstPaintMs < 0) {
                out << "no figures from " << (isProgram ? program : bare)
                    << " (is there a display? try xvfb-run or QT_QPA_PLATFORM=offscreen)\n";
                return 1;
            }
            (isProgram ? programPaint : barePaint) << s.firstPaintMs;
            (isProgram ? programMemory : bareMemory) << s.residentMiB;
        }
    }
    out << "Start-up of " << program << ", median of " << rounds << " rounds each, platform "
        << qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("(default)")) << "\n";
    out << QStringLiteral("  to the first paint: bare window %1 ms (floor), launcher %2 ms, %3x (goal at most 1.5x)\n")
               .arg(median(barePaint), 0, 'f', 1)
               .arg(median(programPaint), 0, 'f', 1)
               .arg(median(programPaint) / median(barePaint), 0, 'f', 2);
    out << QStringLiteral("  resident memory, idle: bare window %1 MiB (floor), launcher %2 MiB, %3x (goal at most 1.5x)\n")
               .arg(median(bareMemory), 0, 'f', 1)
               .arg(median(programMemory), 0, 'f', 1)
               .arg(median(programMemory) / median(bareMemory), 0, 'f', 2);
    return 0;
}
