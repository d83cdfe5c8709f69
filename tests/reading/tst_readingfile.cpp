// Reading files: the bytes the main window's Save writes, the reader, the
// files it refuses, and the printed report.
#include "FakePlatform.h"
#include "reading/PrintedReport.h"
#include "reading/ReadingFile.h"
#include "reading/ReadingState.h"
#include "reading/SpreadCatalogue.h"
#include "shell/MDIIstrelle.h"
#include "shell/WebPages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTest>
#include <QTextCursor>

#include <csignal>
#include <sys/resource.h>

// A file's bytes from its plain lines: every character's code plus 85, each
// line ended by CR LF (the lines used here are ASCII).
static QByteArray stored(const QStringList &plainLines, const QByteArray &lineEnd = "\r\n")
{
    QByteArray out;
    for (const QString &line : plainLines) {
        for (QChar c : line)
            out.append(char(c.unicode() + 85));
        out += lineEnd;
    }
    return out;
}

static QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

static void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The state a dealt automatic reading leaves: bounds 0..n with a spare 0.
static void dealAutomatic(const QString &spread, const QList<qint32> &cards, const QList<qint32> &reversed,
                          const QString &deck = "r")
{
    ResetReadingState();
    gSpreadName = spread;
    gDeckLetter = deck;
    gDealtCards = CardArray::of(cards + QList<qint32>{0});
    if (!reversed.isEmpty())
        gReversedCards = CardArray::of(reversed);
}

static QList<qint32> celticCards() { return {12, 40, 5, 77, 0, 21, 22, 60, 3, 9}; }

// What opening a file may change, taken together.
struct Snapshot {
    QString savedName, deck, spread;
    CardArray savedCards, savedReversed, dealt;
    Flag replay, minor, major, reversed, autoReq, manualReq, manualMode;
    static Snapshot take()
    {
        return {gSavedSpreadName, gDeckLetter, gSpreadName, gSavedCards, gSavedReversedCards, gDealtCards,
                gReplaySaved, gMinorOnly, gMajorOnly, gAllowReversed, gAutoRequested, gManualRequested,
                gManualMode};
    }
    bool operator==(const Snapshot &) const = default;
};

class TestReadingFile : public QObject
{
    Q_OBJECT

    // Saves the current reading through the main window's Save button.
    static void pressSave(FakePlatform &fake, const QString &answer)
    {
        fake.fileDialogs->saveAnswers << answer;
        form<MDIIstrelle>().reading->cmdSave->click();
    }

private slots:
    void init() { ClearReadingState(); }
    void cleanup() { unloadAllFormsForTest(); }

