// Reading files: the bytes the main window's Save writes, the reader, the
// files it refuses, and the printed report.
#include "FakePlatform.h"
#include "reading/PrintedReport.h"
#include "reading/ReadingFile.h"
#include "reading/ReadingState.h"
#include "board/frmVelquenAuto.h"
#include "reading/CardCatalogue.h"
#include "reading/SpreadCatalogue.h"
#include "reading/frmVelquenTarotFront.h"
#include "shell/MDIIstrelle.h"
#include "shell/Scramble.h"
#include "shell/WebPages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTest>
#include <QTextCursor>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

// One line's bytes, without its end: every character's code plus 85 (the
// lines used here are ASCII).
static QByteArray scrambled(const QString &line)
{
    QByteArray out;
    // Each code gains 85 and is kept as one byte; for example 'x' (120) is written as byte 205.
    for (QChar c : line)
        out.append(char(c.unicode() + 85));
    return out;
}

// A file's bytes from its plain lines, each line ended by CR LF.
static QByteArray stored(const QStringList &plainLines, const QByteArray &lineEnd = "\r\n")
{
    QByteArray out;
    for (const QString &line : plainLines)
        out += scrambled(line) + lineEnd;
    return out;
}

// A good Three Cards file padded with a line of an unknown tag to `size` bytes.
static QByteArray paddedTo(qint64 size)
{
    const QByteArray reading = stored({"sThree Cards", "dm", "c1", "c2", "c3", "r2"});
    // pad counts the y's: the target size minus the reading, minus one byte for the x tag and two
    // for CR LF. The reading is 34 bytes (14 for the spread line, 4 for each other line), so
    // paddedTo(100) gives 63 y's and a file of exactly 100 bytes.
    const qint64 pad = size - reading.size() - 3;   // the tag and the line end
    return reading + stored({"x" + QString(int(pad), QLatin1Char('y'))});
}

static QByteArray contents(const QString &path)
{
    QFile f(path);
    // An unreadable file yields the marker "<missing>", so a comparison with expected bytes fails
    // rather than matching an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

static void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // QVERIFY returns only from this helper on failure; the calling test carries on after it.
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
    // The trailing 0 is the spare entry an automatic deal leaves, so {12, 40, 5} is held as {12,
    // 40, 5, 0}.
    gDealtCards = CardArray::of(cards + QList<qint32>{0});
    // An empty list leaves gReversedCards as the reset left it; roundTrip expects the reader to
    // mirror that by dimensioning the saved reversed array only when the list was non-empty.
    if (!reversed.isEmpty())
        gReversedCards = CardArray::of(reversed);
}

// Ten distinct cards, card 0 among them, so a 0 in the middle of a deal is written and read back
// too.
static QList<qint32> celticCards() { return {12, 40, 5, 77, 0, 21, 22, 60, 3, 9}; }

// Something under path that is no regular file: a "folder", a "pipe", or a
// link to an endless "device".
static bool makeNoFile(const QString &kind, const QString &path)
{
    // Any kind other than folder or pipe becomes a symbolic link to /dev/zero, which reads without
    // end.
    if (kind == "folder")
        return QDir().mkpath(path);
    // mkfifo makes a named pipe; opening it for reading waits until a writer appears.
    if (kind == "pipe")
        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    return QFile::link("/dev/zero", path);
}

// What opening a file may change, taken together.
struct Snapshot {
    QString savedName, deck, spread;
    CardArray savedCards, savedReversed, dealt;
    Flag replay, minor, major, reversed, autoReq, manualReq, manualMode;
    // The aggregate initialiser fills fields in declaration order, so this list must match the
    // member order above or values land in the wrong field.
    static Snapshot take()
    {
        return {gSavedSpreadName, gDeckLetter, gSpreadName, gSavedCards, gSavedReversedCards, gDealtCards,
                gReplaySaved, gMinorOnly, gMajorOnly, gAllowReversed, gAutoRequested, gManualRequested,
                gManualMode};
    }
    // Defaulted equality compares every field, so a single changed global makes two snapshots
    // differ.
    bool operator==(const Snapshot &) const = default;
};

