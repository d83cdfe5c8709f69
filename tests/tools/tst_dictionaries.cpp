// The dictionaries' generator: term files read from a folder per
// dictionary, a page per term with the sections it has and links to its
// related terms, a home page per dictionary, and refusals of broken files.
#include "FakePlatform.h"
#include "dictionary/DictionaryDatabase.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Finds the generator in a tools folder beside the built program folder; cleanPath folds the "/.."
// so the path can be checked with QFile::exists and started as it is.
QString generator()
{
    return QDir::cleanPath(FakePlatform::builtProgramFolder() + "/../tools/makedictionaries/makedictionaries");
}

void write(const QString &path, const QString &text)
{
    // Makes every missing parent folder first, so callers can name files such as
    // source/psychic/a.txt inside an empty temporary folder.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // A file that cannot be written stops the whole test run through qFatal, since every later
    // check would only report a confusing missing page or row.
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    f.write(text.toUtf8());
}

QString read(const QString &path)
{
    QFile f(path);
    // A missing or unreadable page reads as an empty string, so the contains() checks then fail
    // instead of the test crashing.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// What one generator run leaves behind: its exit code and everything it wrote to standard error.
struct Run {
    // The process's own exit code, or -1 when it crashed or was killed, so a crash never passes
    // for the exit code 0 of success.
    int exitCode;
    QString errors;
};

Run generate(const QString &out, const QString &source)
{
    QProcess p;
    p.start(generator(), {out, source});
    // Waits at most 60 seconds for the generator to finish.
    p.waitForFinished(60000);
    // Only standard error is kept, because the generator writes its errors and warnings there and
    // the tests look for their words.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardError())};
}

// A valid tarot folder of two terms, the first with two other names, so a test can make only the
// psychic folder broken and still give the generator both folders.
const QString kTarot = "@ The Fool\nalso: Fool; Mad One\nwhat: The first trump. It stands for beginnings.\n\n"
                       "@ Fool's Journey\nwhat: The trumps read as a story. The Fool walks through them.\n";

} // namespace