    void workedExampleBytes()
    {
        FakePlatform fake;
        dealAutomatic("Three Cards", {12, 40, 5}, {40});
        const QString path = fake.temp.filePath("example.orv");
        pressSave(fake, path);
        const QByteArray expected = stored({"sThree Cards", "dr", "c12", "c40", "c5", "r40"});
        QCOMPARE(contents(path), expected);
        QCOMPARE(contents(path).toHex(),
                 QByteArray("c8a9bdc7baba7598b6c7b9c80d0a" "b9c70d0a" "b886870d0a" "b889850d0a" "b88a0d0a" "c789850d0a"));
        QVERIFY(fake.messages->shown.isEmpty());
        QCOMPARE(fake.fileDialogs->asked.size(), 1);
        QCOMPARE(fake.fileDialogs->asked[0].title, QString("Zeph Orvelle"));
        QCOMPARE(fake.fileDialogs->asked[0].defaultExt, QString("orv"));
        QVERIFY(fake.fileDialogs->asked[0].filter.contains("*.orv"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("spread");
        QTest::addColumn<QList<qint32>>("cards");
        QTest::addColumn<QList<qint32>>("reversed");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<QString>("deck");
        QTest::addColumn<int>("lineCount");
        QTest::newRow("automatic, two reversed") << "Celtic Cross" << celticCards() << QList<qint32>{60, 0} << false << "r" << 14;
        QTest::newRow("manual, one reversed") << "Celtic Cross" << celticCards() << QList<qint32>{77} << true << "m" << 13;
        QTest::newRow("automatic upright, card 0") << "Two Cards" << QList<qint32>{0, 1} << QList<qint32>{} << false << "m" << 4;
        QTest::newRow("romany, 21 cards") << "The Romany/ Gypsy Spread"
                                          << QList<qint32>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}
                                          << QList<qint32>{20} << false << "r" << 24;
    }
    void roundTrip()
    {
        QFETCH(QString, spread);
        QFETCH(QList<qint32>, cards);
        QFETCH(QList<qint32>, reversed);
        QFETCH(bool, manual);
        QFETCH(QString, deck);
        QFETCH(int, lineCount);
        FakePlatform fake;
        if (manual) {
            // The manual shape: one entry per card, no spare.
            ResetReadingState();
            gManualMode = gManualRequested = kTrue;
            gSpreadName = spread;
            gDeckLetter = deck;
            for (qint32 c : cards)
                gDealtCards.append(c);
            for (qint32 c : reversed)
                gReversedCards.append(c);
        } else {
            dealAutomatic(spread, cards, reversed, deck);
            gAutoRequested = gAllowReversed = kTrue;
        }
        const QString path = fake.temp.filePath("reading.orv");
        pressSave(fake, path);
        QCOMPARE(contents(path).count("\r\n"), lineCount);

        // Open it in a run that has moved on: another deck, options set.
        gDeckLetter = manual ? "r" : "m";
        gMinorOnly = gMajorOnly = gAllowReversed = gAutoRequested = gManualRequested = gManualMode = kTrue;
        fake.fileDialogs->openAnswers << path;
        const std::optional<qint16> count = OpenReading(nullptr);
        QVERIFY(count);
        QCOMPARE(int(*count), cards.size());
        QCOMPARE(gSavedSpreadName, spread);
        QCOMPARE(gDeckLetter, deck);
        QCOMPARE(gSavedCards, CardArray::of(cards + QList<qint32>{0}));
        QCOMPARE(IsArrayDimensioned(gSavedReversedCards), !reversed.isEmpty());
        QCOMPARE(gSavedReversedCards.values(), reversed);
        QCOMPARE(gReplaySaved, kTrue);
        for (Flag f : {gMinorOnly, gMajorOnly, gAllowReversed, gAutoRequested, gManualRequested, gManualMode})
            QCOMPARE(f, kFalse);
        QVERIFY(fake.messages->shown.isEmpty());
        QCOMPARE(fake.fileDialogs->asked.last().title, QString("Select the source file"));
    }

    void saveWithoutAReadingWritesNothing_data()
    {
        QTest::addColumn<int>("situation");
        QTest::newRow("set-up form just loaded") << 0;
        QTest::newRow("board dealt nothing") << 1;
        QTest::newRow("fresh run") << 2;
    }
    void saveWithoutAReadingWritesNothing()
    {
        QFETCH(int, situation);
        FakePlatform fake;
        if (situation == 0) {
            ResetReadingState();
        } else if (situation == 1) {
            ResetReadingState();
            gSpreadName = "Three Cards";
            gDealtCards.redim(3);
        }
        const QString path = fake.temp.filePath("none.orv");
        pressSave(fake, path);
        QVERIFY(!QFile::exists(path));
        QVERIFY(fake.fileDialogs->asked.isEmpty());
        QCOMPARE(fake.messages->texts(), QStringList{"There is no dealt reading to save."});
    }

    void cancelledSaveIsSilent()
    {
        FakePlatform fake;
        dealAutomatic("One Card", {7}, {});
        pressSave(fake, QString());
        QCOMPARE(fake.fileDialogs->asked.size(), 1);
        QVERIFY(fake.messages->shown.isEmpty());
        QVERIFY(QDir(fake.temp.path()).entryList(QDir::Files).isEmpty());
    }

    void nameWithoutExtensionGetsOne()
    {
        FakePlatform fake;
        dealAutomatic("One Card", {7}, {});
        pressSave(fake, fake.temp.filePath("mine"));
        QCOMPARE(contents(fake.temp.filePath("mine.orv")), stored({"sOne Card", "dr", "c7"}));
    }

    // A save that cannot finish leaves the file that was there as it was, and says so.
    void failedSaveKeepsTheOldFile()
    {
        FakePlatform fake;
        const QString path = fake.temp.filePath("kept.orv");
        const QByteArray old = stored({"sOne Card", "dm", "c3"});
        writeBytes(path, old);
        dealAutomatic("Celtic Cross", celticCards(), {60});

        // The disk "fills up" after 16 bytes.
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = before;
        small.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &small);
        pressSave(fake, path);
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(contents(path), old);
        QCOMPARE(QDir(fake.temp.path()).entryList(QDir::Files), QStringList{"kept.orv"});   // no scraps
        QCOMPARE(fake.messages->shown.size(), 1);
        QVERIFY(fake.messages->shown[0].text.startsWith("The reading could not be saved.\r"));
        QCOMPARE(fake.messages->shown[0].icon, platform::Icon::Critical);

        // A folder that does not exist: told, nothing made.
        pressSave(fake, fake.temp.filePath("no/such/folder/r.orv"));
        QCOMPARE(fake.messages->shown.size(), 2);
        QVERIFY(!QFile::exists(fake.temp.filePath("no")));
    }