class TestReadingFile : public QObject
{
    Q_OBJECT

    // Saves the current reading through the main window's Save button, as
    // when the board has just shown it.
    static void pressSave(FakePlatform &fake, const QString &answer)
    {
        // The queued answer is what the save dialog returns; an empty answer is a cancelled
        // dialog, as cancelledSaveIsSilent relies on.
        fake.fileDialogs->saveAnswers << answer;
        TarotReadingPanel &panel = *form<MDIIstrelle>().reading;
        // The panel is handed the reading built from the globals as they are now, so Save writes
        // exactly what each test has just set up.
        panel.setShownReading(readingfile::currentReading());
        panel.cmdSave->click();
    }

private slots:
    // Each test starts from cleared globals, and cleanup unloads every form so no window or state
    // carries into the next test.
    void init() { ClearReadingState(); }
    void cleanup() { unloadAllFormsForTest(); }

    void workedExampleBytes()
    {
        FakePlatform fake;
        dealAutomatic("Three Cards", {12, 40, 5}, {40});
        const QString path = fake.temp.filePath("example.orv");
        pressSave(fake, path);
        // Deck r and one reversed card, 40, give six lines: spread, deck, the three cards in deal
        // order, then the reversed card; the spare 0 is not written.
        const QByteArray expected = stored({"sThree Cards", "dr", "c12", "c40", "c5", "r40"});
        QCOMPARE(contents(path), expected);
        // The same bytes in hex pin both the scrambling and the CR LF endings without going
        // through the helpers above.
        QCOMPARE(contents(path).toHex(),
                 QByteArray("c8a9bdc7baba7598b6c7b9c80d0a" "b9c70d0a" "b886870d0a" "b889850d0a" "b88a0d0a" "c789850d0a"));
        QVERIFY(fake.messages->shown.isEmpty());
        QCOMPARE(fake.fileDialogs->asked.size(), 1);
        QCOMPARE(fake.fileDialogs->asked[0].title, QString("Zeph Orvelle"));
        QCOMPARE(fake.fileDialogs->asked[0].defaultExt, QString("orv"));
        QVERIFY(fake.fileDialogs->asked[0].filter.contains("*.orv"));
    }

