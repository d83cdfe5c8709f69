// The real platform services that tests can check without a desktop, and the
// form lifecycle.
#include "FakePlatform.h"
#include "ModalSteps.h"
#include "PathEntry.h"
#include "XServer.h"
#include "platform/Form.h"
#include "platform/RealPlatform.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <grp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/time.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {
int loads = 0, unloads = 0;
class frmProbe : public Form
{
public:
    QLineEdit *txt = new QLineEdit(QStringLiteral("design"), client());
protected:
    void Form_Load() override { ++loads; }
    void Form_Unload(bool &) override { ++unloads; }
};

// Notes in which phase each kind of the user's input first arrives.
class InputProbe : public QWidget
{
public:
    QString phase;
    QHash<QEvent::Type, QString> arrived;

protected:
    bool event(QEvent *e) override
    {
        if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::Close) && !arrived.contains(e->type()))
            arrived.insert(e->type(), phase);
        return QWidget::event(e);
    }
};

// Counts the X server's messages to a window as the event loop takes them
// (a pause takes all but the user's input): the window manager's pings, and
// marks that the test sends itself through the X server, which come after
// whatever the server sent the window before it.
class XEventsTaken : public QAbstractNativeEventFilter
{
public:
    int marks = 0;
    int pings = 0;

    explicit XEventsTaken(WId window)
        : m_x(qApp->nativeInterface<QNativeInterface::QX11Application>()->connection()),
          m_window(xcb_window_t(window)), m_mark(atom("_ORVELLE_TEST_MARK")), m_protocols(atom("WM_PROTOCOLS")),
          m_ping(atom("_NET_WM_PING"))
    {
        qApp->installNativeEventFilter(this);
    }
    ~XEventsTaken() override { qApp->removeNativeEventFilter(this); }

    void mark()
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = m_window;
        message.type = m_mark;
        xcb_send_event(m_x, false, m_window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
        xcb_flush(m_x);
    }

    bool nativeEventFilter(const QByteArray &type, void *event, qintptr *) override
    {
        const auto *e = static_cast<const xcb_generic_event_t *>(event);
        if (type != "xcb_generic_event_t" || (e->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto *message = reinterpret_cast<const xcb_client_message_event_t *>(e);
        if (message->window != m_window)
            return false;
        if (message->type == m_mark) {
            ++marks;
            return true;   // ours alone: Qt would warn of a message it does not know
        }
        if (message->type == m_protocols && message->data.data32[0] == m_ping)
            ++pings;
        return false;
    }

private:
    xcb_atom_t atom(const char *name) const
    {
        const auto reply = xcb_intern_atom_reply(m_x, xcb_intern_atom(m_x, false, std::strlen(name), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    }

    xcb_connection_t *m_x;
    xcb_window_t m_window;
    xcb_atom_t m_mark, m_protocols, m_ping;
};

// Run with this variable set, the test program is another copy of the
// program: it looks for a running copy with the single-copy lock in the
// folder the variable names (the user's default folder when it is empty), as
// the user kCopyUser names where that is set, prints "refused" or "started",
// and keeps what it holds until its input closes.
const char *const kCopyFolder = "ORVELLE_TEST_LOCK_FOLDER";
const char *const kCopyUser = "ORVELLE_TEST_LOCK_USER";

// Whether a sanitizer run's leak check can look at this process's threads
// at exit (through /proc/self/task); it stops the process with an error
// where it cannot.
bool g_leaksCheckable = true;

int runCopy(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kCopyUser)) {
        const uid_t user = qEnvironmentVariableIntValue(kCopyUser);
        if (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0)
            return 3;
        // Changing user made the process's /proc entries root's; they are its
        // own again, unless /proc is closed to other users altogether.
        ::prctl(PR_SET_DUMPABLE, 1);
        g_leaksCheckable = ::access("/proc/self/task", R_OK) == 0;
    }
    QCoreApplication a(argc, argv);
    platform::QtApplication copy(qEnvironmentVariable(kCopyFolder));
    std::printf(copy.previousInstance() ? "refused\n" : "started\n");
    std::fflush(stdout);
    QFile in;
    if (in.open(stdin, QIODevice::ReadOnly))
        in.readAll();   // until the test closes our input
    return 0;
}

// Starts another copy of the program with the lock folder and environment
// given (unset variables are left out).
void launchCopy(QProcess &copy, const QString &folder, const QHash<QString, QString> &env = {})
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QString::fromLatin1(kCopyFolder), folder);
    for (auto it = env.begin(); it != env.end(); ++it) {
        if (it.value().isNull())
            e.remove(it.key());
        else
            e.insert(it.key(), it.value());
    }
    copy.setProcessEnvironment(e);
    copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copy.start(QCoreApplication::applicationFilePath(), {});
}