    void readerTakesLinesInAnyOrder_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::addColumn<QString>("deck");   // "" = left as it was ("r")
        QTest::newRow("writer's order") << QStringList{"sThree Cards", "dm", "c1", "c2", "c3", "r2"} << QByteArray("\r\n") << "m";
        QTest::newRow("cards first") << QStringList{"c1", "r2", "c2", "dm", "c3", "sThree Cards"} << QByteArray("\r\n") << "m";
        QTest::newRow("unknown tags and empty lines")
            << QStringList{"xnote", "", "sThree Cards", "S", "c1", "Cx", "c2", "R9", "c3", "r2", "dm"} << QByteArray("\r\n") << "m";
        QTest::newRow("last s wins") << QStringList{"sOne Card", "c1", "c2", "c3", "r2", "sThree Cards"} << QByteArray("\r\n") << "";
        QTest::newRow("line feeds only") << QStringList{"sThree Cards", "c1", "c2", "c3", "r2"} << QByteArray("\n") << "";
        QTest::newRow("bad deck letter counts as none") << QStringList{"sThree Cards", "dx", "c1", "c2", "c3", "r2"} << QByteArray("\r\n") << "";
        QTest::newRow("deck with a path in it") << QStringList{"sThree Cards", "d../r", "c1", "c2", "c3", "r2"} << QByteArray("\r\n") << "";
        QTest::newRow("last good deck wins") << QStringList{"dm", "sThree Cards", "dR", "c1", "c2", "c3", "r2"} << QByteArray("\r\n") << "m";
    }
    void readerTakesLinesInAnyOrder()
    {
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, lineEnd);
        QFETCH(QString, deck);
        FakePlatform fake;
        gDeckLetter = "r";
        const QString path = fake.temp.filePath("in.orv");
        writeBytes(path, stored(lines, lineEnd));
        fake.fileDialogs->openAnswers << path;
        QCOMPARE(OpenReading(nullptr), std::optional<qint16>(3));
        QCOMPARE(gSavedSpreadName, QString("Three Cards"));
        QCOMPARE(gSavedCards.values(), (QList<qint32>{1, 2, 3, 0}));
        QCOMPARE(gSavedReversedCards.values(), QList<qint32>{2});
        QCOMPARE(gDeckLetter, deck.isEmpty() ? QString("r") : deck);
        QVERIFY(fake.messages->shown.isEmpty());
    }

    void cardValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("card");
        QTest::newRow("plain") << "12" << 12;
        QTest::newRow("blanks around") << " 7 " << 7;
        QTest::newRow("half rounds to even, down") << "12.5" << 12;
        QTest::newRow("half rounds to even, up") << "13.5" << 14;
        QTest::newRow("negative") << "-3" << -3;
        QTest::newRow("not a number") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("too big") << "99999999999" << 0;
    }
    void cardValues()
    {
        QFETCH(QString, value);
        QFETCH(int, card);
        QCOMPARE(readingfile::cardNumber(value), card);
    }

    // A card line that is no number reads as card 0 and still counts.
    void valueThatIsNoNumberIsCardZero()
    {
        FakePlatform fake;
        const QString path = fake.temp.filePath("zero.orv");
        writeBytes(path, stored({"sThree Cards", "dr", "c5", "cfive", "c7"}));
        fake.fileDialogs->openAnswers << path;
        QCOMPARE(OpenReading(nullptr), std::optional<qint16>(3));
        QCOMPARE(gSavedCards.values(), (QList<qint32>{5, 0, 7, 0}));
        QVERIFY(!IsArrayDimensioned(gSavedReversedCards));
    }

    void refusedFilesChangeNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("lines");
        const QStringList good{"sThree Cards", "dm", "c1", "c2", "c3"};
        QTest::newRow("upper-case extension") << "r.ORV" << good;
        QTest::newRow("other extension") << "r.txt" << good;
        QTest::newRow("no spread line") << "r.orv" << QStringList{"dm", "c1", "c2", "c3"};
        QTest::newRow("unknown spread") << "r.orv" << QStringList{"sthree cards", "dm", "c1", "c2", "c3"};
        QTest::newRow("too few cards") << "r.orv" << QStringList{"sThree Cards", "dm", "c1", "c2"};
        QTest::newRow("too many cards") << "r.orv" << QStringList{"sThree Cards", "dm", "c1", "c2", "c3", "c4"};
        QTest::newRow("card 78") << "r.orv" << QStringList{"sThree Cards", "dm", "c1", "c78", "c3"};
        QTest::newRow("card -1") << "r.orv" << QStringList{"sThree Cards", "dm", "c1", "c-1", "c3"};
        QTest::newRow("repeated card") << "r.orv" << QStringList{"sThree Cards", "dm", "c1", "c2", "c1"};
        QTest::newRow("two values that are no number") << "r.orv" << QStringList{"sThree Cards", "dm", "c1", "cx", "cy"};
        QTest::newRow("reversed card 78") << "r.orv" << QStringList{"sThree Cards", "dm", "c1", "c2", "c3", "r78"};
        QTest::newRow("empty file") << "r.orv" << QStringList{};
    }
    void refusedFilesChangeNothing()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, lines);
        FakePlatform fake;
        // An earlier reading and an earlier open of the same run.
        dealAutomatic("Celtic Cross", celticCards(), {60});
        gAllowReversed = gAutoRequested = kTrue;
        gSavedSpreadName = "One Card";
        gSavedCards = CardArray::of({9, 0});
        const Snapshot before = Snapshot::take();
        const QString path = fake.temp.filePath(name);
        writeBytes(path, stored(lines));
        fake.fileDialogs->openAnswers << path;
        QCOMPARE(OpenReading(nullptr), std::nullopt);
        QCOMPARE(fake.messages->texts(), QStringList{"Please Check The File."});
        QCOMPARE(fake.messages->shown[0].icon, platform::Icon::Critical);
        QVERIFY(Snapshot::take() == before);
    }

    void openingEdges()
    {
        FakePlatform fake;
        // Cancelled: quiet, nothing changed.
        const Snapshot before = Snapshot::take();
        QCOMPARE(OpenReading(nullptr), std::nullopt);
        QVERIFY(fake.messages->shown.isEmpty());
        QVERIFY(Snapshot::take() == before);

        // A name merely ending in the three letters is accepted.
        const QString bare = fake.temp.filePath("readingorv");
        writeBytes(bare, stored({"sOne Card", "c4"}));
        fake.fileDialogs->openAnswers << bare;
        QCOMPARE(OpenReading(nullptr), std::optional<qint16>(1));

        // A file that is not there: told, nothing changed.
        const Snapshot afterBare = Snapshot::take();
        fake.fileDialogs->openAnswers << fake.temp.filePath("gone.orv");
        QCOMPARE(OpenReading(nullptr), std::nullopt);
        QCOMPARE(fake.messages->texts(), QStringList{"Please Check The File."});
        QVERIFY(Snapshot::take() == afterBare);
    }

    void reportText()
    {
        const QString line = "Report Generated By " + webpages::kSite;
        QCOMPARE(printedreport::reportLine(), line);
        QCOMPARE(printedreport::reportText("Header\r\nCard"), line + "\r\n\r\nHeader\r\nCard\r\n\r\n" + line);
        QCOMPARE(printedreport::reportText(QString()), line + "\r\n\r\n\r\n\r\n" + line);
    }

    void printReport()
    {
        FakePlatform fake;
        MDIIstrelle &m = form<MDIIstrelle>();
        m.reading->rtbDisp1->clear();
        QTextCursor c(m.reading->rtbDisp1->document());
        QTextCharFormat boldFormat;
        boldFormat.setFontWeight(QFont::Bold);
        c.insertText("Spread Type - One Card", boldFormat);
        c.insertText("\nThe Fool", QTextCharFormat());
        const QString panelHtml = m.reading->rtbDisp1->toHtml();
        const QString line = printedreport::reportLine();
        const QString expected = line + "\n\nSpread Type - One Card\nThe Fool\n\n" + line;

        m.reading->cmdPrint->click();
        m.reading->cmdPrint->click();
        QCOMPARE(fake.printer->printedTexts, (QStringList{expected, expected}));
        QCOMPARE(fake.printer->pdfFiles.size(), 2);
        QVERIFY(QFileInfo(fake.printer->pdfFiles[0]).size() > 0);
        QCOMPARE(m.reading->rtbDisp1->toHtml(), panelHtml);
        QVERIFY(m.reading->rtb1->isHidden());
        // Printed in regular type: no fragment of the report is bold.
        for (QTextBlock b = m.reading->rtb1->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                QVERIFY(it.fragment().charFormat().fontWeight() < QFont::Bold);
        QVERIFY(fake.messages->shown.isEmpty());

        // An empty panel: the report line, three empty lines, the report line.
        m.reading->rtbDisp1->clear();
        m.reading->cmdPrint->click();
        QCOMPARE(fake.printer->printedTexts.last(), line + "\n\n\n\n" + line);
    }

    void printWithoutAPrinterSaysSo()
    {
        FakePlatform fake;
        fake.printer->available = false;
        form<MDIIstrelle>().reading->cmdPrint->click();
        QVERIFY(fake.printer->printedTexts.isEmpty());
        QCOMPARE(fake.messages->shown.size(), 1);
        QCOMPARE(fake.messages->shown[0].text, QString("The reading could not be printed.\rNo printer is available."));
    }
};

QTEST_MAIN(TestReadingFile)
#include "tst_readingfile.moc"