    // The dialogs start in the folder of the last reading opened or saved,
    // else in the documents folder, else at home, never in the folder the
    // program was started from.
    void dialogsStartInTheReadingFolder()
    {
        FakePlatform fake;
        const QString home = fake.temp.filePath("home");
        const QString documents = home + "/Documents";
        const QString readings = fake.temp.filePath("readings");
        const QString elsewhere = fake.temp.filePath("elsewhere");
        for (const QString &folder : {documents, readings, elsewhere})
            QVERIFY(QDir().mkpath(folder));
        // Environment and working directory are recorded so the scope guard can restore them even
        // when a failed check returns early.
        const QByteArray homeBefore = qgetenv("HOME"), configBefore = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", fake.temp.filePath("config").toLocal8Bit());   // no user folders named there
        const QString currentBefore = QDir::currentPath();
        // Starting from / makes a dialog that opened in the working directory show up as a wrong
        // folder.
        QDir::setCurrent("/");
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", homeBefore);
            qputenv("XDG_CONFIG_HOME", configBefore);
            QDir::setCurrent(currentBefore);
        });
        dealAutomatic("Three Cards", {12, 40, 5}, {40});
        // Where the next dialog starts, the user cancelling it.
        const auto startOfNext = [&](bool save) {
            // A save with an empty answer, or an open with nothing queued, is cancelled, and the
            // folder that dialog started in is read from the fake's record; a successful open is
            // reported instead, since it would itself move the folder.
            if (save)
                pressSave(fake, QString());
            else if (OpenReading(nullptr))
                return QStringLiteral("<a reading opened>");
            return fake.fileDialogs->asked.last().initialDir;
        };

        // A reading opened from a folder: both dialogs start there next.
        const QString opened = readings + "/opened.orv";
        // The file is made without a dialog, so the open below is what first points both dialogs
        // at the readings folder.
        QVERIFY(readingfile::write(opened, {"Three Cards", "m", {1, 2, 3}, {}}));
        fake.fileDialogs->openAnswers << opened;
        QVERIFY(OpenReading(nullptr));
        QCOMPARE(startOfNext(true), readings);
        QCOMPARE(startOfNext(false), readings);
        // A cancelled dialog changes nothing; a reading saved elsewhere moves it there.
        pressSave(fake, elsewhere + "/saved.orv");
        QVERIFY(QFile::exists(elsewhere + "/saved.orv"));
        QCOMPARE(startOfNext(false), elsewhere);
        QCOMPARE(startOfNext(true), elsewhere);

        // That folder gone: the documents folder, then home.
        QVERIFY(QDir(elsewhere).removeRecursively());
        QCOMPARE(startOfNext(false), documents);
        QVERIFY(QDir(documents).removeRecursively());
        QCOMPARE(startOfNext(true), home);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("spread");
        QTest::addColumn<QList<qint32>>("cards");
        QTest::addColumn<QList<qint32>>("reversed");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<QString>("deck");
        QTest::addColumn<int>("lineCount");
        // lineCount is the number of CR LF endings: one spread line, one deck line, one per card
        // and one per reversed card. Celtic Cross with two reversed gives 1 + 1 + 10 + 2 = 14, the
        // manual row 13, Two Cards upright 1 + 1 + 2 = 4, and Romany 1 + 1 + 21 + 1 = 24.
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
            // The cards are appended to the reset array one by one, yet the saved cards checked
            // below still end in 0, so the reader adds the spare itself.
            gManualMode = gManualRequested = kTrue;
            gSpreadName = spread;
            gDeckLetter = deck;
            for (qint32 c : cards)
                gDealtCards.append(c);
            for (qint32 c : reversed)
                gReversedCards.append(c);
        } else {
            dealAutomatic(spread, cards, reversed, deck);
            // Automatic and reversed options are switched on so the open below must turn them back
            // off.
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
        // The returned count is the number of cards read, without the spare 0.
        QCOMPARE(int(*count), cards.size());
        QCOMPARE(gSavedSpreadName, spread);
        QCOMPARE(gDeckLetter, deck);
        QCOMPARE(gSavedCards, CardArray::of(cards + QList<qint32>{0}));
        // An empty reversed list must leave the saved reversed array undimensioned, not
        // dimensioned and empty.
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
        // Situation 0 is the plain reset, 1 names a spread and redims the dealt array to 3 with no
        // cards put in, and 2 keeps the cleared state from init. Each must be refused before any
        // dialog is shown.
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
        // One Card with no reversals; the empty answer cancels, which must leave no file and show
        // no message.
        dealAutomatic("One Card", {7}, {});
        pressSave(fake, QString());
        QCOMPARE(fake.fileDialogs->asked.size(), 1);
        QVERIFY(fake.messages->shown.isEmpty());
        QVERIFY(QDir(fake.temp.path()).entryList(QDir::Files).isEmpty());
    }

    // Every name the user types gets ".orv" unless it ends in it, so every
    // file saved opens again; the save dialog is told so, to ask before it
    // replaces that file.
    void savedNameEndsInTheExtension_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no extension") << "mine" << "mine.orv";
        QTest::newRow("a dot in the name") << "Mrs. Jones" << "Mrs. Jones.orv";
        QTest::newRow("another extension") << "notes.txt" << "notes.txt.orv";
        QTest::newRow("upper-case extension") << "reading.ORV" << "reading.ORV.orv";
        QTest::newRow("the letters without a dot") << "readingorv" << "readingorv.orv";
        QTest::newRow("already there") << "kept.orv" << "kept.orv";
    }
    void savedNameEndsInTheExtension()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        FakePlatform fake;
        dealAutomatic("One Card", {7}, {});
        pressSave(fake, fake.temp.filePath(typed));
        QCOMPARE(fake.fileDialogs->asked.size(), 1);
        // The fake dialog only records savedName, so the test calls it on the typed path itself.
        // It must give the saved path: notes.txt becomes notes.txt.orv, and reading.ORV still
        // gains .orv because the match is case-sensitive.
        QVERIFY(fake.fileDialogs->asked[0].savedName);
        QCOMPARE(fake.fileDialogs->asked[0].savedName(fake.temp.filePath(typed)), fake.temp.filePath(saved));
        QCOMPARE(QDir(fake.temp.path()).entryList(QDir::Files), QStringList{saved});
        QCOMPARE(contents(fake.temp.filePath(saved)), stored({"sOne Card", "dr", "c7"}));
        QVERIFY(fake.messages->shown.isEmpty());

        fake.fileDialogs->openAnswers << fake.temp.filePath(saved);
        // Reading the saved file back shows the name it was given opens again; the one card
        // returns followed by the spare 0.
        QCOMPARE(OpenReading(nullptr), std::optional<qint16>(1));
        QCOMPARE(gSavedCards.values(), (QList<qint32>{7, 0}));
        QVERIFY(fake.messages->shown.isEmpty());
    }

    // The dialog asked before replacing the file the save writes: the
    // program asks nothing more.
    void aReplaceTheDialogAllowedIsNotAskedAgain()
    {
        FakePlatform fake;
        const QString path = fake.temp.filePath("Mrs. Jones.orv");
        // An older One Card reading already sits at the name that the typed "Mrs. Jones" will
        // become.
        writeBytes(path, stored({"sOne Card", "dm", "c3"}));
        dealAutomatic("One Card", {7}, {});
        // The answer is the typed name without extension; the program adds .orv and replaces the
        // existing file without a message of its own.
        pressSave(fake, fake.temp.filePath("Mrs. Jones"));
        QVERIFY(fake.messages->shown.isEmpty());
        QCOMPARE(contents(path), stored({"sOne Card", "dr", "c7"}));
        QCOMPARE(QDir(fake.temp.path()).entryList(QDir::Files), QStringList{"Mrs. Jones.orv"});
    }

    // A folder, a pipe or a device under the chosen name stays what it was,
    // and the user is told why nothing was saved.
    void saveNeverReplacesWhatIsNotAFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("why");
        QTest::newRow("folder") << "folder" << "\"r.orv\" is a folder.";
        QTest::newRow("pipe") << "pipe" << "\"r.orv\" is not a regular file.";
        QTest::newRow("device") << "device" << "\"r.orv\" is not a regular file.";
    }
    void saveNeverReplacesWhatIsNotAFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, why);
        FakePlatform fake;
        const QString path = fake.temp.filePath("r.orv");
        QVERIFY(makeNoFile(kind, path));
        // Records what the path is, a link's target included, so the check after the save shows
        // the entry was neither replaced nor followed.
        auto what = [&] {
            const QFileInfo info(path);
            return std::tuple(info.isDir(), info.isFile(), info.isSymLink(), info.symLinkTarget());
        };
        const auto before = what();
        dealAutomatic("One Card", {7}, {});
        pressSave(fake, path);
        QCOMPARE(fake.messages->texts(), QStringList{"The reading could not be saved.\r" + why});
        QCOMPARE(fake.messages->shown[0].icon, platform::Icon::Critical);
        QVERIFY(what() == before);
        // System is included so the pipe and the link to a device are listed too; r.orv must
        // remain the only entry, with no leftover file beside it.
        QCOMPARE(QDir(fake.temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{"r.orv"});
        // The link's target must still be a device, not turned into a regular file.
        QVERIFY(QFileInfo("/dev/zero").exists() && !QFileInfo("/dev/zero").isFile());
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
        // RLIMIT_FSIZE caps the size of any file this process writes; a write past it fails and
        // raises SIGXFSZ, which ends the process unless ignored.
        getrlimit(RLIMIT_FSIZE, &before);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = before;
        small.rlim_cur = 16;
        // A 16-byte cap is far less than the 14-line Celtic Cross reading needs, so the save fails
        // part-way.
        setrlimit(RLIMIT_FSIZE, &small);
        pressSave(fake, path);
        // The limit and handler are restored before any check, since a failing QCOMPARE returns
        // from the test and would leave them in force.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(contents(path), old);
        QCOMPARE(QDir(fake.temp.path()).entryList(QDir::Files), QStringList{"kept.orv"});   // no scraps
        QCOMPARE(fake.messages->shown.size(), 1);
        QVERIFY(fake.messages->shown[0].text.startsWith("The reading could not be saved.\r"));
        QCOMPARE(fake.messages->shown[0].icon, platform::Icon::Critical);

        // A folder that does not exist: told, nothing made.
        pressSave(fake, fake.temp.filePath("no/such/folder/r.orv"));
        // The missing parent folders are not created; the failed save adds a second message.
        QCOMPARE(fake.messages->shown.size(), 2);
        QVERIFY(!QFile::exists(fake.temp.filePath("no")));
    }

    void readerTakesLinesInAnyOrder_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::addColumn<QString>("deck");   // "" = left as it was ("r")
        // Every row describes one reading, Three Cards with cards 1, 2, 3 and card 2 reversed; the
        // deck column is what gDeckLetter must hold afterwards, starting from r.
        QTest::newRow("writer's order") << QStringList{"sThree Cards", "dm", "c1", "c2", "c3", "r2"} << QByteArray("\r\n") << "m";
        QTest::newRow("cards first") << QStringList{"c1", "r2", "c2", "dm", "c3", "sThree Cards"} << QByteArray("\r\n") << "m";
        // Tags are case-sensitive, so S, Cx and R9 are skipped like xnote and the empty line.
        QTest::newRow("unknown tags and empty lines")
            << QStringList{"xnote", "", "sThree Cards", "S", "c1", "Cx", "c2", "R9", "c3", "r2", "dm"} << QByteArray("\r\n") << "m";
        // The later s line replaces One Card; the cards only have to fit the spread named last.
        QTest::newRow("last s wins") << QStringList{"sOne Card", "c1", "c2", "c3", "r2", "sThree Cards"} << QByteArray("\r\n") << "";
        // Bare LF endings are read too; with no d line the deck stays r.
        QTest::newRow("line feeds only") << QStringList{"sThree Cards", "c1", "c2", "c3", "r2"} << QByteArray("\n") << "";
        // dx and d../r are not taken as decks, so r stays; in the last row dR is refused and the
        // earlier dm stands.
        QTest::newRow("bad deck letter counts as none") << QStringList{"sThree Cards", "dx", "c1", "c2", "c3", "r2"} << QByteArray("\r\n") << "";
        QTest::newRow("deck with a path in it") << QStringList{"sThree Cards", "d../r", "c1", "c2", "c3", "r2"} << QByteArray("\r\n") << "";
        QTest::newRow("last good deck wins") << QStringList{"dm", "sThree Cards", "dR", "c1", "c2", "c3", "r2"} << QByteArray("\r\n") << "m";
        // The largest file read: far more than any reading needs.
        const QStringList padded = cp1252::decode(paddedTo(readingfile::kMaxFileBytes)).split("\r\n", Qt::SkipEmptyParts);
        // The padded bytes are decoded as cp1252, split and unscrambled back into plain lines, so
        // stored() rebuilds a file of exactly kMaxFileBytes bytes.
        QStringList plain;
        for (const QString &line : padded)
            plain << UnscrambleText(line);
        QTest::newRow("as large as a file may be") << plain << QByteArray("\r\n") << "m";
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
        // Every row fits the size limit; the padded one sits exactly on it.
        QVERIFY(QFileInfo(path).size() <= readingfile::kMaxFileBytes);
        fake.fileDialogs->openAnswers << path;
        // 3 is the card count, without the spare 0 that ends gSavedCards.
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
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<int>("card");
        QTest::newRow("plain") << "12" << true << 12;
        QTest::newRow("blanks around") << " 7 " << true << 7;
        // cardNumber parses a number, not just digits: blanks are trimmed, a fraction rounds with
        // ties to the even neighbour, and a sign is kept, so -3 is a number here and the card
        // range is checked elsewhere. A value too big for qint32 counts as no number.
        QTest::newRow("half rounds to even, down") << "12.5" << true << 12;
        QTest::newRow("half rounds to even, up") << "13.5" << true << 14;
        QTest::newRow("negative") << "-3" << true << -3;
        QTest::newRow("not a number") << "abc" << false << 0;
        QTest::newRow("digits and letters") << "1x" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("too big") << "99999999999" << false << 0;
    }
    void cardValues()
    {
        QFETCH(QString, value);
        QFETCH(bool, isNumber);
        QFETCH(int, card);
        const std::optional<qint32> n = readingfile::cardNumber(value);
        QCOMPARE(n.has_value(), isNumber);
        if (isNumber)
            QCOMPARE(*n, card);
    }

    void refusedFilesChangeNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // good is a valid Three Cards file with no reversed line, so each row breaks a single
        // rule.
        const QStringList good{"sThree Cards", "dm", "c1", "c2", "c3"};
        auto withLines = [&](const QStringList &more) { return stored(good + more); };
        // Only a lower-case .orv ending is accepted.
        QTest::newRow("upper-case extension") << "r.ORV" << stored(good);
        QTest::newRow("other extension") << "r.txt" << stored(good);
        QTest::newRow("no spread line") << "r.orv" << stored({"dm", "c1", "c2", "c3"});
        // Spread names match case-sensitively, so "three cards" is unknown.
        QTest::newRow("unknown spread") << "r.orv" << stored({"sthree cards", "dm", "c1", "c2", "c3"});
        QTest::newRow("too few cards") << "r.orv" << stored({"sThree Cards", "dm", "c1", "c2"});
        QTest::newRow("too many cards") << "r.orv" << withLines({"c4"});
        // Cards must lie in 0..77, each appear once, and number exactly as many as the spread
        // holds.
        QTest::newRow("card 78") << "r.orv" << stored({"sThree Cards", "dm", "c1", "c78", "c3"});
        QTest::newRow("card -1") << "r.orv" << stored({"sThree Cards", "dm", "c1", "c-1", "c3"});
        QTest::newRow("repeated card") << "r.orv" << stored({"sThree Cards", "dm", "c1", "c2", "c1"});
        QTest::newRow("card value that is no number") << "r.orv" << stored({"sThree Cards", "dr", "c5", "cfive", "c7"});
        QTest::newRow("two values that are no number") << "r.orv" << stored({"sThree Cards", "dm", "c1", "cx", "cy"});
        // A reversed line must name, as a number, a dealt card, and only once; r0 is refused
        // because card 0 was not dealt here.
        QTest::newRow("reversed value that is no number") << "r.orv" << withLines({"rtwo"});
        QTest::newRow("empty reversed value") << "r.orv" << withLines({"r"});
        QTest::newRow("reversed card 78") << "r.orv" << withLines({"r78"});
        QTest::newRow("reversed card not dealt") << "r.orv" << withLines({"r0"});
        QTest::newRow("reversed card twice") << "r.orv" << withLines({"r2", "r2"});
        // Bytes that scrambling never writes: unscrambled they would vanish
        // and join what lies around them ("c1/2" would read as "c12").
        QTest::newRow("plain slash in a card line")
            << "r.orv" << stored({"sThree Cards", "dm", "c3", "c4"}) + scrambled("c1") + "/" + scrambled("2") + "\r\n";
        QTest::newRow("nul in the spread line")
            << "r.orv" << scrambled("sThree") + QByteArray(1, '\0') + scrambled(" Cards") + "\r\n" + stored({"dm", "c1", "c2", "c3"});
        QTest::newRow("plain blank in a line of another tag")
            << "r.orv" << stored(good) + scrambled("xa") + " " + scrambled("b") + "\r\n";
        // One byte over kMaxFileBytes is refused, although the same lines one byte shorter are
        // read.
        QTest::newRow("larger than any file may be") << "r.orv" << paddedTo(readingfile::kMaxFileBytes + 1);
        QTest::newRow("two megabytes") << "r.orv" << paddedTo(2 * 1024 * 1024);
        // An empty file has no spread line.
        QTest::newRow("empty file") << "r.orv" << QByteArray();
    }
    void refusedFilesChangeNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        FakePlatform fake;
        // An earlier reading and an earlier open of the same run.
        dealAutomatic("Celtic Cross", celticCards(), {60});
        gAllowReversed = gAutoRequested = kTrue;
        gSavedSpreadName = "One Card";
        gSavedCards = CardArray::of({9, 0});
        // The snapshot holds both the earlier deal and the earlier open, so any global a refused
        // open touched would show.
        const Snapshot before = Snapshot::take();
        const QString path = fake.temp.filePath(name);
        writeBytes(path, bytes);
        fake.fileDialogs->openAnswers << path;
        QCOMPARE(OpenReading(nullptr), std::nullopt);
        QCOMPARE(fake.messages->texts(), QStringList{"Please Check The File."});
        QCOMPARE(fake.messages->shown[0].icon, platform::Icon::Critical);
        QVERIFY(Snapshot::take() == before);
    }

    // Only a regular file is read: a pipe might wait for ever and a device
    // never end.
    void openRefusesWhatIsNotAFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("endless device") << "device";
    }
    void openRefusesWhatIsNotAFile()
    {
        QFETCH(QString, kind);
        FakePlatform fake;
        const QString path = fake.temp.filePath("r.orv");
        QVERIFY(makeNoFile(kind, path));
        const Snapshot before = Snapshot::take();
        fake.fileDialogs->openAnswers << path;
        // A pipe with no writer or the endless /dev/zero would stall the test here if the reader
        // opened it.
        QCOMPARE(OpenReading(nullptr), std::nullopt);
        QCOMPARE(fake.messages->texts(), QStringList{"Please Check The File."});
        QVERIFY(Snapshot::take() == before);
    }

    // A file naming no deck, opened before any deck was chosen in this run,
    // shows the first deck's faces and saves again.
    void fileWithoutDeckReplaysInTheFirstDeck()
    {
        FakePlatform fake;
        QVERIFY(gDeckLetter.isEmpty());   // a fresh run
        const QString path = fake.temp.filePath("nodeck.orv");
        writeBytes(path, stored({"sThree Cards", "c12", "c40", "c5", "r40"}));
        fake.fileDialogs->openAnswers << path;
        // Opening through the front form's button also shows the reading on the board, so its
        // pictures can be checked.
        form<frmVelquenTarotFront>().cmdOpen->click();
        QVERIFY(fake.messages->shown.isEmpty());
        // No deck had been chosen and the file names none, so r is taken.
        QCOMPARE(gDeckLetter, QString("r"));
        const frmVelquenAuto &board = form<frmVelquenAuto>();
        // Comparing with the card back catches a board that still shows backs.
        const QImage back = frmVelquenAuto::cardBack().toImage().convertToFormat(QImage::Format_RGB32);
        const QList<qint32> cards{12, 40, 5};
        for (int i = 0; i < cards.size(); ++i) {
            QImage face(CardCatalogue::faceFile(fake.app->folder, "r", cards[i]));
            QVERIFY(!face.isNull());
            // Card 40, second in the deal, is reversed, so it must appear turned a half turn,
            // which mirrored(true, true) gives.
            if (i == 1)
                face = face.mirrored(true, true);   // lies reversed
            const QImage shown = board.p[i]->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
            QVERIFY(shown != back);
            QCOMPARE(shown, face.convertToFormat(QImage::Format_RGB32));
        }

        const QString again = fake.temp.filePath("again.orv");
        // Saving again writes a d line with r, the deck chosen on open, although the opened file
        // named none.
        fake.fileDialogs->saveAnswers << again;
        form<MDIIstrelle>().reading->cmdSave->click();
        QVERIFY(fake.messages->shown.isEmpty());
        QCOMPARE(contents(again), stored({"sThree Cards", "dr", "c12", "c40", "c5", "r40"}));
    }

    // A deck chosen earlier in the run stays for a file that names none.
    void fileWithoutDeckKeepsTheDeckChosen()
    {
        FakePlatform fake;
        gDeckLetter = "m";
        const QString path = fake.temp.filePath("nodeck.orv");
        writeBytes(path, stored({"sOne Card", "c12"}));
        fake.fileDialogs->openAnswers << path;
        QCOMPARE(OpenReading(nullptr), std::optional<qint16>(1));
        QCOMPARE(gDeckLetter, QString("m"));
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
        // Opening is looser than saving: it accepts readingorv, which savedName would have
        // extended.
        writeBytes(bare, stored({"sOne Card", "c4"}));
        fake.fileDialogs->openAnswers << bare;
        QCOMPARE(OpenReading(nullptr), std::optional<qint16>(1));

        // A file that is not there: told, nothing changed.
        const Snapshot afterBare = Snapshot::take();
        // afterBare is taken after the successful open, so the failed open is compared with that
        // state.
        fake.fileDialogs->openAnswers << fake.temp.filePath("gone.orv");
        QCOMPARE(OpenReading(nullptr), std::nullopt);
        QCOMPARE(fake.messages->texts(), QStringList{"Please Check The File."});
        QVERIFY(Snapshot::take() == afterBare);
    }

    void reportText()
    {
        const QString line = "Report Generated By " + webpages::kSite;
        QCOMPARE(printedreport::reportLine(), line);
        // The text is framed by the report line with a blank line on each side, all in CR LF; an
        // empty text leaves three empty lines between the two report lines.
        QCOMPARE(printedreport::reportText("Header\r\nCard"), line + "\r\n\r\nHeader\r\nCard\r\n\r\n" + line);
        QCOMPARE(printedreport::reportText(QString()), line + "\r\n\r\n\r\n\r\n" + line);
    }

    void printReport()
    {
        FakePlatform fake;
        MDIIstrelle &m = form<MDIIstrelle>();
        // A bold heading and a plain line let the test see both that the print drops bold and that
        // the panel keeps it.
        m.reading->rtbDisp1->clear();
        QTextCursor c(m.reading->rtbDisp1->document());
        QTextCharFormat boldFormat;
        boldFormat.setFontWeight(QFont::Bold);
        c.insertText("Spread Type - One Card", boldFormat);
        c.insertText("\nThe Fool", QTextCharFormat());
        const QString panelHtml = m.reading->rtbDisp1->toHtml();
        const QString line = printedreport::reportLine();
        // The expected print uses LF where reportText uses CR LF.
        const QString expected = line + "\n\nSpread Type - One Card\nThe Fool\n\n" + line;

        m.reading->cmdPrint->click();
        // Printing twice shows the first print leaves nothing that changes the second: the same
        // text, and a non-empty PDF, each time.
        m.reading->cmdPrint->click();
        QCOMPARE(fake.printer->printedTexts, (QStringList{expected, expected}));
        QCOMPARE(fake.printer->pdfFiles.size(), 2);
        QVERIFY(QFileInfo(fake.printer->pdfFiles[0]).size() > 0);
        // The panel's HTML, bold included, must be unchanged; the report goes into rtb1, which
        // stays hidden.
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
        // \r joins the two parts of the message, as in the failed-save messages.
        QCOMPARE(fake.messages->shown[0].text, QString("The reading could not be printed.\rNo printer is available."));
    }
};

QTEST_MAIN(TestReadingFile)
#include "tst_readingfile.moc"
