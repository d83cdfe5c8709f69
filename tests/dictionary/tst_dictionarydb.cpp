// Dictionary database access: which file and table a mode reads, the rows
// read, missing or foreign files, and the databases the build ships.
#include "DictionaryFixture.h"
#include "FakePlatform.h"
#include "dictionary/DictionaryDatabase.h"
#include "shell/ModeFlags.h"

#include <QFileInfo>
#include <QTest>

class TestDictionaryDb : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { gIstrelleMode = gKorvanthMode = 0; }

    void modeRule_data()
    {
        QTest::addColumn<int>("istrelle");
        QTest::addColumn<int>("korvanth");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table");
        QTest::newRow("no dictionary chosen") << 0 << 0 << "" << "";
        QTest::newRow("psychic terms") << -1 << 0 << "psychic.dll" << "psychic";
        QTest::newRow("tarot terms") << 0 << -1 << "tarot.dll" << "tarot";
        QTest::newRow("both set: tarot first") << -1 << -1 << "tarot.dll" << "tarot";
    }
    void modeRule()
    {
        QFETCH(int, istrelle);
        QFETCH(int, korvanth);
        QFETCH(QString, file);
        QFETCH(QString, table);
        FakePlatform fake(QStringLiteral("/opt/orvelle"));
        gIstrelleMode = qint16(istrelle);
        gKorvanthMode = qint16(korvanth);
        const std::optional<DictionarySource> source = currentDictionary();
        QCOMPARE(source.has_value(), !file.isEmpty());
        if (source) {
            QCOMPARE(*source, (DictionarySource{file, table}));
            QCOMPARE(dictionaryPath(*source), "/opt/orvelle/" + file);
        }
    }

    void readsEveryRowInTableOrder()
    {
        FakePlatform fake;
        const QString path = makeDictionary(fake.temp.path(), "psychic.dll", "psychic",
                                            {{"Zebra", "z.html", ""}, {"Aura", "a.html", "astro"}, {"", "", ""}});
        DictionaryTable table(path, "psychic");
        QVERIFY(table.isOpen());
        QCOMPARE(table.recordCount(), 3);
        QCOMPARE(table.rows().at(0).key, QString("Zebra"));
        QCOMPARE(table.rows().at(1).link, QString("a.html"));
        QCOMPARE(table.rows().at(1).names, QString("astro"));
        QCOMPARE(table.rows().at(2).key, QString());
    }

    // A table read for its links keeps the set of them.
    void tableReadForItsLinks()
    {
        FakePlatform fake;
        const QString path = makeDictionary(fake.temp.path(), "tarot.dll", "tarot",
                                            {{"Ace", "ace.html", ""}, {"Cups", "cups.html", ""}, {"Ace", "ace.html", ""}});
        DictionaryTable t(path, "tarot", DictionaryTable::Access::ReadWrite, DictionaryTable::Read::LinksOnly);
        QVERIFY(t.isOpen());
        QCOMPARE(t.recordCount(), 3);
        QCOMPARE(t.links(), (QSet<QString>{"ace.html", "cups.html"}));
        QVERIFY(t.rows().isEmpty());
        QVERIFY(t.addRows({{"Wands", "wands.html", "astro"}}));
        QCOMPARE(t.recordCount(), 4);
        QCOMPARE(readDictionary(path, "tarot").last(), QString("Wands|wands.html|astro"));
    }

    void unreadableDictionariesGiveNoRows_data()
    {
        QTest::addColumn<QString>("content");   // "" = no file at all
        QTest::addColumn<QString>("table");
        QTest::newRow("missing file") << "" << "psychic";
        QTest::newRow("not a database") << "just some text" << "psychic";
        QTest::newRow("another table") << "db" << "tarot";
    }
    void unreadableDictionariesGiveNoRows()
    {
        QFETCH(QString, content);
        QFETCH(QString, table);
        FakePlatform fake;
        const QString path = fake.temp.path() + "/psychic.dll";
        if (content == "db") {
            makeDictionary(fake.temp.path(), "psychic.dll", "psychic", {{"Aura", "a", ""}});
        } else if (!content.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content.toUtf8());
        }
        DictionaryTable t(path, table);
        QVERIFY(!t.isOpen());
        QCOMPARE(t.status(), content.isEmpty() ? DictionaryStatus::Missing : DictionaryStatus::NotADictionary);
        QCOMPARE(t.recordCount(), 0);
        QVERIFY(!t.addRows({{"Aura", "a", "astro"}}));
        const KeyColumn keys = readKeys(path, table);
        QCOMPARE(keys.status, t.status());
        QVERIFY(keys.keys.isEmpty());
        // A missing dictionary is not created by looking at it.
        QCOMPARE(QFileInfo::exists(path), !content.isEmpty());
    }

    // A file damaged in its middle is refused whole: no reader gets the rows
    // before the damage as if they were the table.
    void damagedDictionaryGivesNoRows()
    {
        FakePlatform fake;
        const QString path = makeDictionary(fake.temp.path(), "psychic.dll", "psychic", manyRows(3000, "astro", 60));
        QCOMPARE(readKeys(path, "psychic").keys.size(), 3000);
        damageMiddlePage(path);
        const KeyColumn keys = readKeys(path, "psychic");
        QCOMPARE(keys.status, DictionaryStatus::Damaged);
        QVERIFY(keys.keys.isEmpty());
        DictionaryTable t(path, "psychic");
        QCOMPARE(t.status(), DictionaryStatus::Damaged);
        QCOMPARE(t.recordCount(), 0);
        const LinkLookup link = findLink(path, "psychic", "Term 03000" + QString(60, 'x'));
        QCOMPARE(link.status, DictionaryStatus::Damaged);
        QVERIFY(!link.link);
        QVERIFY(unreadableDictionaryMessage(keys.status, path).contains(path));
    }

    void addedRowsAreWrittenAtOnce()
    {
        FakePlatform fake;
        const QString path = makeDictionary(fake.temp.path(), "tarot.dll", "tarot", {{"Ace", "ace.html", ""}});
        {
            DictionaryTable t(path, "tarot", DictionaryTable::Access::ReadWrite);
            QVERIFY(t.addRows({{"Fool's Journey", "it's.html", "astro"}, {"Cups", "cups.html", "astro"}}));
            QCOMPARE(t.recordCount(), 3);
            QCOMPARE(readDictionary(path, "tarot"),
                     (QStringList{"Ace|ace.html|", "Fool's Journey|it's.html|astro", "Cups|cups.html|astro"}));
        }
        // A read-only table takes no rows.
        DictionaryTable readOnly(path, "tarot");
        QVERIFY(!readOnly.addRows({{"Wands", "wands.html", "astro"}}));
        QCOMPARE(readDictionary(path, "tarot").size(), 3);
    }

    // One row that cannot be written takes back the rows before it.
    void addedRowsAreAllOrNothing()
    {
        FakePlatform fake;
        const QString path = makeDictionary(fake.temp.path(), "tarot.dll", "tarot", {{"Ace", "ace.html", ""}});
        refuseKey(path, "tarot", "Boom");
        DictionaryTable t(path, "tarot", DictionaryTable::Access::ReadWrite);
        QVERIFY(!t.addRows({{"Cups", "cups.html", "astro"}, {"Boom", "boom.html", "astro"}}));
        QCOMPARE(t.recordCount(), 1);
        QCOMPARE(readDictionary(path, "tarot"), QStringList{"Ace|ace.html|"});
    }

    void readingOnlyWhatIsNeeded()
    {
        FakePlatform fake;
        const QString path = makeDictionary(fake.temp.path(), "psychic.dll", "psychic",
                                            {{"Zebra", "z.html", ""}, {"Aura", "a.html", ""}, {"AURA", "second.html", ""},
                                             {"Séance", "s.html", ""}, {"", "empty.html", ""}});
        QCOMPARE(readKeys(path, "psychic").keys, (QStringList{"Zebra", "Aura", "AURA", "Séance", ""}));
        // The first row whose key equals the term, whatever the case.
        QCOMPARE(findLink(path, "psychic", "aura").link, std::optional<QString>("a.html"));
        QCOMPARE(findLink(path, "psychic", "SÉANCE").link, std::optional<QString>("s.html"));
        QCOMPARE(findLink(path, "psychic", "Aur").link, std::nullopt);
        QCOMPARE(findLink(path, "psychic", "aura").status, DictionaryStatus::Ok);
    }

    void removeWildcards_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("one star") << "*" << "";
        QTest::newRow("run of stars") << "***" << "";
        QTest::newRow("stars between and after") << "*a*u*ra**" << "aura";
        QTest::newRow("no star: unchanged") << " Third Eye? 100%" << " Third Eye? 100%";
    }
    void removeWildcards()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(RemoveWildcards(text), expected);
    }

    void shippedDictionariesHoldTermsWithPages_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table");
        QTest::newRow("psychic") << "psychic.dll" << "psychic";
        QTest::newRow("tarot") << "tarot.dll" << "tarot";
    }
    void shippedDictionariesHoldTermsWithPages()
    {
        QFETCH(QString, file);
        QFETCH(QString, table);
        const QString folder = FakePlatform::builtProgramFolder();
        DictionaryTable t(folder + '/' + file, table);
        QVERIFY2(t.isOpen(), qPrintable(folder + '/' + file));
        QVERIFY(t.recordCount() >= 60);
        QStringList keys;
        for (const DictionaryRow &row : t.rows()) {
            QVERIFY(!row.key.isEmpty());
            QVERIFY2(!keys.contains(row.key), qPrintable(row.key));
            // The key list shows the table's order: the terms read alphabetically.
            if (!keys.isEmpty())
                QVERIFY2(QString::compare(keys.last(), row.key, Qt::CaseInsensitive) < 0,
                         qPrintable(keys.last() + " before " + row.key));
            keys << row.key;
            QFile page(folder + '/' + row.link);
            QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(row.link));
            const QString html = QString::fromUtf8(page.readAll());
            QVERIFY(html.contains("<h1>" + row.key.toHtmlEscaped() + "</h1>"));
            QVERIFY(html.contains("<h2>What it is</h2>"));
            // Plain pages: nothing runs, nothing comes from outside.
            QVERIFY(!html.contains("<script", Qt::CaseInsensitive));
            QVERIFY(!html.contains("http", Qt::CaseInsensitive));
        }
        // The dictionary's home page says what it holds and links to every term.
        QFile home(folder + "/dictionary/" + table + "/index.html");
        QVERIFY(home.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(home.readAll());
        QVERIFY(html.contains(QString("<b>%1 terms</b>").arg(keys.size())));
        for (const DictionaryRow &row : t.rows())
            QVERIFY2(html.contains(QString("href=\"%1\"").arg(QFileInfo(row.link).fileName())), qPrintable(row.link));
        QVERIFY(QFile::exists(folder + "/dictionary/index.html"));
    }
};

QTEST_MAIN(TestDictionaryDb)
#include "tst_dictionarydb.moc"
