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

#include <QTest>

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
        QTest::newRow("third row unmarked: the first two stay")
            << 0
            << QList<FixtureRow>{{"Omen", "omen.html", "astro"}, {"Runes", "runes.html", "astro"},
                                 {"Trance", "trance.html", "Astro"}}
            << dictColumns << dictionary::kWrongFile
            << QStringList{"Omen|omen.html|astro", "Runes|runes.html|astro"};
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
        const int listedBefore = m.lstKeys->topLevelItemCount();
        fake.fileDialogs->openAnswers << updateFile;
        m.mnuUpdate->trigger();

        QCOMPARE(fake.messages->texts(), QStringList{message});
        QCOMPARE(fake.messages->shown.first().icon, platform::Icon::Information);
        const bool completed = message == dictionary::kUpdated;
        QCOMPARE(isLoaded<frmIstrellePB>(), completed);
        QVERIFY(!isLoaded<frmKorvanthPB>());
        if (completed)
            QCOMPARE(fake.app->modals, (QList<QWidget *>{&form<frmIstrellePB>()}));
        // The list is only repainted; the new terms come at its next fill.
        QCOMPARE(m.lstKeys->topLevelItemCount(), listedBefore);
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
        form<MDIIstrelle>().mnuUpdate_Click();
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
        form<MDIIstrelle>().mnuUpdate_Click();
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
        form<MDIIstrelle>().mnuUpdate_Click();
        QCOMPARE(fake.messages->texts(), QStringList{dictionary::kDictionaryUnavailable});
        QCOMPARE(fake.messages->shown.first().icon, platform::Icon::Critical);
        QVERIFY(!isLoaded<frmIstrellePB>());
        QVERIFY(!QFile::exists(fake.app->folder + "/psychic.dll"));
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
