// The start-up road: single-copy guard, update reminder, launcher, co-brand pick.
#include "FakePlatform.h"
#include "platform/RealPlatform.h"
#include "shell/Scramble.h"
#include "shell/frmMain.h"
#include "shell/frmNagScreen.h"

#include <QFile>
#include <QTest>

// The real single-copy lock; the end of the process only recorded.
class RealLock : public platform::QtApplication
{
public:
    using QtApplication::QtApplication;
    QList<int> ends;
    void end(int code) override { ends << code; }
};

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

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
