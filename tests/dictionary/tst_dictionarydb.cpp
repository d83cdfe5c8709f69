// Dictionary database access: which file and table a mode reads, the rows
// read, missing or foreign files, and the databases the build ships.
#include "DictionaryFixture.h"
#include "FakePlatform.h"
#include "FifoWatchdog.h"
#include "PathEntry.h"
#include "dictionary/DictionaryDatabase.h"
#include "shell/ModeFlags.h"

#include <QFileInfo>
#include <QHash>
#include <QTest>

#include <optional>

// Every entry of a folder with its type, as ls -l would tell them apart.
static QStringList entriesOf(const QString &folder)
{
    QStringList entries;
    for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        entries << QStringLiteral("%1 %2").arg(name).arg(pathEntry(folder + '/' + name).mode & S_IFMT, 0, 8);
    }
    return entries;
}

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
        QCOMPARE(readKeys(path, "psychic").keys, (QStringList{"Zebra", "Aura", ""}));
        const KeyMatches found = readMatches(path, "psychic", [](QStringView key) { return key.size() != 4; });
        QCOMPARE(found.status, DictionaryStatus::Ok);
        QCOMPARE(found.rowCount, 3);
        QCOMPARE(found.keys, (QStringList{"Zebra", ""}));
        QCOMPARE(found.links, (QStringList{"z.html", ""}));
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
        const DictionaryStatus status = content.isEmpty() ? DictionaryStatus::Missing : DictionaryStatus::NotADictionary;
        const KeyColumn keys = readKeys(path, table);
        QCOMPARE(keys.status, status);
        QVERIFY(keys.keys.isEmpty());
        const KeyMatches found = readMatches(path, table, [](QStringView) { return true; });
        QCOMPARE(found.status, status);
        QCOMPARE(found.rowCount, 0);
        QCOMPARE(findLink(path, table, "aura").status, status);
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
        const KeyMatches found = readMatches(path, "psychic", [](QStringView) { return true; });
        QCOMPARE(found.status, DictionaryStatus::Damaged);
        QCOMPARE(found.rowCount, 0);
        const LinkLookup link = findLink(path, "psychic", "Term 03000" + QString(60, 'x'));
        QCOMPARE(link.status, DictionaryStatus::Damaged);
        QVERIFY(!link.link);
        QVERIFY(unreadableDictionaryMessage(keys.status, path).contains(path));
    }

    // A dictionary whose file, or a file SQLite would open beside it, is no
    // file (a FIFO waits in open for a writer that never comes) is named as
    // what it is, not as missing, at once; nothing beside it is made or
    // removed.
    void notAFileIsNamedAtOnce_data()
    {
        QTest::addColumn<QString>("place");   // what follows the dictionary's name; "" for the dictionary itself
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("named");
        QTest::newRow("a FIFO as its journal") << "-journal" << "fifo" << "a FIFO (named pipe)";
        QTest::newRow("a FIFO as its write-ahead log") << "-wal" << "fifo" << "a FIFO (named pipe)";
        QTest::newRow("a FIFO as the log's index") << "-shm" << "fifo" << "a FIFO (named pipe)";
        QTest::newRow("a folder as its journal") << "-journal" << "folder" << "a folder";
        // What a write to several databases at once leaves: SQLite opens it as it undoes the write.
        QTest::newRow("a FIFO as the super-journal its journal names") << "-mj0A1B2C3D" << "fifo" << "a FIFO (named pipe)";
        QTest::newRow("a folder in its place") << "" << "folder" << "a folder";
        QTest::newRow("a FIFO in its place") << "" << "fifo" << "a FIFO (named pipe)";
        QTest::newRow("a link to a device in its place") << "" << "device" << "a device";
    }
    void notAFileIsNamedAtOnce()
    {
        QFETCH(QString, place);
        QFETCH(QString, kind);
        QFETCH(QString, named);
        FakePlatform fake;
        const QString folder = fake.temp.path();
        const QString path = folder + "/psychic.dll";
        if (!place.isEmpty())
            makeDictionary(folder, "psychic.dll", "psychic", {{"Aura", "a.html", ""}});
        const QString special = path + place;
        const QByteArray name = QFile::encodeName(special);
        if (place.startsWith("-mj")) {
            leaveUnfinishedWrite(path, "psychic", 2000);
            nameSuperJournal(path + "-journal", name);
        }
        if (kind == "fifo")
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkdir(special));
        else
            QVERIFY(QFile::link("/dev/zero", special));
        const QStringList before = entriesOf(folder);

        KeyColumn keys;
        KeyMatches found;
        LinkLookup link;
        bool freed = false;
        {
            std::optional<FifoWatchdog> watchdog;
            if (kind == "fifo")
                watchdog.emplace(special, 5000);
            keys = readKeys(path, "psychic");
            found = readMatches(path, "psychic", [](QStringView) { return true; });
            link = findLink(path, "psychic", "Aura");
            freed = watchdog && watchdog->freed();
        }
        QVERIFY2(!freed, "the read waited on the FIFO");
        QCOMPARE(keys.status, DictionaryStatus::NotAFile);
        QVERIFY(keys.keys.isEmpty());
        QCOMPARE(found.status, DictionaryStatus::NotAFile);
        QCOMPARE(found.rowCount, 0);
        QCOMPARE(link.status, DictionaryStatus::NotAFile);
        QVERIFY(!link.link);

        const QString message = unreadableDictionaryMessage(keys.status, path);
        const QString said = place.isEmpty()
                                 ? QString("The dictionary file \"%1\" is %2, not a file").arg(path, named)
                                 : QString("The dictionary file \"%1\" has \"%2\" beside it, which is %3, not a file")
                                       .arg(path, special, named);
        QVERIFY2(message.startsWith(said), qPrintable(message));
        QVERIFY2(!message.contains("missing"), qPrintable(message));
        QCOMPARE(entriesOf(folder), before);
    }

    // A write that never finished (the program killed, the disk full) leaves
    // its journal beside the file: the next read puts the file back as it
    // was and reads it whole, with no word of damage.
    void unfinishedWriteIsUndoneBeforeReading()
    {
        FakePlatform fake;
        const QString path = makeDictionary(fake.temp.path(), "psychic.dll", "psychic", manyRows(300));
        leaveUnfinishedWrite(path, "psychic", 2000);
        QVERIFY(QFile::exists(path + "-journal"));
        const KeyColumn keys = readKeys(path, "psychic");
        QCOMPARE(keys.status, DictionaryStatus::Ok);
        QCOMPARE(keys.keys.size(), 300);
        QCOMPARE(keys.keys.last(), QString("Term 00300"));
        QVERIFY(!QFile::exists(path + "-journal"));
        QCOMPARE(findLink(path, "psychic", "term 00007").link, std::optional<QString>("dictionary/psychic/term-7.html"));
    }

    // A file another program holds locked is in use, not damaged.
    void lockedDictionaryIsNotCalledDamaged()
    {
        FakePlatform fake;
        const QString path = makeDictionary(fake.temp.path(), "psychic.dll", "psychic", manyRows(3));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "locker");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("BEGIN EXCLUSIVE"));
            QVERIFY(q.exec("INSERT INTO psychic (Key) VALUES ('x')"));
            const KeyColumn keys = readKeys(path, "psychic");
            QCOMPARE(keys.status, DictionaryStatus::Unavailable);
            QVERIFY(keys.keys.isEmpty());
            const QString message = unreadableDictionaryMessage(keys.status, path);
            QVERIFY(message.contains(path));
            QVERIFY(!message.contains("damaged"));
            QVERIFY(q.exec("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase("locker");
        QCOMPARE(readKeys(path, "psychic").keys.size(), 3);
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
    // Every name of the shipped dictionaries leads to a page of its own
    // term: a term's row carries the page's heading, and a second name of a
    // term (a card without its "The") leads to the same page.
    void shippedDictionariesHoldTermsWithPages()
    {
        QFETCH(QString, file);
        QFETCH(QString, table);
        const QString folder = FakePlatform::builtProgramFolder();
        const KeyMatches rows = readMatches(folder + '/' + file, table, [](QStringView) { return true; });
        QVERIFY2(rows.status == DictionaryStatus::Ok, qPrintable(folder + '/' + file));
        QVERIFY(rows.rowCount >= 60);
        QStringList keys;
        QHash<QString, QString> headingOf;   // by link
        for (qsizetype i = 0; i < rows.keys.size(); ++i) {
            const QString &key = rows.keys.at(i), &link = rows.links.at(i);
            QVERIFY(!key.isEmpty());
            QVERIFY2(!keys.contains(key, Qt::CaseInsensitive), qPrintable(key));
            // The key list shows the table's order: the names read alphabetically.
            if (!keys.isEmpty())
                QVERIFY2(QString::compare(keys.last(), key, Qt::CaseInsensitive) < 0,
                         qPrintable(keys.last() + " before " + key));
            keys << key;
            QFile page(folder + '/' + link);
            QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(link));
            const QString html = QString::fromUtf8(page.readAll());
            const qsizetype h1 = html.indexOf("<h1>");
            QVERIFY(h1 >= 0);
            headingOf.insert(link, html.mid(h1 + 4, html.indexOf("</h1>") - h1 - 4));
            QVERIFY(html.contains("<h2>What it is</h2>"));
            // Plain pages: nothing runs, nothing comes from outside.
            QVERIFY(!html.contains("<script", Qt::CaseInsensitive));
            QVERIFY(!html.contains("http", Qt::CaseInsensitive));
        }
        // A page is headed by its term; a second name leads to its term's page.
        QHash<QString, QString> linkOf;   // by heading, as the pages write it
        for (qsizetype i = 0; i < rows.keys.size(); ++i)
            linkOf.insert(rows.keys.at(i).toHtmlEscaped(), rows.links.at(i));
        for (qsizetype i = 0; i < rows.keys.size(); ++i) {
            const QString heading = headingOf.value(rows.links.at(i));
            QVERIFY2(linkOf.value(heading) == rows.links.at(i), qPrintable(rows.keys.at(i) + " on the page of " + heading));
        }
        // The dictionary's home page says what it holds and links to every term.
        QFile home(folder + "/dictionary/" + table + "/index.html");
        QVERIFY(home.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(home.readAll());
        QVERIFY(html.contains(QString("<b>%1 terms</b>").arg(headingOf.size())));
        for (const QString &link : rows.links)
            QVERIFY2(html.contains(QString("href=\"%1\"").arg(QFileInfo(link).fileName())), qPrintable(link));
        QVERIFY(QFile::exists(folder + "/dictionary/index.html"));
    }
};

QTEST_MAIN(TestDictionaryDb)
#include "tst_dictionarydb.moc"
