// The real platform services that tests can check without a desktop, and the
// form lifecycle.
#include "FakePlatform.h"
#include "platform/Form.h"
#include "platform/RealPlatform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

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
// Run with this variable set, the test program is another copy of the
// program: it takes the single-copy lock in the folder the variable names,
// says whether it found a copy running, and keeps the lock until its input
// closes.
const char *const kHolderFolder = "ORVELLE_TEST_LOCK_FOLDER";

int holdLock(int argc, char **argv)
{
    QCoreApplication a(argc, argv);
    platform::QtApplication copy(qEnvironmentVariable(kHolderFolder));
    std::printf(copy.previousInstance() ? "previous\n" : "holding\n");
    std::fflush(stdout);
    QFile in;
    if (in.open(stdin, QIODevice::ReadOnly))
        in.readAll();   // until the test closes our input
    return 0;
}

// Starts another copy holding the lock in folder; true once it holds it.
bool startHolder(QProcess &holder, const QString &folder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kHolderFolder), folder);
    holder.setProcessEnvironment(env);
    holder.start(QCoreApplication::applicationFilePath(), {});
    return holder.waitForStarted() && holder.waitForReadyRead(10000)
        && holder.readLine().trimmed() == "holding";
}

enum class LockPlace { Free, HeldByRunningCopy, LeftByDeadCopy, ReadOnlyFolder, SystemFolder, FolderUnderAFile, FullDisk };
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

    void secondCopyFindsTheLock()
    {
        platform::QtApplication first;
        QVERIFY(!first.previousInstance());
        platform::QtApplication second;
        QVERIFY(second.previousInstance());
    }

    // Only a lock that a running copy holds stops the program; a lock that
    // cannot be made, or one a dead copy left behind, lets it start.
    void singleCopyLock_data()
    {
        QTest::addColumn<LockPlace>("place");
        QTest::addColumn<bool>("previous");
        QTest::newRow("nobody holds it") << LockPlace::Free << false;
        QTest::newRow("held by a running copy") << LockPlace::HeldByRunningCopy << true;
        QTest::newRow("left by a copy that died") << LockPlace::LeftByDeadCopy << false;
        QTest::newRow("folder made read-only") << LockPlace::ReadOnlyFolder << false;
        QTest::newRow("system folder nobody may write") << LockPlace::SystemFolder << false;
        QTest::newRow("folder that cannot be made") << LockPlace::FolderUnderAFile << false;
        QTest::newRow("disk full") << LockPlace::FullDisk << false;
    }
    void singleCopyLock()
    {
        QFETCH(LockPlace, place);
        QFETCH(bool, previous);
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        QString folder = temp.filePath(QStringLiteral("run"));
        QProcess holder;
        holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        rlimit limits{};
        getrlimit(RLIMIT_FSIZE, &limits);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);

        switch (place) {
        case LockPlace::Free: break;
        case LockPlace::HeldByRunningCopy:
            QVERIFY(startHolder(holder, folder));
            break;
        case LockPlace::LeftByDeadCopy:
            QVERIFY(startHolder(holder, folder));
            holder.kill();   // no chance to let go of its lock
            QVERIFY(holder.waitForFinished());
            QVERIFY(!QDir(folder).isEmpty());
            break;
        case LockPlace::ReadOnlyFolder:
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            break;
        case LockPlace::SystemFolder:
            folder = QStringLiteral("/proc");
            break;
        case LockPlace::FolderUnderAFile: {
            QFile file(temp.filePath(QStringLiteral("file")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            folder = file.fileName() + QStringLiteral("/run");
            break;
        }
        case LockPlace::FullDisk: {
            QVERIFY(QDir().mkpath(folder));
            rlimit none = limits;
            none.rlim_cur = 0;
            setrlimit(RLIMIT_FSIZE, &none);
            break;
        }
        }

        platform::QtApplication copy(folder);
        const bool found = copy.previousInstance();
        setrlimit(RLIMIT_FSIZE, &limits);
        std::signal(SIGXFSZ, oldHandler);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(found, previous);

        if (place == LockPlace::Free || place == LockPlace::LeftByDeadCopy) {
            // This copy holds the lock now: a copy started next is refused.
            platform::QtApplication next(folder);
            QVERIFY(next.previousInstance());
        }
        if (holder.state() != QProcess::NotRunning) {
            holder.closeWriteChannel();
            QVERIFY(holder.waitForFinished());
            QCOMPARE(holder.exitCode(), 0);
        }
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kHolderFolder))
        return holdLock(argc, argv);
    QApplication app(argc, argv);
    TestPlatform test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_platform.moc"
