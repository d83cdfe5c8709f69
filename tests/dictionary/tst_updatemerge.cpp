// The dictionary update from File > Update: rows of an update file whose
// Link the dictionary lacks are added with the "astro" marker; wrong and
// empty files are refused; the progress dialog closes itself.
#include "DictionaryFixture.h"
#include "FakePlatform.h"
#include "dictionary/SearchPanel.h"
#include "dictionary/UpdateMerge.h"
#include "dictionary/frmIstrelleMain.h"
#include "dictionary/frmIstrellePB.h"
#include "shell/MDIIstrelle.h"
#include "shell/ModeFlags.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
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
    void cleanup() { resetDictionariesForTest(); }

    void merge_data()
    {
        QTest::addColumn<int>("mode");   // 0 psychic, 2 tarot, -1 none
        QTest::addColumn<QList<FixtureRow>>("update");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("notInstalled");   // links whose page is not in the program folder
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("added");
        const QStringList dictColumns{"Key", "Link", "Names"};
        const QString psychic = "dictionary/psychic/";
        QTest::newRow("new links added, known links skipped")
            << 0
            << QList<FixtureRow>{{"Aura Again", psychic + "aura.html", "astro"}, {"Omen", psychic + "omen.html", "astro"},
                                 {"Seer's Stone", psychic + "AURA.HTML", "astro"}}
            << dictColumns << QStringList{} << dictionary::kUpdated
            << QStringList{"Omen|" + psychic + "omen.html|astro", "Seer's Stone|" + psychic + "AURA.HTML|astro"};
        QTest::newRow("a link twice is added once")
            << 2
            << QList<FixtureRow>{{"Cups", "dictionary/tarot/cups.html", "astro"}, {"Cups 2", "dictionary/tarot/cups.html", "astro"}}
            << dictColumns << QStringList{} << dictionary::kUpdated << QStringList{"Cups|dictionary/tarot/cups.html|astro"};
        QTest::newRow("a link left out once is taken from its next row")
            << 0
            << QList<FixtureRow>{{"Omen\x07", psychic + "omen.html", "astro"}, {"Omen", psychic + "omen.html", "astro"},
                                 {"Omen Again", psychic + "omen.html", "astro"}}
            << dictColumns << QStringList{} << dictionary::kUpdated + '\r' + dictionary::leftOutNote(1)
            << QStringList{"Omen|" + psychic + "omen.html|astro"};
        QTest::newRow("nothing new still completes")
            << 0 << QList<FixtureRow>{{"Aura", psychic + "aura.html", "astro"}} << dictColumns << QStringList{}
            << dictionary::kUpdated << QStringList{};
        QTest::newRow("first row unmarked: wrong file")
            << 0 << QList<FixtureRow>{{"Omen", psychic + "omen.html", ""}, {"Runes", psychic + "runes.html", "astro"}}
            << dictColumns << QStringList{} << dictionary::kWrongFile << QStringList{};
        QTest::newRow("third row unmarked: nothing added, not even the first two")
            << 0
            << QList<FixtureRow>{{"Omen", psychic + "omen.html", "astro"}, {"Runes", psychic + "runes.html", "astro"},
                                 {"Trance", psychic + "trance.html", "Astro"}}
            << dictColumns << QStringList{} << dictionary::kWrongFile << QStringList{};
        QTest::newRow("a NULL marker: wrong file")
            << 0 << QList<FixtureRow>{{"Omen", psychic + "omen.html", "astro"}, {"Runes", psychic + "runes.html", QString()}}
            << dictColumns << QStringList{} << dictionary::kWrongFile << QStringList{};
        QTest::newRow("terms blank, too long or with control or formatting characters are left out")
            << 0
            << QList<FixtureRow>{{QString(), psychic + "null.html", "astro"}, {"   ", psychic + "blank.html", "astro"},
                                 {QString(1 << 20, 'k'), psychic + "huge.html", "astro"}, {"Omen", psychic + "omen.html", "astro"},
                                 {"Bell\x07", psychic + "bell.html", "astro"}, {"Ajna\n", psychic + "ajna.html", "astro"},
                                 {QString::fromUtf8("Tarot\u202Eeht"), psychic + "rlo.html", "astro"},
                                 {QString::fromUtf8("Zero\u200Bwidth"), psychic + "zwsp.html", "astro"},
                                 {QString::fromUtf8("Tag\U000E0041"), psychic + "tag.html", "astro"},
                                 {QString::fromUtf8("Séance Table"), psychic + "seance.html", "astro"}}
            << dictColumns << QStringList{} << dictionary::kUpdated + '\r' + dictionary::leftOutNote(8)
            << QStringList{"Omen|" + psychic + "omen.html|astro", QString::fromUtf8("Séance Table|") + psychic + "seance.html|astro"};
        QTest::newRow("links that are no installed page of the site are left out")
            << 0
            << QList<FixtureRow>{{"Script", "javascript:alert(1)", "astro"}, {"Passwords", "file:///etc/passwd", "astro"},
                                 {"Climb", "../../etc/passwd", "astro"}, {"Climb 2", "dictionary/../../x.html", "astro"},
                                 {"Web", "https://www.example.org/x.html", "astro"}, {"No link", QString(), "astro"},
                                 {"Hidden", psychic + ".secret.html", "astro"},
                                 {"Ajna", psychic + "aura.html\n", "astro"},
                                 {"Karma", psychic + QString::fromUtf8("\u212Aarma.html"), "astro"},
                                 {"Nowhere", psychic + "nowhere.html", "astro"},
                                 {"Runes", psychic + "runes.html", "astro"}}
            << dictColumns << QStringList{psychic + "nowhere.html"} << dictionary::kUpdated + '\r' + dictionary::leftOutNote(10)
            << QStringList{"Runes|" + psychic + "runes.html|astro"};
        QTest::newRow("no marker column: every row counts as marked")
            << 0 << QList<FixtureRow>{{"Omen", psychic + "omen.html", ""}} << QStringList{"Key", "Link"} << QStringList{}
            << dictionary::kUpdated << QStringList{"Omen|" + psychic + "omen.html|astro"};
        QTest::newRow("no Link column: wrong file")
            << 0 << QList<FixtureRow>{{"Omen", "", "astro"}} << QStringList{"Key", "Names"} << QStringList{}
            << dictionary::kWrongFile << QStringList{};
        QTest::newRow("no rows") << 0 << QList<FixtureRow>{} << dictColumns << QStringList{}
                                 << dictionary::kNothingToUpdate << QStringList{};
        QTest::newRow("the other dictionary's table")
            << 2 << QList<FixtureRow>{{"Omen", psychic + "omen.html", "astro"}} << QStringList{"psychic"} << QStringList{}
            << dictionary::kNothingToUpdate << QStringList{};
        QTest::newRow("no dictionary chosen")
            << -1 << QList<FixtureRow>{{"Omen", psychic + "omen.html", "astro"}} << dictColumns << QStringList{}
            << dictionary::kNothingToUpdate << QStringList{};
    }
    void merge()
    {
        QFETCH(int, mode);
        QFETCH(QList<FixtureRow>, update);
        QFETCH(QStringList, columns);
        QFETCH(QStringList, notInstalled);
        QFETCH(QString, message);
        QFETCH(QStringList, added);
        FakePlatform fake;
        const QString folder = fake.temp.path();
        const QList<FixtureRow> psychic{{"Aura", "dictionary/psychic/aura.html", ""},
                                        {"Clairvoyance", "dictionary/psychic/clair.html", ""}};
        const QList<FixtureRow> tarot{{"Ace", "dictionary/tarot/ace.html", ""}};
        makeDictionary(folder, "psychic.dll", "psychic", psychic);
        makeDictionary(folder, "tarot.dll", "tarot", tarot);
        installPages(folder, psychic + tarot + update);
        for (const QString &link : notInstalled)
            QVERIFY(QFile::remove(folder + '/' + link));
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
        // A term added opens its page.
        if (!added.isEmpty()) {
            m.picLeft->txtKey->setText(added.first().section('|', 0, 0));
            m.picLeft->cmdDisplay->click();
            QCOMPARE(form<frmIstrelleMain>().WB->LocationURL(),
                     QUrl::fromLocalFile(folder + '/' + added.first().section('|', 1, 1)).toString());
            // The page bears the name of the first row that brought its link.
            const QString link = added.first().section('|', 1, 1);
            const auto namer = std::find_if(update.cbegin(), update.cend(),
                                            [&](const FixtureRow &r) { return r.link == link; });
            QCOMPARE(form<frmIstrelleMain>().WB->title(), namer->key);
        }
    }

    // Update files that must not be believed: a view that computes rows
    // without end, a file cut short, a page whose rows read as blank ones
    // and a page overwritten; and a dictionary that refuses a row.  Nothing
    // is added, and the user is told which: damage is named so.
    void failedUpdateAddsNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("failure");   // "damaged", "nothing" to update, "write" failed
        QTest::newRow("a view with an endless recursive query") << "view" << "nothing";
        QTest::newRow("a file cut in half") << "cut" << "damaged";
        QTest::newRow("a page whose rows read blank") << "blank" << "damaged";
        QTest::newRow("a page overwritten") << "overwritten" << "damaged";
        QTest::newRow("the dictionary refuses the 1500th row") << "refused" << "write";
    }
    void failedUpdateAddsNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, failure);
        FakePlatform fake;
        const QString folder = fake.temp.path();
        const QString dictionary = makeDictionary(folder, "psychic.dll", "psychic", {{"Aura", "dictionary/psychic/aura.html", ""}});
        const QList<FixtureRow> rows = manyRows(3000, "astro", 60);
        installPages(folder, rows);
        QDir(folder).mkpath("updates");
        const QString update = folder + "/updates/update.dll";
        if (kind == "view") {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "view");
                db.setDatabaseName(update);
                QVERIFY(db.open());
                QSqlQuery q(db);
                QVERIFY(q.exec("CREATE VIEW psychic AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                               "SELECT 'astro' AS Names, 'Term ' || i AS Key, 'dictionary/psychic/term-1.html' AS Link FROM n"));
                db.close();
            }
            QSqlDatabase::removeDatabase("view");
        } else {
            makeDictionary(folder + "/updates", "update.dll", "psychic", rows);
            QFile file(update);
            if (kind == "cut")
                QVERIFY(file.resize(file.size() / 2));
            else if (kind == "blank")
                blankMiddlePage(update);
            else if (kind == "overwritten")
                damageMiddlePage(update);
            else
                refuseKey(dictionary, "psychic", rows.at(1499).key);
        }
        fake.app->folder = folder;
        gIstrelleMode = -1;
        fake.fileDialogs->openAnswers << update;
        form<MDIIstrelle>().mnuUpdate->trigger();
        const QString message = failure == "damaged" ? dictionary::updateDamagedMessage(update)
                                : failure == "write" ? dictionary::kWriteFailed
                                                     : dictionary::kNothingToUpdate;
        QCOMPARE(fake.messages->texts(), QStringList{message});
        QCOMPARE(fake.messages->shown.first().icon,
                 failure == "nothing" ? platform::Icon::Information : platform::Icon::Critical);
        QVERIFY(!isLoaded<frmIstrellePB>());
        QCOMPARE(readDictionary(dictionary, "psychic"), QStringList{"Aura|dictionary/psychic/aura.html|"});
    }

    // A merge killed halfway (or stopped by a full disk) leaves its journal
    // beside the dictionary: the dictionary still lists its terms, with no
    // word of damage, and takes the next update.
    void mergeKilledHalfwayLeavesTheDictionaryWhole()
    {
        FakePlatform fake;
        const QString folder = fake.temp.path();
        const QList<FixtureRow> terms = manyRows(300);
        const QString dictionary = makeDictionary(folder, "psychic.dll", "psychic", terms);
        leaveUnfinishedWrite(dictionary, "psychic", 2000);
        const QList<FixtureRow> omen{{"Omen", "dictionary/psychic/omen.html", "astro"}};
        installPages(folder, terms + omen);
        QDir(folder).mkpath("updates");
        const QString update = makeDictionary(folder + "/updates", "update.dll", "psychic", omen);
        fake.app->folder = folder;
        gIstrelleMode = -1;
        MDIIstrelle &m = form<MDIIstrelle>();
        QCOMPARE(m.picLeft->listedKeys().size(), 300);
        QCOMPARE(m.picLeft->listedKeys().last(), QString("Term 00300"));
        QVERIFY(fake.messages->shown.isEmpty());
        fake.fileDialogs->openAnswers << update;
        m.mnuUpdate->trigger();
        QCOMPARE(fake.messages->texts(), QStringList{dictionary::kUpdated});
        QCOMPARE(readDictionary(dictionary, "psychic"), rowsOf(terms) + QStringList{"Omen|dictionary/psychic/omen.html|astro"});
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
        installPages(folder, rows);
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
