// The dictionary update from File > Update: rows of an update file whose
// Link the dictionary lacks are added with the "astro" marker; wrong and
// empty files are refused; the progress dialog closes itself.
#include "DictionaryFixture.h"
#include "FakePlatform.h"
#include "dictionary/SearchPanel.h"
#include "dictionary/UpdateMerge.h"
#include "dictionary/frmIstrellePB.h"
#include "shell/MDIIstrelle.h"
#include "shell/ModeFlags.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

class TestUpdateMerge : public QObject
{
    Q_OBJECT

    static QStringList rowsOf(const QList<FixtureRow> &rows)
    {
        QStringList out;
        for (const FixtureRow &r : rows)
            out << r.key + '|' + r.link + '|' + r.names;
        return out;
    }

private slots:
    void cleanup()
    {
        unloadAllFormsForTest();
        gIstrelleMode = gKorvanthMode = 0;
    }

    void merge_data()
    {
        QTest::addColumn<int>("mode");   // 0 psychic, 2 tarot, -1 none
        QTest::addColumn<QList<FixtureRow>>("update");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("added");
        const QStringList dictColumns{"Key", "Link", "Names"};
        QTest::newRow("new links added, known links skipped")
            << 0
            << QList<FixtureRow>{{"Aura Again", "a.html", "astro"}, {"Omen", "omen.html", "astro"},
                                 {"Seer's Stone", "A.HTML", "astro"}}
            << dictColumns << dictionary::kUpdated
            << QStringList{"Omen|omen.html|astro", "Seer's Stone|A.HTML|astro"};
        QTest::newRow("a link twice is added once")
            << 2 << QList<FixtureRow>{{"Cups", "cups.html", "astro"}, {"Cups 2", "cups.html", "astro"}}
            << dictColumns << dictionary::kUpdated << QStringList{"Cups|cups.html|astro"};
        QTest::newRow("nothing new still completes")
            << 0 << QList<FixtureRow>{{"Aura", "a.html", "astro"}} << dictColumns << dictionary::kUpdated
            << QStringList{};
        QTest::newRow("first row unmarked: wrong file")
            << 0 << QList<FixtureRow>{{"Omen", "omen.html", ""}, {"Runes", "runes.html", "astro"}}
            << dictColumns << dictionary::kWrongFile << QStringList{};
        QTest::newRow("third row unmarked: nothing added, not even the first two")
            << 0
            << QList<FixtureRow>{{"Omen", "omen.html", "astro"}, {"Runes", "runes.html", "astro"},
                                 {"Trance", "trance.html", "Astro"}}
            << dictColumns << dictionary::kWrongFile << QStringList{};
        QTest::newRow("a NULL marker: wrong file")
            << 0 << QList<FixtureRow>{{"Omen", "omen.html", "astro"}, {"Runes", "runes.html", QString()}}
            << dictColumns << dictionary::kWrongFile << QStringList{};
        QTest::newRow("rows without a term, with a huge one or a control character are left out")
            << 0
            << QList<FixtureRow>{{QString(), "null.html", "astro"}, {"   ", "blank.html", "astro"},
                                 {QString(1 << 20, 'k'), "huge.html", "astro"}, {"Omen", "omen.html", "astro"},
                                 {"Bell\x07", "bell.html", "astro"}}
            << dictColumns << dictionary::kUpdated + '\r' + dictionary::leftOutNote(4)
            << QStringList{"Omen|omen.html|astro"};
        QTest::newRow("links that are no page of the site are left out")
            << 0
            << QList<FixtureRow>{{"Script", "javascript:alert(1)", "astro"}, {"Passwords", "file:///etc/passwd", "astro"},
                                 {"Climb", "../../etc/passwd", "astro"}, {"Climb 2", "pages/../../x.html", "astro"},
                                 {"Web", "https://www.example.org/x.html", "astro"}, {"No link", QString(), "astro"},
                                 {"Hidden", ".secret.html", "astro"}, {"Runes", "dictionary/psychic/runes.html", "astro"}}
            << dictColumns << dictionary::kUpdated + '\r' + dictionary::leftOutNote(7)
            << QStringList{"Runes|dictionary/psychic/runes.html|astro"};
        QTest::newRow("no marker column: every row counts as marked")
            << 0 << QList<FixtureRow>{{"Omen", "omen.html", ""}} << QStringList{"Key", "Link"}
            << dictionary::kUpdated << QStringList{"Omen|omen.html|astro"};
        QTest::newRow("no Link column: wrong file")
            << 0 << QList<FixtureRow>{{"Omen", "", "astro"}} << QStringList{"Key", "Names"}
            << dictionary::kWrongFile << QStringList{};
        QTest::newRow("no rows") << 0 << QList<FixtureRow>{} << dictColumns << dictionary::kNothingToUpdate
                                 << QStringList{};
        QTest::newRow("the other dictionary's table")
            << 2 << QList<FixtureRow>{{"Omen", "omen.html", "astro"}} << QStringList{"psychic"}
            << dictionary::kNothingToUpdate << QStringList{};
        QTest::newRow("no dictionary chosen")
            << -1 << QList<FixtureRow>{{"Omen", "omen.html", "astro"}} << dictColumns
            << dictionary::kNothingToUpdate << QStringList{};
    }
    void merge()
    {
        QFETCH(int, mode);
        QFETCH(QList<FixtureRow>, update);
        QFETCH(QStringList, columns);
        QFETCH(QString, message);
        QFETCH(QStringList, added);
        FakePlatform fake;
        const QString folder = fake.temp.path();
        const QList<FixtureRow> psychic{{"Aura", "a.html", ""}, {"Clairvoyance", "c.html", ""}};
        const QList<FixtureRow> tarot{{"Ace", "ace.html", ""}};
        makeDictionary(folder, "psychic.dll", "psychic", psychic);
        makeDictionary(folder, "tarot.dll", "tarot", tarot);
        QDir(folder).mkpath("updates");
        QString updateFile;
        if (columns == QStringList{"psychic"})
            updateFile = makeDictionary(folder + "/updates", "update.dll", "psychic", update);
        else
            updateFile = makeDictionary(folder + "/updates", "update.dll", mode == 2 ? "tarot" : "psychic",
                                        update, columns);
        fake.app->folder = folder;
        gIstrelleMode = mode == 0 ? -1 : 0;
        gKorvanthMode = mode == 2 ? -1 : 0;

        MDIIstrelle &m = form<MDIIstrelle>();
        const QStringList listedBefore = m.picLeft->listedKeys();
        fake.fileDialogs->openAnswers << updateFile;
        m.mnuUpdate->trigger();

        QCOMPARE(fake.messages->texts(), QStringList{message});
        QCOMPARE(fake.messages->shown.first().icon, platform::Icon::Information);
        const bool completed = message.startsWith(dictionary::kUpdated);
        QCOMPARE(isLoaded<frmIstrellePB>(), completed);
        QVERIFY(!isLoaded<frmKorvanthPB>());
        if (completed)
            QCOMPARE(fake.app->modals, (QList<QWidget *>{&form<frmIstrellePB>()}));
        // The list is only repainted; the new terms come at its next fill.
        QCOMPARE(m.picLeft->listedKeys(), listedBefore);
        const QString target = mode == 2 ? "tarot" : "psychic";
        QCOMPARE(readDictionary(folder + '/' + target + ".dll", target),
                 rowsOf(mode == 2 ? tarot : psychic) + added);
    }

