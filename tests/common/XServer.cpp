#include "XServer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

xserver::Run xserver::runTestFunction(const QString &testFunction, QSize screen)
{
    Run run;
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (xvfb.isEmpty())
        return run;
    run.ran = true;
    QProcess server;
    // -displayfd 1: the server picks a free display and tells us its number.
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
    if (!server.waitForStarted() || !QTest::qWaitFor([&] { return server.canReadLine(); }, 20000)) {
        run.verdicts = QStringLiteral("Xvfb did not start");
        return run;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(server.readLine()).trimmed());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Ready when it has run its start-up command, which it does once it has
    // taken the screen and looked at the windows already there.  It claims
    // the screen earlier, as it starts: a window mapped from then on until it
    // has started may never be managed (openbox reads the request into a
    // queue of its own there, which its event loop does not look at until
    // the X server sends it something else), and the child would wait on an
    // unframed, unmapped window.  On a busy machine openbox now and then
    // ends at start without a word: it is started again rather than leaving
    // the windows unframed.
    QProcess manager;
    manager.setProcessEnvironment(env);
    static const QByteArray ready = "openbox has started";
    for (int attempt = 0; !openbox.isEmpty() && !run.managed && attempt < 3; ++attempt) {
        QByteArray said;
        manager.start(openbox, {QStringLiteral("--startup"), QStringLiteral("echo '%1'").arg(QLatin1String(ready))});
        run.managed = manager.waitForStarted()
                      && QTest::qWaitFor([&] {
                             said += manager.readAllStandardOutput();
                             return manager.state() != QProcess::Running || said.contains(ready);
                         }, 60000)
                      && manager.state() == QProcess::Running;
        if (!run.managed && manager.state() != QProcess::NotRunning) {
            manager.kill();
            manager.waitForFinished();
        }
    }
    if (run.managed)
        env.insert(QStringLiteral("ORVELLE_TEST_WINDOW_MANAGER"), QStringLiteral("openbox"));

    // A sanitizer build's leak check leaves alone what libraries outside the
    // program leak (see the file).
    const QString leaks = qEnvironmentVariable("LSAN_OPTIONS");
    env.insert(QStringLiteral("LSAN_OPTIONS"), (leaks.isEmpty() ? QString() : leaks + QLatin1Char(':'))
                                                 + QStringLiteral("suppressions=" ORVELLE_TEST_LSAN_SUPPRESSIONS));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {testFunction});
    const bool finished = child.waitForFinished(180000);
    // The child's verdicts, without the browser engine's chatter.
    static const QRegularExpression verdict(QStringLiteral("^(PASS|FAIL!|SKIP|XFAIL|Totals|   (Loc|Actual|Expected))"));
    QStringList lines;
    for (const QString &line : QString::fromLocal8Bit(child.readAll()).split(QLatin1Char('\n')))
        if (verdict.match(line).hasMatch())
            lines << line;
    run.verdicts = lines.join(QLatin1Char('\n'));
    if (!finished)
        child.kill();
    if (run.managed) {
        manager.terminate();
        manager.waitForFinished();
    }
    server.terminate();
    server.waitForFinished();
    run.passed = finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
                 && run.verdicts.contains(QStringLiteral(" 0 failed, 0 skipped"))
                 && run.verdicts.contains(QRegularExpression(QStringLiteral("^PASS   : \\w+::%1\\(")
                                                                 .arg(testFunction.section(QLatin1Char(':'), 0, 0)),
                                                             QRegularExpression::MultilineOption));
    return run;
}

bool xserver::onXServer()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool xserver::managed()
{
    return onXServer() && qEnvironmentVariable("ORVELLE_TEST_WINDOW_MANAGER") == QLatin1String("openbox");
}
