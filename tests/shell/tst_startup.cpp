// The start-up road: single-copy guard, update reminder, launcher, co-brand pick.
#include "FakePlatform.h"
#include "ModalSteps.h"
#include "PathEntry.h"
#include "XServer.h"
#include "platform/RealPlatform.h"
#include "shell/MDIIstrelle.h"
#include "shell/Scramble.h"
#include "shell/frmMain.h"
#include "shell/frmNagScreen.h"
#include "shell/frmNagScreen2.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// The real single-copy lock; the end of the process only recorded.
class RealLock : public platform::QtApplication
{
public:
    using QtApplication::QtApplication;
    QList<int> ends;
    void end(int code) override { ends << code; }
};

namespace {

// Run with this variable set, the test program is a copy of the program that
// runs already: it shows what the variable names ("main window": the
// dictionary's main window, maximised; "exit screen": the exit screen, which
// stays on top), says "shown" once that window has the keyboard, and ends
// when its input closes.
const char *const kFirstCopy = "ORVELLE_TEST_FIRST_COPY";

int runFirstCopy(int argc, char **argv)
{
    QApplication app(argc, argv);
    FakePlatform fake;
    form<frmNagScreen>();
    QWidget *front = nullptr;
    if (qEnvironmentVariable(kFirstCopy) == QLatin1String("exit screen")) {
        form<frmMain>().close();
        front = &form<frmNagScreen2>();
    } else {
        form<frmMain>().cmdSelectOption[0]->click();
        front = &form<MDIIstrelle>();
    }
    front->activateWindow();
    if (!QTest::qWaitFor([front] { return front->isActiveWindow(); }, 15000))
        return 1;
    std::printf("shown\n");
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    app.exec();
    unloadAllFormsForTest();
    return 0;
}

// The client windows of the X server, bottom to top, as the window manager
// stacks them.
QList<WId> stackedWindows()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {"-root", "_NET_CLIENT_LIST_STACKING"});
    xprop.waitForFinished();
    QList<WId> ids;
    const QByteArray out = xprop.readAllStandardOutput();
    for (const QByteArray &id : out.mid(out.indexOf('#') + 1).split(','))
        if (!id.trimmed().isEmpty())
            ids << id.trimmed().toULongLong(nullptr, 16);
    return ids;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { unloadAllFormsForTest(); }

    void secondCopyIsRefused()
    {
        FakePlatform fake;
        fake.app->previous = true;
        form<frmNagScreen>();
        QCOMPARE(fake.messages->texts(), QStringList{"Application is already running"});
        QCOMPARE(fake.messages->shown[0].icon, platform::Icon::Information);
        QCOMPARE(fake.messages->shown[0].title, QString("Zeph Orvelle"));
        QCOMPARE(fake.app->ends, QList<int>{0});
        // Neither the launcher nor the reminder came up, nothing was stored.
        QVERIFY(!isLoaded<frmMain>());
        QVERIFY(fake.settings->values.isEmpty());
    }

    // A lock that cannot be made at all is no sign of another copy.
    void startsWhenNoLockCanBeMade_data()
    {
        QTest::addColumn<QString>("lockFolder");   // "<file>": a folder under a file
        QTest::newRow("system folder nobody may write") << "/proc";
        QTest::newRow("folder that cannot be made") << "<file>";
    }
    void startsWhenNoLockCanBeMade()
    {
        QFETCH(QString, lockFolder);
        FakePlatform fake;
        if (lockFolder == "<file>") {
            QFile file(fake.temp.filePath("file"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            lockFolder = file.fileName() + "/run";
        }
        auto *lock = new RealLock(lockFolder);
        auto fakeApp = platform::install(std::unique_ptr<platform::Application>(lock));
        form<frmNagScreen>();
        const bool launcherShown = isLoaded<frmMain>() && form<frmMain>().isVisible();
        const QList<int> ends = lock->ends;
        platform::install(std::move(fakeApp));
        QVERIFY(fake.messages->shown.isEmpty());
        QVERIFY(ends.isEmpty());
        QVERIFY(launcherShown);
        QCOMPARE(fake.random->randomizeCalls, 1);
    }

    void reminderComesBeforeTheLauncher_data()
    {
        QTest::addColumn<platform::Answer>("answer");
        QTest::newRow("yes") << platform::Answer::Yes;
        QTest::newRow("no") << platform::Answer::No;
    }
    void reminderComesBeforeTheLauncher()
    {
        QFETCH(platform::Answer, answer);
        FakePlatform fake;
        fake.settings->values.insert(
            fake::SettingsStore::keyOf("ZephFreeOrvelle", "Settings", ScrambleText("Duration")),
            ScrambleText(fake.clock->date.addDays(-30).toString(Qt::ISODate)));
        bool launcherUpDuringQuestion = true;
        fake.messages->onShow = [&](const fake::Message &) { launcherUpDuringQuestion = isLoaded<frmMain>(); };
        fake.messages->answers << answer;

        frmNagScreen &start = form<frmNagScreen>();
        QCOMPARE(fake.messages->shown.size(), 1);
        QVERIFY(!launcherUpDuringQuestion);
        // Whatever the answer, the launcher is shown and the start-up form stays hidden.
        QVERIFY(isLoaded<frmMain>());
        QVERIFY(form<frmMain>().isVisible());
        QVERIFY(!start.isVisible());
        QCOMPARE(form<frmMain>().windowTitle(), QString("Zeph Orvelle v1.30"));
        QCOMPARE(start.windowTitle(), QString("Zeph Orvelle v1.30"));
        QVERIFY(fake.app->ends.isEmpty());
        QCOMPARE(fake.random->randomizeCalls, 1);
    }

    // The settings file is used only when it is, or leads to, a regular
    // file; anything else is left alone and the start goes on as on a first
    // run (the stored date 30 days back would bring the reminder).
    void settingsPathOfEveryKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("reminded");   // the stored date was read
        QTest::addColumn<bool>("stored");     // today's date was written
        QTest::newRow("nothing there") << "missing" << false << true;
        QTest::newRow("regular file") << "file" << true << true;
        QTest::newRow("link to a regular file") << "link to file" << true << true;
        QTest::newRow("link to a device node") << "link to device" << false << false;
        QTest::newRow("FIFO") << "fifo" << false << false;
        QTest::newRow("folder") << "folder" << false << false;
    }
    void settingsPathOfEveryKind()
    {
        QFETCH(QString, kind);
        QFETCH(bool, reminded);
        QFETCH(bool, stored);
        FakePlatform fake;
        const QString key = ScrambleText("Duration");
        const QString monthAgo = ScrambleText("2026-11-12");
        const QString today = ScrambleText("2026-12-12");
        QCOMPARE(fake.clock->date, QDate(2026, 12, 12));

        const QString config = fake.temp.filePath("config");
        const QString own = fake.temp.filePath("own");   // the user's folder a link leads into
        QVERIFY(QDir().mkpath(config) && QDir().mkpath(own));
        platform::IniSettingsStore store(config);
        const QString path = store.fileFor("ZephFreeOrvelle");
        const QByteArray native = QFile::encodeName(path);
        QString target;   // what a link leads to
        if (kind == "file") {
            QVERIFY(store.save("ZephFreeOrvelle", "Settings", key, monthAgo));
        } else if (kind == "link to file") {
            platform::IniSettingsStore ownStore(own);
            QVERIFY(ownStore.save("ZephFreeOrvelle", "Settings", key, monthAgo));
            target = ownStore.fileFor("ZephFreeOrvelle");
        } else if (kind == "link to device") {
            target = own + "/null";
            if (::mknod(QFile::encodeName(target).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP(qPrintable("no device node can be made here: " + QString::fromLocal8Bit(strerror(errno))));
        } else if (kind == "fifo") {
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        } else if (kind == "folder") {
            QVERIFY(QDir().mkdir(path));
        }
        if (!target.isEmpty())
            QCOMPARE(::symlink(QFile::encodeName(target).constData(), native.constData()), 0);
        const PathEntry entryBefore = pathEntry(path);
        const PathEntry leadsToBefore = pathEntry(path, true);

        // A start that opens the FIFO to read it would wait for a writer for
        // ever: after a while, be that writer (as often as needed) and note it.
        std::atomic<bool> started{false};
        std::atomic<bool> blocked{false};
        std::thread watchdog([&] {
            for (int i = 0; !started; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                const int fd = i < 100 ? -1 : ::open(native.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    blocked = true;
                    ::close(fd);
                }
            }
        });
        fake.messages->answers << platform::Answer::No;
        auto fakeStore = platform::install(std::make_unique<platform::IniSettingsStore>(config));
        form<frmNagScreen>();
        started = true;
        watchdog.join();
        platform::install(std::move(fakeStore));

        QVERIFY(!blocked);
        QVERIFY(isLoaded<frmMain>() && form<frmMain>().isVisible());
        QCOMPARE(fake.messages->shown.size(), reminded ? 1 : 0);
        if (stored) {
            QCOMPARE(store.read("ZephFreeOrvelle", "Settings", key, QString()), today);
            if (!target.isEmpty()) {
                // Written through the link, which stays a link.
                QCOMPARE(QFile::symLinkTarget(path), target);
                QCOMPARE(platform::IniSettingsStore(own).read("ZephFreeOrvelle", "Settings", key, QString()),
                         today);
            }
        } else {
            QCOMPARE(pathEntry(path), entryBefore);
            QCOMPARE(pathEntry(path, true), leadsToBefore);
            if (kind == "folder")
                QVERIFY(QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
        }
    }

    // A second copy's box comes up in front of every window of the copy that
    // runs, on a desktop with a window manager, and takes the keyboard: the
    // Enter key the user presses closes it and the second copy ends.
    void refusalBoxInFront_data()
    {
        QTest::addColumn<QString>("firstCopyShows");
        QTest::newRow("main window maximised") << "main window";
        QTest::newRow("exit screen, kept on top") << "exit screen";
    }
    void refusalBoxInFront()
    {
        QFETCH(QString, firstCopyShows);
        if (!xserver::managed())
            QSKIP("runs under a window manager (refusalBoxInFrontOnTheDesktop)");
        QProcess first;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kFirstCopy, firstCopyShows);
        first.setProcessEnvironment(env);
        first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        first.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(first.waitForStarted());
        QVERIFY(QTest::qWaitFor([&] { return first.canReadLine(); }, 30000));
        QCOMPARE(first.readLine().trimmed(), QByteArray("shown"));
        const QList<WId> firstWindows = stackedWindows();
        QVERIFY(!firstWindows.isEmpty());

        FakePlatform fake;
        fake.app->previous = true;
        auto fakeBoxes = platform::install(std::unique_ptr<platform::MessageBoxes>(new platform::QtMessageBoxes));
        QString shownText;
        bool inFront = false, hasKeyboard = false, closedByKey = true;
        ModalSteps user({[&](QWidget *up) {
            auto *box = qobject_cast<QMessageBox *>(up);
            if (!box)
                return;
            shownText = box->text();
            inFront = QTest::qWaitFor([&] {
                const QList<WId> stack = stackedWindows();
                return stack.size() == firstWindows.size() + 1 && stack.last() == box->winId();
            }, 10000);
            hasKeyboard = QTest::qWaitFor([&] { return QApplication::activeWindow() == box; }, 10000);
            QProcess::execute("xdotool", {"key", "Return"});
            QPointer<QMessageBox> guard(box);
            if (!QTest::qWaitFor([&] { return !guard || !guard->isVisible(); }, 5000) && guard) {
                closedByKey = false;
                guard->done(QMessageBox::Ok);
            }
        }});
        form<frmNagScreen>();
        platform::install(std::move(fakeBoxes));
        first.closeWriteChannel();
        QVERIFY(first.waitForFinished());

        QCOMPARE(user.taken, 1);
        QCOMPARE(shownText, QString("Application is already running"));
        QVERIFY(inFront);
        QVERIFY(hasKeyboard);
        QVERIFY(closedByKey);
        QCOMPARE(fake.app->ends, QList<int>{0});
        QVERIFY(!isLoaded<frmMain>());
    }
    void refusalBoxInFrontOnTheDesktop()
    {
        if (QStandardPaths::findExecutable("xdotool").isEmpty() || QStandardPaths::findExecutable("xprop").isEmpty())
            QSKIP("xdotool and xprop are needed to press a key and to read the stacking");
        const xserver::Run run = xserver::runTestFunction("refusalBoxInFront");
        if (!run.ran || !run.managed)
            QSKIP("Xvfb and openbox are needed for windows of two programs on one desktop");
        QVERIFY2(run.passed, qPrintable(run.verdicts));
    }

    void coBrandPick_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("front");
        QTest::newRow("0") << 0.0f << 1 << "lblCobrand";
        QTest::newRow("1/12 - e") << 0.08f << 1 << "lblCobrand";
        QTest::newRow("0.25 ties to 2") << 0.25f << 2 << "lblFullBrand";
        QTest::newRow("0.3") << 0.3f << 3 << "lblCobrand";
        QTest::newRow("0.5") << 0.5f << 4 << "lblFullBrand";
        QTest::newRow("0.7") << 0.7f << 5 << "lblCobrand";
        QTest::newRow("0.75 ties to 6") << 0.75f << 6 << "lblFullBrand";
        QTest::newRow("just below 1") << 0.99f << 7 << "none";
    }
    void coBrandPick()
    {
        QFETCH(float, r);
        QFETCH(int, n);
        QFETCH(QString, front);
        FakePlatform fake;
        fake.random->script({r});
        frmNagScreen &start = form<frmNagScreen>();
        QCOMPARE(int(start.intCoBrandRandomNumber), n);

        frmMain &launcher = form<frmMain>();
        const QObjectList stack = launcher.fraFullBrand->children();
        const QObjectList hiddenStack = start.lblCobrand->parent()->children();
        auto last = [](const QObjectList &list) {
            for (int i = list.size() - 1; i >= 0; --i)
                if (qobject_cast<QLabel *>(list[i]))
                    return list[i];
            return static_cast<QObject *>(nullptr);
        };
        if (front == "lblCobrand") {
            QCOMPARE(last(stack), launcher.lblCobrand);
            QCOMPARE(last(hiddenStack), start.lblCobrand);
        } else {
            // The full-brand label lies in front by design and after its pick.
            QCOMPARE(last(stack), launcher.lblFullBrand);
            QCOMPARE(last(hiddenStack), start.lblFullBrand);
        }
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kFirstCopy))
        return runFirstCopy(argc, argv);
    QApplication app(argc, argv);
    TestStartup test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_startup.moc"