    void cancelledDialogChangesNothing()
    {
        FakePlatform fake;
        makeDictionary(fake.temp.path(), "psychic.dll", "psychic", {{"Aura", "a.html", ""}});
        fake.app->folder = fake.temp.path();
        gIstrelleMode = -1;
        form<MDIIstrelle>().picLeft->mnuUpdate_Click();
        QCOMPARE(fake.fileDialogs->asked.size(), 1);
        QVERIFY(fake.messages->shown.isEmpty());
        QCOMPARE(readDictionary(fake.temp.path() + "/psychic.dll", "psychic"), QStringList{"Aura|a.html|"});
    }

    void notADatabaseIsNothingToUpdate()
    {
        FakePlatform fake;
        makeDictionary(fake.temp.path(), "psychic.dll", "psychic", {{"Aura", "a.html", ""}});
        QFile text(fake.temp.path() + "/notes.txt");
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("Omen, omen.html, astro\n");
        text.close();
        fake.app->folder = fake.temp.path();
        gIstrelleMode = -1;
        fake.fileDialogs->openAnswers << text.fileName();
        form<MDIIstrelle>().picLeft->mnuUpdate_Click();
        QCOMPARE(fake.messages->texts(), QStringList{dictionary::kNothingToUpdate});
    }

    // A dictionary that cannot be opened is reported, not claimed as updated.
    void missingDictionaryIsReported()
    {
        FakePlatform fake;
        const QString update = makeDictionary(fake.temp.path(), "update.dll", "psychic", {{"Omen", "omen.html", "astro"}});
        QDir(fake.temp.path()).mkpath("program");
        fake.app->folder = fake.temp.path() + "/program";
        gIstrelleMode = -1;
        fake.fileDialogs->openAnswers << update;
        form<MDIIstrelle>().picLeft->mnuUpdate_Click();
        // The main window said so when it loaded, and the update says so again.
        const QString path = fake.app->folder + "/psychic.dll";
        QCOMPARE(fake.messages->texts(),
                 (QStringList{unreadableDictionaryMessage(DictionaryStatus::Missing, path), dictionary::kDictionaryUnavailable}));
        QCOMPARE(fake.messages->shown.last().icon, platform::Icon::Critical);
        QVERIFY(!isLoaded<frmIstrellePB>());
        QVERIFY(!QFile::exists(fake.app->folder + "/psychic.dll"));
    }