// What a copy launched said: "started", "refused", or why it said nothing.
// A start that hangs shows here as a silence of a few seconds.
QString verdictOf(QProcess &copy)
{
    if (!copy.waitForStarted())
        return QStringLiteral("could not be run");
    if (!copy.canReadLine() && !copy.waitForReadyRead(5000))
        return copy.state() == QProcess::Running ? QStringLiteral("no answer within 5 s")
                                                 : QStringLiteral("ended with %1").arg(copy.exitCode());
    return QString::fromLatin1(copy.readLine().trimmed());
}

QString startCopy(QProcess &copy, const QString &folder, const QHash<QString, QString> &env = {})
{
    launchCopy(copy, folder, env);
    return verdictOf(copy);
}

// Ends a copy: it lets go of what it holds.
bool endCopy(QProcess &copy)
{
    copy.closeWriteChannel();
    return copy.waitForFinished() && copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The user nobody, to run a copy as another user (as root).
constexpr uid_t kNobody = 65534;

enum class LockPlace {
    Free, HeldByRunningCopy, LeftByDeadCopy, EmptyOldFile, Garbage, NamesARunningProcess, OtherUsersFile,
    Folder, Fifo, LinkToAFile, DeviceNode, ReadOnlyFolder, SystemFolder, FolderUnderAFile, FullDisk
};
} // namespace

Q_DECLARE_METATYPE(LockPlace)

