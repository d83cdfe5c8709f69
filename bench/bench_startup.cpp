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
#include "startup/FreshProcess.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    QTextStream out(stdout);
    const FreshProcess fresh;
    const QString bare = QStringLiteral(BENCH_BARE_WINDOW);
    const QString program = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(BENCH_PROGRAM);

    // A first start of each fills the disk cache and the program's settings.
    fresh.run(bare);
    fresh.run(program);
    QList<double> barePaint, bareMemory, programPaint, programMemory;
    for (int r = 0; r < rounds; ++r) {
        for (const bool isProgram : {false, true}) {
            const QString probe = fresh.run(isProgram ? program : bare);
            const double paint = FreshProcess::figure(probe, QStringLiteral("first-paint-ms"));
            if (paint < 0) {
                out << "no figures from " << (isProgram ? program : bare)
                    << " (is there a display? try xvfb-run or QT_QPA_PLATFORM=offscreen)\n";
                return 1;
            }
            (isProgram ? programPaint : barePaint) << paint;
            (isProgram ? programMemory : bareMemory) << FreshProcess::figure(probe, QStringLiteral("rss-kib")) / 1024;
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