    // A damaged update file, a dictionary that refuses a row: nothing is
    // added, and the user is told which.
    void failedMergeAddsNothing_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("update damaged in its middle") << "damaged";
        QTest::newRow("dictionary refuses the 1500th row") << "write";
    }
    void failedMergeAddsNothing()
    {
        QFETCH(QString, failure);
        FakePlatform fake;
        const QString folder = fake.temp.path();
        const QString dictionary = makeDictionary(folder, "psychic.dll", "psychic", {{"Aura", "a.html", ""}});
        QDir(folder).mkpath("updates");
        const QString update = makeDictionary(folder + "/updates", "update.dll", "psychic", manyRows(3000, "astro", 60));
        if (failure == "damaged")
            damageMiddlePage(update);
        else
            refuseKey(dictionary, "psychic", manyRows(1500, "", 60).last().key);
        fake.app->folder = folder;
        gIstrelleMode = -1;
        fake.fileDialogs->openAnswers << update;
        form<MDIIstrelle>().mnuUpdate->trigger();
        QCOMPARE(fake.messages->texts(), QStringList{failure == "damaged" ? dictionary::updateDamagedMessage(update)
                                                                          : dictionary::kWriteFailed});
        QVERIFY(fake.messages->texts().first().contains(failure == "damaged" ? update : "nothing"));
        QCOMPARE(fake.messages->shown.first().icon, platform::Icon::Critical);
        QVERIFY(!isLoaded<frmIstrellePB>());
        QCOMPARE(readDictionary(dictionary, "psychic"), QStringList{"Aura|a.html|"});
    }

    // 40,000 new rows go in at once, while the window keeps handling its events.
    void largeUpdateIsQuickAndKeepsTheWindowResponsive()
    {
        FakePlatform fake;
        const QString folder = fake.temp.path();
        makeDictionary(folder, "psychic.dll", "psychic", manyRows(20000, ""));
        QDir(folder).mkpath("updates");
        // Half of them new, the other half the dictionary's own links.
        QList<FixtureRow> rows = manyRows(60000, "astro");
        rows.remove(0, 20000);
        rows += manyRows(20000, "astro");
        const QString update = makeDictionary(folder + "/updates", "update.dll", "psychic", rows);
        fake.app->folder = folder;
        gIstrelleMode = -1;
        fake.fileDialogs->openAnswers << update;
        int ticks = 0;
        QTimer heartbeat;
        connect(&heartbeat, &QTimer::timeout, [&] { ++ticks; });
        heartbeat.start(0);
        QElapsedTimer clock;
        clock.start();
        form<MDIIstrelle>().mnuUpdate->trigger();
        const qint64 ms = clock.elapsed();
        QCOMPARE(fake.messages->texts(), QStringList{dictionary::kUpdated});
        QCOMPARE(readDictionary(folder + "/psychic.dll", "psychic").size(), 60000);
        QVERIFY2(ms < 10000, qPrintable(QString("%1 ms").arg(ms)));
        QVERIFY(ticks > 0);
    }

    void progressDialogClosesOnTheFiftyFirstTick()
    {
        FakePlatform fake;
        for (int showing = 0; showing < 2; ++showing) {
            frmIstrellePB &pb = form<frmIstrellePB>();
            QCOMPARE(pb.windowTitle(), QString("Zeph Istrelle"));
            QCOMPARE(pb.Timer1->interval(), 100);
            QVERIFY(pb.Timer1->isActive());
            QCOMPARE(pb.PB->maximum(), 50);
            QCOMPARE(pb.tickCount, qint16(0));
            pb.Timer1->stop();   // the test drives the ticks
            const int ticks = showing == 0 ? 50 : 7;
            for (int i = 0; i < ticks; ++i)
                pb.Timer1_Timer();
            QCOMPARE(pb.PB->value(), ticks);
            QVERIFY(isLoaded<frmIstrellePB>());
            if (showing == 0)
                pb.Timer1_Timer();
            else
                pb.close();   // the close box, early
            QVERIFY(!isLoaded<frmIstrellePB>());
        }
    }
};

QTEST_MAIN(TestUpdateMerge)
#include "tst_updatemerge.moc"