class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    // A machine is connected when it has a route to the internet and names
    // resolve; an interface that is merely up is not enough.
    void internetCheck_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("route6");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("connected");
        const QString header = "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\tMTU\tWindow\tIRTT\n";
        const QString local = header + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
        const QString withDefault = local + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
        const QString defaultDown = local + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n";
        const QString v6Default = "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                                  "fd000000000000000000000000000001 00000400 00000002 00000000 00000003     eth0\n";
        const QString v6Loopback = "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                                   "00000000000000000000000000000000 ffffffff 00000001 00000000 00200201       lo\n";
        QTest::newRow("interface up, no route out") << local << "" << "localhost" << false;
        QTest::newRow("default route that is down") << defaultDown << "" << "localhost" << false;
        QTest::newRow("IPv6 default route of the loopback only") << local << v6Loopback << "localhost" << false;
        QTest::newRow("route, but no name resolves") << withDefault << "" << "nothing.invalid" << false;
        QTest::newRow("route and names") << withDefault << "" << "localhost" << true;
        QTest::newRow("IPv6 route and names") << local << v6Default << "localhost" << true;
    }
    void internetCheck()
    {
        QFETCH(QString, route);
        QFETCH(QString, route6);
        QFETCH(QString, host);
        QFETCH(bool, connected);
        QTemporaryDir dir;
        for (const auto &[name, text] : {std::pair{QString("route"), route}, std::pair{QString("ipv6_route"), route6}}) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text.toUtf8());
        }
        platform::RouteAndNameCheck check(dir.filePath("route"), dir.filePath("ipv6_route"), host);
        QCOMPARE(check.connected(), connected);
        // Asked again at once, the answer is the one found.
        QCOMPARE(check.connected(), connected);
    }

    void seedsInTheSameSecondDiffer()
    {
        platform::MersenneRandom a, b;
        a.randomize();
        b.randomize();
        QList<float> da, db;
        for (int i = 0; i < 4; ++i) {
            da << a.next();
            db << b.next();
        }
        QVERIFY(da != db);
    }

    void drawsStayInTheHalfOpenUnitRange()
    {
        platform::MersenneRandom r(7);
        for (int i = 0; i < 100000; ++i) {
            const float v = r.next();
            QVERIFY(v >= 0.0f && v < 1.0f);
        }
        platform::MersenneRandom x(99), y(99);
        QCOMPARE(x.next(), y.next());
    }

    // The program's pause runs timers but keeps the user's input for after
    // it: a click and the window manager's close (Alt+F4) sent while it
    // runs arrive once it ends (with the next event from the X server, as
    // Qt hands over what it kept).  The tests' pause keeps their input so.
    void pauseKeepsTheUsersInputForAfter()
    {
        if (!xserver::managed())
            QSKIP("runs under a window manager (pauseKeepsTheUsersInputForAfterOnTheDesktop)");
        InputProbe window;
        window.resize(300, 200);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window, 60000));
        XEventsTaken taken(window.winId());
        window.phase = "pause";
        QString timerPhase;
        QTimer::singleShot(100, &window, [&] { timerPhase = window.phase; });
        QProcess xdotool;
        xdotool.start("xdotool", {"mousemove", "--window", QString::number(window.winId()), "150", "100", "click", "1",
                                  "key", "alt+F4"});
        QVERIFY(xdotool.waitForStarted());
        // The pause goes on until the click and the close have reached the
        // program: the click comes before the mark sent once xdotool ended
        // (it waits for the X server before it ends), and openbox asks the
        // window whether it still answers right after it sends the close.
        // The deadline only ends a run in which they never come.
        bool markSent = false;
        const QDeadlineTimer guard(120000);
        while (!(taken.marks && taken.pings && !timerPhase.isEmpty()) && window.arrived.isEmpty()
               && !guard.hasExpired()) {
            platform::EventLoopPauses().pause(50);
            if (!markSent && xdotool.state() == QProcess::NotRunning) {
                taken.mark();
                markSent = true;
            }
        }
        window.phase = "after";
        QVERIFY2(window.arrived.isEmpty(), "the user's input reached the window while the program paused");
        QVERIFY2(markSent && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0,
                 "xdotool did not send the click and the close");
        QVERIFY2(taken.marks, "the click did not reach the program while it paused");
        QVERIFY2(taken.pings, "the window manager's close did not reach the program while it paused");
        QCOMPARE(timerPhase, QString("pause"));
        // Qt hands over what it kept with the next event from the X server.
        taken.mark();
        QTRY_VERIFY_WITH_TIMEOUT(
            window.arrived.contains(QEvent::MouseButtonPress) && window.arrived.contains(QEvent::Close), 60000);
        QCOMPARE(window.arrived.value(QEvent::MouseButtonPress), QString("after"));
        QCOMPARE(window.arrived.value(QEvent::Close), QString("after"));
    }
    void pauseKeepsTheUsersInputForAfterOnTheDesktop()
    {
        if (QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("xdotool is needed to click and to press Alt+F4");
        const xserver::Run run = xserver::runTestFunction("pauseKeepsTheUsersInputForAfter");
        if (!run.ran || !run.managed)
            QSKIP("Xvfb and openbox are needed for the window manager's close");
        QVERIFY2(run.passed, qPrintable(run.verdicts));
    }

    void formLifecycle()
    {
        FakePlatform fake;
        loads = unloads = 0;
        QVERIFY(!isLoaded<frmProbe>());
        form<frmProbe>().txt->setText("changed");   // touching a control loads it
        QCOMPARE(loads, 1);
        form<frmProbe>().Hide();
        QCOMPARE(loads, 1);
        QVERIFY(Form::loadedForms().contains(&form<frmProbe>()));
        QVERIFY(form<frmProbe>().Unload());
        QCOMPARE(unloads, 1);
        QVERIFY(!isLoaded<frmProbe>());
        // The next touch builds it afresh in its design state.
        QCOMPARE(form<frmProbe>().txt->text(), QString("design"));
        QCOMPARE(loads, 2);
    }

    // A box comes up over the window the user works in; a box that is the
    // program's only window (as a second copy's) comes up in front of every
    // window and takes the keyboard.
    void messageBoxPlace_data()
    {
        QTest::addColumn<QString>("shown");   // what of the program shows when the box comes up
        QTest::addColumn<bool>("owned");      // the box belongs to that window
        QTest::addColumn<bool>("onTop");
        QTest::newRow("nothing") << "nothing" << false << true;
        QTest::newRow("a window, active") << "window" << true << false;
        QTest::newRow("a window kept on top, active") << "window on top" << true << true;
    }
    void messageBoxPlace()
    {
        QFETCH(QString, shown);
        QFETCH(bool, owned);
        QFETCH(bool, onTop);
        QWidget window;
        if (shown != "nothing") {
            window.setWindowFlag(Qt::WindowStaysOnTopHint, shown == "window on top");
            window.show();
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
        }
        bool active = false;
        Qt::WindowFlags flags;
        QWidget *parent = nullptr;
        ModalSteps user({[&](QWidget *box) {
            flags = box->windowFlags();
            parent = box->parentWidget();
            active = QTest::qWaitFor([box] { return box->isActiveWindow(); }, 5000);
            QTest::keyClick(box, Qt::Key_Return);
        }});
        platform::QtMessageBoxes boxes;
        QCOMPARE(boxes.show("Application is already running", platform::Buttons::OK, platform::Icon::Information,
                            "Zeph Orvelle"),
                 platform::Answer::OK);
        QCOMPARE(user.taken, 1);
        QCOMPARE(parent, owned ? &window : nullptr);
        QCOMPARE(bool(flags & Qt::WindowStaysOnTopHint), onTop);
        QVERIFY(active);
    }

    void secondCopyFindsTheLock()
    {
        platform::QtApplication first;
        QVERIFY(!first.previousInstance());
        platform::QtApplication second;
        QVERIFY(second.previousInstance());
    }

    // Only a lock that a running copy holds stops the program.  Whatever a
    // file at the lock's path holds, or was left by, a start goes on; a path
    // that is no regular file is left as it is; where no lock can be had the
    // copy starts without one, and the next copy starts too.
    void singleCopyLock_data()
    {
        QTest::addColumn<LockPlace>("place");
        QTest::addColumn<bool>("previous");   // this copy is refused
        QTest::addColumn<bool>("guards");     // a copy started next is refused
        // Root writes into a read-only folder all the same.
        const bool root = ::geteuid() == 0;
        QTest::newRow("nobody holds it") << LockPlace::Free << false << true;
        QTest::newRow("held by a running copy") << LockPlace::HeldByRunningCopy << true << true;
        QTest::newRow("left by a copy that died") << LockPlace::LeftByDeadCopy << false << true;
        QTest::newRow("empty file from long ago") << LockPlace::EmptyOldFile << false << true;
        QTest::newRow("garbage") << LockPlace::Garbage << false << true;
        QTest::newRow("names a running process") << LockPlace::NamesARunningProcess << false << true;
        QTest::newRow("file of another user") << LockPlace::OtherUsersFile << false << false;
        QTest::newRow("folder") << LockPlace::Folder << false << false;
        QTest::newRow("FIFO") << LockPlace::Fifo << false << false;
        QTest::newRow("link to a file") << LockPlace::LinkToAFile << false << false;
        QTest::newRow("device node") << LockPlace::DeviceNode << false << false;
        QTest::newRow("folder made read-only") << LockPlace::ReadOnlyFolder << false << root;
        QTest::newRow("system folder nobody may write") << LockPlace::SystemFolder << false << false;
        QTest::newRow("folder that cannot be made") << LockPlace::FolderUnderAFile << false << false;
        QTest::newRow("disk full") << LockPlace::FullDisk << false << true;
    }
    void singleCopyLock()
    {
        QFETCH(LockPlace, place);
        QFETCH(bool, previous);
        QFETCH(bool, guards);
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        QString folder = temp.filePath(QStringLiteral("run"));
        QVERIFY(QDir().mkdir(folder));
        const QString lock = folder + QLatin1Char('/') + platform::QtApplication().exeName() + QStringLiteral(".lock");
        const QString elsewhere = temp.filePath(QStringLiteral("elsewhere"));   // what a link leads to
        QVERIFY(writeFile(elsewhere, "the user's own file"));
        QProcess holder;
        rlimit limits{};
        getrlimit(RLIMIT_FSIZE, &limits);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);

        switch (place) {
        case LockPlace::Free: break;
        case LockPlace::HeldByRunningCopy:
            QCOMPARE(startCopy(holder, folder), QString("started"));
            break;
        case LockPlace::LeftByDeadCopy:
            QCOMPARE(startCopy(holder, folder), QString("started"));
            holder.kill();   // no chance to let go of its lock
            QVERIFY(holder.waitForFinished());
            QVERIFY(QFile::exists(lock));
            break;
        case LockPlace::EmptyOldFile: {
            // What a power cut between making the file and writing it leaves.
            QVERIFY(writeFile(lock, QByteArray()));
            const timeval old[2] = {{86400, 0}, {86400, 0}};
            QCOMPARE(::utimes(QFile::encodeName(lock).constData(), old), 0);
            break;
        }
        case LockPlace::Garbage:
            QVERIFY(writeFile(lock, QByteArray("\x00\xff\x13garbage\n\n\x7f", 14)));
            break;
        case LockPlace::NamesARunningProcess:
            // A lock of the kind that records its owner, naming this very
            // process on this machine.
            QVERIFY(writeFile(lock, QByteArray::number(QCoreApplication::applicationPid())
                                        + "\nplatform_tst_platform\n" + QSysInfo::machineHostName().toUtf8() + "\n"));
            break;
        case LockPlace::OtherUsersFile:
            if (::geteuid() != 0)
                QSKIP("only root can give a file to another user");
            QVERIFY(writeFile(lock, QByteArray()));
            QCOMPARE(::chown(QFile::encodeName(lock).constData(), kNobody, kNobody), 0);
            break;
        case LockPlace::Folder:
            QVERIFY(QDir().mkdir(lock));
            break;
        case LockPlace::Fifo:
            QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
            break;
        case LockPlace::LinkToAFile:
            QVERIFY(QFile::link(elsewhere, lock));
            break;
        case LockPlace::DeviceNode:
            if (::mknod(QFile::encodeName(lock).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP(qPrintable("no device node can be made here: " + QString::fromLocal8Bit(strerror(errno))));
            break;
        case LockPlace::ReadOnlyFolder:
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            break;
        case LockPlace::SystemFolder:
            folder = QStringLiteral("/proc");
            break;
        case LockPlace::FolderUnderAFile:
            folder = elsewhere + QStringLiteral("/run");
            break;
        case LockPlace::FullDisk: {
            rlimit none = limits;
            none.rlim_cur = 0;
            setrlimit(RLIMIT_FSIZE, &none);
            break;
        }
        }
        const PathEntry before = pathEntry(lock);

        QElapsedTimer took;
        took.start();
        QProcess copy;
        const QString verdict = startCopy(copy, folder);
        const qint64 ms = took.elapsed();
        setrlimit(RLIMIT_FSIZE, &limits);
        std::signal(SIGXFSZ, oldHandler);
        QCOMPARE(verdict, QString(previous ? "refused" : "started"));
        QVERIFY2(ms < 3000, qPrintable(QString("took %1 ms").arg(ms)));

        // While this copy runs, the next one is refused where it could lock.
        platform::QtApplication next(folder);
        QCOMPARE(next.previousInstance(), guards);

        QVERIFY(endCopy(copy));
        if (holder.state() != QProcess::NotRunning)
            QVERIFY(endCopy(holder));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!guards && place != LockPlace::SystemFolder && place != LockPlace::FolderUnderAFile) {
            // Neither opened, replaced nor filled.
            QCOMPARE(pathEntry(lock), before);
            if (place == LockPlace::Folder)
                QVERIFY(QDir(lock).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
        }
        QCOMPARE(contents(elsewhere), QByteArray("the user's own file"));
    }

    // Copies started at the same moment: exactly one starts.
    void copiesStartedTogether()
    {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QString folder = temp.filePath(QStringLiteral("run"));
        for (int round = 0; round < 6; ++round) {
            QProcess copies[3];
            for (QProcess &copy : copies)
                launchCopy(copy, folder);
            QStringList verdicts;
            for (QProcess &copy : copies)
                verdicts << verdictOf(copy);
            for (QProcess &copy : copies)
                QVERIFY(endCopy(copy));
            verdicts.sort();
            QCOMPARE(verdicts, QStringList({"refused", "refused", "started"}));
        }
    }

    // Where the user's runtime folder is missing or not the user's alone, the
    // lock lies in a folder of the user's own in the temporary folder, and
    // nothing is put into that runtime folder.
    void runtimeFolderThatCannotServe_data()
    {
        QTest::addColumn<QString>("runtime");   // XDG_RUNTIME_DIR; null: unset
        QTest::newRow("not set") << QString();
        QTest::newRow("empty") << QString("");
        QTest::newRow("relative") << QString("run");
        QTest::newRow("missing") << QString("<temp>/missing");
        QTest::newRow("a file") << QString("<temp>/file");
        QTest::newRow("everybody may write") << QString("<temp>/shared");
        QTest::newRow("a link to the user's folder") << QString("<temp>/link");
        QTest::newRow("of another user") << QString("<temp>/nobody's");
    }
    void runtimeFolderThatCannotServe()
    {
        QFETCH(QString, runtime);
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QString tmp = temp.filePath(QStringLiteral("tmp"));
        const QString own = temp.filePath(QStringLiteral("own"));
        QVERIFY(QDir().mkdir(tmp));
        QVERIFY(QDir().mkdir(own));
        QVERIFY(QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(writeFile(temp.filePath(QStringLiteral("file")), QByteArray()));
        QVERIFY(QDir().mkdir(temp.filePath(QStringLiteral("shared"))));
        QCOMPARE(::chmod(QFile::encodeName(temp.filePath(QStringLiteral("shared"))).constData(), 01777), 0);
        QVERIFY(QFile::link(own, temp.filePath(QStringLiteral("link"))));
        if (runtime.endsWith("nobody's")) {
            if (::geteuid() != 0)
                QSKIP("only root can give a folder to another user");
            const QByteArray theirs = QFile::encodeName(temp.filePath(QStringLiteral("nobody's")));
            QCOMPARE(::mkdir(theirs.constData(), 0700), 0);
            QCOMPARE(::chown(theirs.constData(), kNobody, kNobody), 0);
        }
        runtime.replace("<temp>", temp.path());
        const QHash<QString, QString> env{{"XDG_RUNTIME_DIR", runtime}, {"TMPDIR", tmp}};

        QProcess first, second;
        QCOMPARE(startCopy(first, QString(), env), QString("started"));
        QCOMPARE(startCopy(second, QString(), env), QString("refused"));
        QVERIFY(endCopy(first));
        QVERIFY(endCopy(second));

        // The user's own folder in the temporary folder, for the user alone.
        const QString fallback = tmp + QStringLiteral("/ZephOrvelle-%1").arg(::geteuid());
        const PathEntry made = pathEntry(fallback);
        QVERIFY(made.present);
        QVERIFY(S_ISDIR(made.mode));
        QCOMPARE(made.mode & 0777, mode_t(0700));
        QVERIFY(QDir(own).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
        QVERIFY(QDir(temp.filePath(QStringLiteral("shared")))
                    .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
    }

    // The lock belongs to one user: a copy another user runs never counts,
    // and a folder another user made where ours would go is left alone.
    void lockBelongsToOneUser()
    {
        if (::geteuid() != 0)
            QSKIP("only root can run a copy as another user");
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        QVERIFY(QFile::setPermissions(temp.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                       | QFile::ReadOther | QFile::ExeOther));
        // Two temporary folders every user may write to, as /tmp.
        const QString tmp = temp.filePath(QStringLiteral("tmp")), tmp2 = temp.filePath(QStringLiteral("tmp2"));
        for (const QString &t : {tmp, tmp2}) {
            QVERIFY(QDir().mkdir(t));
            QCOMPARE(::chmod(QFile::encodeName(t).constData(), 01777), 0);
        }
        const QHash<QString, QString> env{{"XDG_RUNTIME_DIR", QString()}, {"TMPDIR", tmp}};
        QHash<QString, QString> asNobody{{"XDG_RUNTIME_DIR", QString()}, {"TMPDIR", tmp},
                                         {kCopyUser, QString::number(kNobody)}};

        QProcess mine, theirs, mineAgain, theirsAgain;
        QCOMPARE(startCopy(mine, QString(), env), QString("started"));
        const QString theirVerdict = startCopy(theirs, QString(), asNobody);
        if (theirVerdict == "ended with 3" || theirVerdict == "could not be run")
            QSKIP("this test program cannot be run as another user here");
        QCOMPARE(theirVerdict, QString("started"));
        QCOMPARE(startCopy(mineAgain, QString(), env), QString("refused"));
        QCOMPARE(startCopy(theirsAgain, QString(), asNobody), QString("refused"));
        for (QProcess *copy : {&mine, &theirs, &mineAgain, &theirsAgain})
            QVERIFY(endCopy(*copy));

        // A folder root made where nobody's would go: nobody's copies start,
        // each without a lock, and leave that folder as it was.
        asNobody["TMPDIR"] = tmp2;
        const QString planted = tmp2 + QStringLiteral("/ZephOrvelle-%1").arg(kNobody);
        QVERIFY(QDir().mkdir(planted));
        const PathEntry before = pathEntry(planted);
        QProcess one, other;
        QCOMPARE(startCopy(one, QString(), asNobody), QString("started"));
        QCOMPARE(startCopy(other, QString(), asNobody), QString("started"));
        QVERIFY(endCopy(one));
        QVERIFY(endCopy(other));
        QCOMPARE(pathEntry(planted), before);
        QVERIFY(QDir(planted).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
    }
};

// Read by a sanitizer run's leak check (LeakSanitizer) at exit; unused otherwise.
extern "C" int __lsan_is_turned_off()
{
    return g_leaksCheckable ? 0 : 1;
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kCopyFolder))
        return runCopy(argc, argv);
    QApplication app(argc, argv);
    TestPlatform test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_platform.moc"