class TestDictionaries : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function, so every one of them is skipped, not failed, when the
    // generator has not been built.
    void init()
    {
        if (!QFile::exists(generator()))
            QSKIP("the generator is not built beside the program folder");
    }

    void termFilesBecomePages()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("source"), out = dir.filePath("program");
        // b.txt is written before a.txt, but the generator reads files in name order and sorts
        // terms by name, so the key list still starts with Aura.
        write(source + "/psychic/b.txt",
              "# a comment\n"
              "@ Chakra\n"
              "what: An energy centre. Seven are counted along the spine.\n"
              "see: Aura\n");
        // Aura names Chakra and a term that exists nowhere, and it is the only term with origin:
        // and use: lines, so its page should show all four sections.
        write(source + "/psychic/a.txt",
              "@ Aura\n"
              "what: A field of light. It surrounds the living.\n"
              "origin: Greek for breeze. Theosophy made it a field of colour.\n"
              "use: Readers describe its colours. Healers look for dull patches.\n"
              "see: Chakra; Nowhere Term\n");
        write(source + "/tarot/a.txt", kTarot);
        // The program folder does not exist yet; the generator has to create it.
        const Run run = generate(out, source);
        QCOMPARE(run.exitCode, 0);
        // An unknown related term is a warning, not a failure.
        QVERIFY2(run.errors.contains("warning") && run.errors.contains("Nowhere Term"), qPrintable(run.errors));

        // Keys come back sorted case-insensitively, one row per name.
        const KeyColumn keys = readKeys(out + "/psychic.dll", "psychic");
        QCOMPARE(keys.keys, (QStringList{"Aura", "Chakra"}));
        // The lower-case name is expected to find the row stored as Aura; its Link is the page
        // path relative to the program folder.
        QCOMPARE(findLink(out + "/psychic.dll", "psychic", "aura").link, std::optional<QString>("dictionary/psychic/aura.html"));

        const QString aura = read(out + "/dictionary/psychic/aura.html");
        for (const char *section : {"What it is", "Where it comes from", "How a reader uses it", "Related terms"})
            QVERIFY2(aura.contains(QString("<h2>%1</h2>").arg(section)), section);
        QVERIFY(aura.contains("<a href=\"chakra.html\">Chakra</a>"));
        // The unknown related term is dropped from the page, so no link leads to a page that does
        // not exist.
        QVERIFY(!aura.contains("Nowhere"));
        // The page title is the term followed by the dictionary's name.
        QVERIFY(aura.contains("<title>Aura - Zeph Istrelle</title>"));
        // Only the sections a term has.
        const QString chakra = read(out + "/dictionary/psychic/chakra.html");
        QVERIFY(chakra.contains("<h2>What it is</h2>"));
        // Chakra has no origin: line, so its page has no heading for one.
        QVERIFY(!chakra.contains("Where it comes from"));
        QVERIFY(chakra.contains("<a href=\"aura.html\">Aura</a>"));

        const QString home = read(out + "/dictionary/psychic/index.html");
        // The home page counts terms, not the rows their other names add.
        QVERIFY(home.contains("<b>2 terms</b>"));
        QVERIFY(home.contains("href=\"aura.html\"") && home.contains("href=\"chakra.html\""));
        QVERIFY(read(out + "/dictionary/index.html").contains("href=\"tarot/index.html\""));
        // A term's other names are rows of their own beside the terms, leading to its page.
        QCOMPARE(readKeys(out + "/tarot.dll", "tarot").keys, (QStringList{"Fool", "Fool's Journey", "Mad One", "The Fool"}));
        for (const char *name : {"fool", "mad one", "the fool"})
            QCOMPARE(findLink(out + "/tarot.dll", "tarot", name).link, std::optional<QString>("dictionary/tarot/the-fool.html"));
        // Another name gets a row but never a page of its own.
        QVERIFY(!QFile::exists(out + "/dictionary/tarot/fool.html"));
        // Two terms despite the four rows above.
        QVERIFY(read(out + "/dictionary/tarot/index.html").contains("<b>2 terms</b>"));
    }

    // Each row gives the text of psychic/a.txt and a phrase that the generator's error on standard
    // error has to contain.
    void brokenTermFilesFailTheBuild_data()
    {
        QTest::addColumn<QString>("psychic");
        QTest::addColumn<QString>("message");
        // The origin: line is read, but the missing what: line is only caught once the whole
        // folder has been read.
        QTest::newRow("no what: line") << "@ Aura\norigin: Greek. For breeze.\n" << "Aura has no what: line";
        // AURA clashes with Aura because names are compared in lower case.
        QTest::newRow("a term twice") << "@ Aura\nwhat: A. B.\n\n@ AURA\nwhat: C. D.\n" << "already defined";
        QTest::newRow("a field outside a term") << "what: Stray. Line.\n" << "outside a term";
        // An unknown field name is refused with the list of expected line forms before any check
        // of being inside a term.
        QTest::newRow("an unknown field") << "@ Aura\nwhat: A. B.\ncolour: blue\n" << "expected";
        // The other name "aura" collides with the main name Aura of the first term.
        QTest::newRow("another name taken by a term")
            << "@ Aura\nwhat: A. B.\n\n@ Aura Reading\nalso: aura\nwhat: C. D.\n" << "already defined";
    }
    void brokenTermFilesFailTheBuild()
    {
        QFETCH(QString, psychic);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // The broken file always sits in the psychic folder, which is the dictionary the generator
        // writes first.
        write(dir.filePath("source/psychic/a.txt"), psychic);
        // A valid tarot folder makes sure only the psychic file can cause the failure.
        write(dir.filePath("source/tarot/a.txt"), kTarot);
        const Run run = generate(dir.filePath("program"), dir.filePath("source"));
        QVERIFY(run.exitCode != 0);
        QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
        // The message names the file and line, as "…/a.txt:<line>".
        QVERIFY2(run.errors.contains("a.txt:"), qPrintable(run.errors));
        // A failed build leaves no psychic database behind.
        QVERIFY(!QFile::exists(dir.filePath("program/psychic.dll")));
    }

    // The dictionaries the program ships: each holds at least 300 terms, and
    // every term's page explains it in all four sections and links at least
    // two related terms whose pages exist.
    void shippedDictionaries_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("psychic") << "psychic";
        QTest::newRow("tarot") << "tarot";
    }
    // Checks the dictionaries of the real build in the program folder, not files generated in a
    // temporary folder.
    void shippedDictionaries()
    {
        QFETCH(QString, table);
        const QString program = FakePlatform::builtProgramFolder();
        const KeyColumn keys = readKeys(program + "/" + table + ".dll", table);
        QCOMPARE(keys.status, DictionaryStatus::Ok);
        // keys.keys holds a row for every name, so other names count toward the 300.
        QVERIFY2(keys.keys.size() >= 300, qPrintable(QString::number(keys.keys.size())));
        // Matches the links the generator writes as list items, which on a term page are only the
        // Related terms list; group 1 is the linked page's file name.
        static const QRegularExpression related(QStringLiteral("<li><a href=\"([a-z0-9-]+\\.html)\">"));
        for (const QString &key : keys.keys) {
            // Every row, other names included, has to lead to a page.
            const std::optional<QString> link = findLink(program + "/" + table + ".dll", table, key).link;
            QVERIFY2(link, qPrintable(key));
            const QString page = read(program + "/" + *link);
            for (const char *section : {"What it is", "Where it comes from", "How a reader uses it", "Related terms"})
                QVERIFY2(page.contains(QString("<h2>%1</h2>").arg(section)), qPrintable(key + ": " + section));
            int links = 0;
            for (const QRegularExpressionMatch &m : related.globalMatch(page)) {
                // A related link is relative, so it is resolved in the folder of the page it
                // appears on.
                QVERIFY2(QFile::exists(QFileInfo(program + "/" + *link).dir().filePath(m.captured(1))),
                         qPrintable(key + " -> " + m.captured(1)));
                ++links;
            }
            // Two or more related links that all lead to existing pages.
            QVERIFY2(links >= 2, qPrintable(key));
        }
    }

    // The tarot pages number the Major Arcana as tradition does, each deck its own way.
    void tarotPagesNumberTheTrumps_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("text");
        // Each row names a shipped tarot page by its file name without .html, and a phrase that
        // page has to contain.
        QTest::newRow("The Fool") << "the-fool" << "card 0 of the Major Arcana";
        QTest::newRow("The Magician") << "the-magician" << "card I of the Major Arcana";
        QTest::newRow("Death") << "death" << "card XIII of the Major Arcana";
        // Strength and Justice trade numbers VIII and XI between the two decks, and the page
        // states both.
        QTest::newRow("Strength") << "strength" << "card VIII of the Major Arcana in the Rider Waite deck and card XI in the Marseilles deck";
        QTest::newRow("Justice") << "justice" << "card XI of the Major Arcana in the Rider Waite deck and card VIII in the Marseilles deck";
        // Only the start of the phrase is checked for The World.
        QTest::newRow("The World") << "the-world" << "card XXI";
    }
    void tarotPagesNumberTheTrumps()
    {
        QFETCH(QString, page);
        QFETCH(QString, text);
        // Reads the page from the built program folder; a missing page reads as empty and fails
        // the check.
        const QString html = read(FakePlatform::builtProgramFolder() + "/dictionary/tarot/" + page + ".html");
        QVERIFY2(html.contains(text), qPrintable(page));
    }
};

QTEST_MAIN(TestDictionaries)
#include "tst_dictionaries.moc"
