// Draws the program's icon into an icon theme folder for the desktop:
// <theme>/<n>x<n>/apps/<name>.png for every size given.  Run by the build.

#include "shell/Icons.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        QTextStream(stderr) << "usage: makeicons THEME_FOLDER NAME SIZE...\n";
        return 2;
    }
    for (const QString &size : args.mid(3)) {
        const int n = size.toInt();
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args[1]).arg(n);
        const QString file = folder + QLatin1Char('/') + args[2] + QStringLiteral(".png");
        if (n <= 0 || !QDir().mkpath(folder) || !icons::program(n).save(file, "PNG")) {
            QTextStream(stderr) << "makeicons: cannot write " << file << '\n';
            return 1;
        }
    }
    return 0;
}
