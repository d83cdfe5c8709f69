// The update reminder and the one stored setting.
#include "FakePlatform.h"
#include "platform/RealPlatform.h"
#include "shell/Scramble.h"
#include "shell/UpdateReminder.h"
#include "shell/WebPages.h"

#include <QTemporaryDir>
#include <QTest>

// Application name under which the store files the one setting; every test reads and writes
// through it.
static const QString kApp = QStringLiteral("ZephFreeOrvelle");

class TestUpdateReminder : public QObject
{
    Q_OBJECT
    static QString storeKey() { return fake::SettingsStore::keyOf(kApp, "Settings", ScrambleText("Duration")); }

private slots:
    // With an empty fake store, the first call asks nothing and writes exactly one entry. Both the
    // key and the value are scrambled, and the value decodes to the fake clock's date, 2026-12-12.
    void firstRunStoresTodayScrambled()
    {
        FakePlatform fake;
        UpdateReminder();
        QVERIFY(fake.messages->shown.isEmpty());
        QCOMPARE(fake.settings->values.size(), 1);
        const QString key = fake.settings->values.keys().first();
        QVERIFY(!key.contains("Duration"));      // the key itself is scrambled
        QCOMPARE(key, storeKey());
        QCOMPARE(UnscrambleText(fake.settings->values.value(storeKey())), QString("2026-12-12"));
        QCOMPARE(gKeyDuration, ScrambleText("Duration"));
    }

    // The stored date may lie up to 14 days away in either direction without a question; at 15
    // days, before or after today, the question comes.
    void reminderAroundFourteenDays_data()
    {
        QTest::addColumn<int>("offset");       // stored date relative to today
        QTest::addColumn<platform::Answer>("answer");
        QTest::addColumn<bool>("asks");
        QTest::newRow("14 ago") << -14 << platform::Answer::Yes << false;
        QTest::newRow("14 ahead") << 14 << platform::Answer::Yes << false;
        QTest::newRow("today") << 0 << platform::Answer::Yes << false;
        QTest::newRow("15 ago, yes") << -15 << platform::Answer::Yes << true;
        QTest::newRow("15 ago, no") << -15 << platform::Answer::No << true;
        QTest::newRow("15 ahead, yes") << 15 << platform::Answer::Yes << true;
        QTest::newRow("15 ahead, no") << 15 << platform::Answer::No << true;
    }
    // When it asks, the fresh date is saved whatever the answer, so a second call on the same day
    // adds no second message. Only Yes opens the download page.
    void reminderAroundFourteenDays()
    {
        QFETCH(int, offset);
        QFETCH(platform::Answer, answer);
        QFETCH(bool, asks);
        FakePlatform fake;
        const QString stored = ScrambleText(fake.clock->date.addDays(offset).toString(Qt::ISODate));
        fake.settings->values.insert(storeKey(), stored);
        fake.messages->answers << answer;

        UpdateReminder();

        if (!asks) {
            QVERIFY(fake.messages->shown.isEmpty());
            QCOMPARE(fake.settings->values.value(storeKey()), stored);   // nothing saved
            QVERIFY(fake.web->opened.isEmpty());
            return;
        }
        QCOMPARE(fake.messages->shown.size(), 1);
        const fake::Message &m = fake.messages->shown[0];
        // The two sentences are joined by a carriage return, and the comparison is exact.
        QCOMPARE(m.text, QString("There maybe an update to this software available\rDo you want to check for an update?"));
        QCOMPARE(m.buttons, platform::Buttons::YesNo);
        QCOMPARE(m.icon, platform::Icon::Information);
        QCOMPARE(m.title, QString("Zeph Orvelle"));
        QCOMPARE(UnscrambleText(fake.settings->values.value(storeKey())), QString("2026-12-12"));
        const QStringList expected = answer == platform::Answer::Yes
            ? QStringList{webpages::address("download-web-page")} : QStringList{};
        QCOMPARE(fake.web->opened, expected);

        // Later the same day: the fresh date silences it.
        UpdateReminder();
        QCOMPARE(fake.messages->shown.size(), 1);
    }

    // Neither row parses as a date: one is not a date at all and the other has month 13 and day
    // 45.
    void damagedValueCountsAsFirstRun_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::newRow("garbage") << "not a date";
        QTest::newRow("impossible") << "2026-13-45";
    }
    // An unreadable value raises no question and is overwritten with today, just like an empty
    // store. Moving the fake clock 20 days on, past the 14-day limit, then brings exactly one
    // reminder.
    void damagedValueCountsAsFirstRun()
    {
        QFETCH(QString, plain);
        FakePlatform fake;
        fake.settings->values.insert(storeKey(), ScrambleText(plain));
        UpdateReminder();
        QVERIFY(fake.messages->shown.isEmpty());
        QCOMPARE(UnscrambleText(fake.settings->values.value(storeKey())), QString("2026-12-12"));
        // ...so that the reminder comes again once the days have passed.
        fake.clock->date = fake.clock->date.addDays(20);
        UpdateReminder();
        QCOMPARE(fake.messages->shown.size(), 1);
    }

    // The day/month/year form is still accepted: "1/2/2011" reads as 1 February 2011, the same day
    // as the ISO form. An empty string gives an invalid date.
    void olderShortDatesStillRead()
    {
        QCOMPARE(updatereminder::parseDate("1/2/2011"), QDate(2011, 2, 1));
        QCOMPARE(updatereminder::parseDate("2011-02-01"), QDate(2011, 2, 1));
        QVERIFY(!updatereminder::parseDate("").isValid());
    }

    // Uses the real file-backed store rather than the fake. The first store reads the default
    // "none" for a missing key, then saves. It is destroyed at the end of its block, so the second
    // store on the same folder can find the value only on disk.
    void iniStoreKeepsScrambledEntriesBetweenRuns()
    {
        QTemporaryDir dir;
        const QString key = ScrambleText("Duration");
        const QString value = ScrambleText("2026-12-12");
        {
            platform::IniSettingsStore store(dir.path());
            QCOMPARE(store.read(kApp, "Settings", key, "none"), QString("none"));
            QVERIFY(store.save(kApp, "Settings", key, value));
        }
        platform::IniSettingsStore again(dir.path());
        QCOMPARE(again.read(kApp, "Settings", key, QString()), value);
    }
};

// Unlike the scramble tests, this one starts an application object before running the slots.
QTEST_MAIN(TestUpdateReminder)
#include "tst_updatereminder.moc"
