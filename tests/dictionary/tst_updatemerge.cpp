// The dictionary update from File > Update: rows of an update file whose
// Link the dictionary lacks are added with the "astro" marker; wrong and
// empty files are refused; the progress dialog closes itself.
#include "DictionaryFixture.h"
#include "FakePlatform.h"
#include "FifoWatchdog.h"
#include "PathEntry.h"
#include "dictionary/SearchPanel.h"
#include "dictionary/UpdateMerge.h"
#include "dictionary/frmIstrelleMain.h"
#include "dictionary/frmIstrellePB.h"
#include "shell/MDIIstrelle.h"
#include "shell/ModeFlags.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStringEncoder>
#include <QUrl>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// How many descriptors this process has open, and how many of them are
// open on the file `file`.
struct OpenDescriptors {
    // Counts every entry under /proc/self/fd whose target could be stat'ed, whatever file it is
    // open on.
    int all = 0;
    // Matched by device and inode rather than by path, so a descriptor opened through a link or
    // another name still counts as one on the file.
    int onFile = 0;
};
// Walks the process's descriptor table in /proc/self/fd and stats each entry; stat follows the
// entry's link to the open file, so the identity compared is that of the file, not of the link.
// The merge test calls it before, during (from the hook) and after a merge to show the update is
// held exactly once during it and by nothing afterwards.
static OpenDescriptors openDescriptors(const struct stat &file)
{
    OpenDescriptors open;
    // System is given so that every descriptor entry, including links whose target does not
    // resolve as a plain file, is listed; the dot entries are skipped.
    QDirIterator it(QStringLiteral("/proc/self/fd"), QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        struct stat info;
        if (::stat(QFile::encodeName(it.next()).constData(), &info) != 0)
            continue;   // the iterator's own, gone
        // Only entries that stat could resolve are counted, so the before and after totals are
        // compared on the same terms.
        ++open.all;
        if (info.st_dev == file.st_dev && info.st_ino == file.st_ino)
            ++open.onFile;
    }
    // A process with no descriptor on `file` gives onFile 0; the total is still the number of live
    // entries seen.
    return open;
}

// Leaves an update in WAL mode with its last row in its log alone, as a
// writer killed before the log was copied into the file leaves it.
static void leaveRowsInTheLog(const QString &path, const QString &table)
{
    // The database and its log are copied aside while the connection is still open, because
    // closing the last connection lets SQLite copy the log back into the file and remove it.
    const QString copy = path + ".copy";
    {
        // A named connection keeps this fixture apart from any default connection; it is removed
        // only after the block ends, once no QSqlDatabase handle to it is alive.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture-log");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // From here on each write goes to the file's -wal log instead of the database file itself.
        QVERIFY(q.exec("PRAGMA journal_mode = WAL"));
        // With automatic checkpoints off, SQLite never moves the inserted row into the main file
        // on its own, so the row exists only in the log.
        QVERIFY(q.exec("PRAGMA wal_autocheckpoint = 0"));
        // The logged row carries the "astro" marker and a link under dictionary/<table>/, so it
        // would pass the merge's row checks if the log were read.
        QVERIFY(q.exec("INSERT INTO " + table + " (Key, Link, Names) VALUES ('Logged', 'dictionary/" + table
                       + "/logged.html', 'astro')"));
        // Copied before close: the copies hold the database without the row and a log that still
        // holds it.
        QVERIFY(QFile::copy(path, copy) && QFile::copy(path + "-wal", copy + "-wal"));
        // The query is finished before closing, so no statement keeps the connection busy.
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase("fixture-log");
    // The copies take the original names, giving a file whose newest row lives only in path-wal.
    QVERIFY(QFile::remove(path) && QFile::rename(copy, path) && QFile::rename(copy + "-wal", path + "-wal"));
    // A non-empty log proves the row was not folded back into the file by the close.
    QVERIFY(QFileInfo(path + "-wal").size() > 0);
}

// A row of an update as the file holds it: its Key and Link as bytes.
struct RawRow {
    // Raw bytes rather than a QString, so a row can hold sequences that are no valid text of the
    // file's encoding.
    QByteArray key;
    QByteArray link;
};

// Each test builds dictionaries and page files in the fake platform's temporary folder, sets the
// mode flags, queues an answer for the file dialog, triggers Update and then checks the messages
// shown, the forms loaded and the rows read back.
class TestUpdateMerge : public QObject
{
    Q_OBJECT

    static QStringList rowsOf(const QList<FixtureRow> &rows)
    {
        // Formats rows as Key|Link|Names, the shape the comparisons against readDictionary expect;
        // {"Aura", "dictionary/psychic/aura.html", ""} becomes
        // "Aura|dictionary/psychic/aura.html|".
        QStringList out;
        for (const FixtureRow &r : rows)
            out << r.key + '|' + r.link + '|' + r.names;
        return out;
    }

private slots:
    // Run after every test function and data row, so dictionaries and forms of one case do not
    // leak into the next.
    void cleanup() { resetDictionariesForTest(); }

    void merge_data()
    {
        QTest::addColumn<int>("mode");   // 0 psychic, 2 tarot, -1 none
        QTest::addColumn<QList<FixtureRow>>("update");
        // The update table's columns; the single value "psychic" is a marker handled in merge,
        // which then writes a psychic table while the tarot dictionary is chosen.
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("notInstalled");   // links whose page is not in the program folder
        // The one message expected; a completed merge may carry a left-out note after a carriage
        // return.
        QTest::addColumn<QString>("message");
        // Rows expected after the dictionary's own, in Key|Link|Names form and in the update's
        // order.
        QTest::addColumn<QStringList>("added");
        const QStringList dictColumns{"Key", "Link", "Names"};
        const QString psychic = "dictionary/psychic/";
        // "Aura Again" reuses aura.html, which the dictionary already has, and is skipped; "Seer's
        // Stone" with AURA.HTML is added, so links are compared case-sensitively.
        QTest::newRow("new links added, known links skipped")
            << 0
            << QList<FixtureRow>{{"Aura Again", psychic + "aura.html", "astro"}, {"Omen", psychic + "omen.html", "astro"},
                                 {"Seer's Stone", psychic + "AURA.HTML", "astro"}}
            << dictColumns << QStringList{} << dictionary::kUpdated
            << QStringList{"Omen|" + psychic + "omen.html|astro", "Seer's Stone|" + psychic + "AURA.HTML|astro"};
        // The second row with the same link is dropped without counting as left out: the message
        // has no note and the first row's key wins.
        QTest::newRow("a link twice is added once")
            << 2
            << QList<FixtureRow>{{"Cups", "dictionary/tarot/cups.html", "astro"}, {"Cups 2", "dictionary/tarot/cups.html", "astro"}}
            << dictColumns << QStringList{} << dictionary::kUpdated << QStringList{"Cups|dictionary/tarot/cups.html|astro"};
        // The first row's key holds a control character, so it is left out (note of 1); the link
        // then comes from the next row, "Omen", and the third row's duplicate link is skipped.
        QTest::newRow("a link left out once is taken from its next row")
            << 0
            << QList<FixtureRow>{{"Omen\x07", psychic + "omen.html", "astro"}, {"Omen", psychic + "omen.html", "astro"},
                                 {"Omen Again", psychic + "omen.html", "astro"}}
            << dictColumns << QStringList{} << dictionary::kUpdated + '\r' + dictionary::leftOutNote(1)
            << QStringList{"Omen|" + psychic + "omen.html|astro"};
        // The only row's link is already known: nothing is added, yet the merge still reports
        // kUpdated and shows its progress dialog.
        QTest::newRow("nothing new still completes")
            << 0 << QList<FixtureRow>{{"Aura", psychic + "aura.html", "astro"}} << dictColumns << QStringList{}
            << dictionary::kUpdated << QStringList{};
        // An empty marker on the very first row refuses the whole file.
        QTest::newRow("first row unmarked: wrong file")
            << 0 << QList<FixtureRow>{{"Omen", psychic + "omen.html", ""}, {"Runes", psychic + "runes.html", "astro"}}
            << dictColumns << QStringList{} << dictionary::kWrongFile << QStringList{};
        // "Astro" with a capital counts as unmarked, so the marker is matched case-sensitively,
        // and the two good rows before it are not kept either.
        QTest::newRow("third row unmarked: nothing added, not even the first two")
            << 0
            << QList<FixtureRow>{{"Omen", psychic + "omen.html", "astro"}, {"Runes", psychic + "runes.html", "astro"},
                                 {"Trance", psychic + "trance.html", "Astro"}}
            << dictColumns << QStringList{} << dictionary::kWrongFile << QStringList{};
        // A NULL marker is refused just as an empty one is.
        QTest::newRow("a NULL marker: wrong file")
            << 0 << QList<FixtureRow>{{"Omen", psychic + "omen.html", "astro"}, {"Runes", psychic + "runes.html", QString()}}
            << dictColumns << QStringList{} << dictionary::kWrongFile << QStringList{};
        // Ten rows: a null key, a blank one, one of 1 << 20 = 1,048,576 characters and five with
        // control or invisible characters make eight left out; "Omen" and the accented "Séance
        // Table" are kept.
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
        // Eleven rows, ten left out: scripts, file URLs, climbing paths, web links, a missing
        // link, a hidden file, a trailing newline and a non-ASCII letter, plus nowhere.html, which
        // looks right but whose page is removed through notInstalled; only "Runes" stays.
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
        // Without a Names column the rows are taken as marked and stored with "astro" as their
        // Names.
        QTest::newRow("no marker column: every row counts as marked")
            << 0 << QList<FixtureRow>{{"Omen", psychic + "omen.html", ""}} << QStringList{"Key", "Link"} << QStringList{}
            << dictionary::kUpdated << QStringList{"Omen|" + psychic + "omen.html|astro"};
        // Without a Link column the file is refused as wrong, not as empty.
        QTest::newRow("no Link column: wrong file")
            << 0 << QList<FixtureRow>{{"Omen", "", "astro"}} << QStringList{"Key", "Names"} << QStringList{}
            << dictionary::kWrongFile << QStringList{};
        // An update with no rows is reported as nothing to update, not as updated.
        QTest::newRow("no rows") << 0 << QList<FixtureRow>{} << dictColumns << QStringList{}
                                 << dictionary::kNothingToUpdate << QStringList{};
        // Tarot is chosen but the update only holds a psychic table, so there is nothing for the
        // tarot dictionary.
        QTest::newRow("the other dictionary's table")
            << 2 << QList<FixtureRow>{{"Omen", psychic + "omen.html", "astro"}} << QStringList{"psychic"} << QStringList{}
            << dictionary::kNothingToUpdate << QStringList{};
        // Mode -1 clears both flags, so no dictionary is the target.
        QTest::newRow("no dictionary chosen")
            << -1 << QList<FixtureRow>{{"Omen", psychic + "omen.html", "astro"}} << dictColumns << QStringList{}
            << dictionary::kNothingToUpdate << QStringList{};
    }
    // Builds both dictionaries, installs the pages of every link, writes the update, runs Update
    // and checks the message, the forms, the target dictionary's rows and that the first added
    // term opens its page.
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
        // The dictionary's own rows have empty Names, so they are told apart from added rows by
        // the missing marker.
        const QList<FixtureRow> psychic{{"Aura", "dictionary/psychic/aura.html", ""},
                                        {"Clairvoyance", "dictionary/psychic/clair.html", ""}};
        const QList<FixtureRow> tarot{{"Ace", "dictionary/tarot/ace.html", ""}};
        makeDictionary(folder, "psychic.dll", "psychic", psychic);
        makeDictionary(folder, "tarot.dll", "tarot", tarot);
        // Every link of the dictionaries and of the update gets its page file, so a link fails the
        // installed check only when removed just below.
        installPages(folder, psychic + tarot + update);
        for (const QString &link : notInstalled)
            QVERIFY(QFile::remove(folder + '/' + link));
        QDir(folder).mkpath("updates");
        QString updateFile;
        // The "psychic" marker row writes the update with its default columns into a psychic
        // table.
        if (columns == QStringList{"psychic"})
            updateFile = makeDictionary(folder + "/updates", "update.dll", "psychic", update);
        else
            updateFile = makeDictionary(folder + "/updates", "update.dll", mode == 2 ? "tarot" : "psychic",
                                        update, columns);
        fake.app->folder = folder;
        // -1 marks the chosen dictionary: mode 0 sets gIstrelleMode, mode 2 sets gKorvanthMode,
        // mode -1 leaves both at 0.
        gIstrelleMode = mode == 0 ? -1 : 0;
        gKorvanthMode = mode == 2 ? -1 : 0;

        MDIIstrelle &m = form<MDIIstrelle>();
        // Taken before the merge, to show afterwards that the list was not refilled.
        const QStringList listedBefore = m.picLeft->listedKeys();
        // Queued before the trigger, because the fake file dialog hands out this answer when the
        // update asks.
        fake.fileDialogs->openAnswers << updateFile;
        m.mnuUpdate->trigger();

        // Exactly one message, even for files refused outright.
        QCOMPARE(fake.messages->texts(), QStringList{message});
        // Every outcome in this table uses the Information icon.
        QCOMPARE(fake.messages->shown.first().icon, platform::Icon::Information);
        // A note after kUpdated still counts as a completed merge.
        const bool completed = message.startsWith(dictionary::kUpdated);
        // The progress form is loaded only when the merge completes, and only that one form is
        // shown as modal.
        QCOMPARE(isLoaded<frmIstrellePB>(), completed);
        // The other progress form is never loaded, whichever dictionary is chosen.
        QVERIFY(!isLoaded<frmKorvanthPB>());
        if (completed)
            QCOMPARE(fake.app->modals, (QList<QWidget *>{&form<frmIstrellePB>()}));
        // The list is only repainted; the new terms come at its next fill.
        QCOMPARE(m.picLeft->listedKeys(), listedBefore);
        const QString target = mode == 2 ? "tarot" : "psychic";
        // The target dictionary keeps its own rows first and gains exactly the added rows, in the
        // update's order.
        QCOMPARE(readDictionary(folder + '/' + target + ".dll", target),
                 rowsOf(mode == 2 ? tarot : psychic) + added);
        // A term added opens its page.
        if (!added.isEmpty()) {
            // The key is the text before the first '|' of the first added row.
            m.picLeft->txtKey->setText(added.first().section('|', 0, 0));
            m.picLeft->cmdDisplay->click();
            QCOMPARE(form<frmIstrelleMain>().WB->LocationURL(),
                     QUrl::fromLocalFile(folder + '/' + added.first().section('|', 1, 1)).toString());
            // The page bears the name of the first row that brought its link.
            const QString link = added.first().section('|', 1, 1);
            // find_if takes the earliest update row with that link, even one left out; in "a link
            // left out once" that is the row keyed "Omen\x07", not "Omen".
            const auto namer = std::find_if(update.cbegin(), update.cend(),
                                            [&](const FixtureRow &r) { return r.link == link; });
            QCOMPARE(form<frmIstrelleMain>().WB->title(), namer->key);
        }
    }

    // A column named as the row's id takes that name over in SQL.  The
    // rows are added in the update's order, and the one left out stays out,
    // whatever that column holds.
    void columnNamedAsTheRowIdIsNotTheRow_data()
    {
        // The extra column's name, one of SQLite's names for a row's id, upper case included.
        QTest::addColumn<QString>("column");
        QTest::newRow("rowid") << "rowid";
        QTest::newRow("oid") << "oid";
        QTest::newRow("_rowid_") << "_rowid_";
        QTest::newRow("ROWID") << "ROWID";
    }
    void columnNamedAsTheRowIdIsNotTheRow()
    {
        QFETCH(QString, column);
        FakePlatform fake;
        const QString folder = fake.temp.path();
        // One existing row, with empty Names.
        const QList<FixtureRow> dictionary{{"Aura", "dictionary/psychic/aura.html", ""}};
        makeDictionary(folder, "psychic.dll", "psychic", dictionary);
        // The middle row is left out, both for its key with a direction override and for its
        // climbing link.
        const QList<FixtureRow> update{{"Omen", "dictionary/psychic/omen.html", "astro"},
                                       {QString::fromUtf8("Tarot\u202Eeht"), "../../../../etc/passwd", "astro"},
                                       {"Runes", "dictionary/psychic/runes.html", "astro"}};
        // Out of the rows' order, and no whole number on the row left out.
        const QVariantList ids{3, 1.5, 1};
        installPages(folder, dictionary + update);
        QDir(folder).mkpath("updates");
        QList<std::pair<QString, QVariantList>> sql{
            {"CREATE TABLE psychic (Key TEXT, Link TEXT, Names TEXT, " + column + ")", {}}};
        for (int i = 0; i < update.size(); ++i)
            sql.append({"INSERT INTO psychic VALUES (?, ?, ?, ?)", {update[i].key, update[i].link, update[i].names, ids[i]}});
        const QString file = writeDatabase(folder + "/updates/update.dll", "UTF-8", sql);
        fake.app->folder = folder;
        gIstrelleMode = -1;
        fake.fileDialogs->openAnswers << file;
        form<MDIIstrelle>().mnuUpdate->trigger();
        // One row left out, whatever the id column holds for it.
        QCOMPARE(fake.messages->texts(), QStringList{dictionary::kUpdated + '\r' + dictionary::leftOutNote(1)});
        // Aura keeps its empty Names; Omen and Runes follow in the update's order.
        QCOMPARE(readDictionary(folder + "/psychic.dll", "psychic"),
                 (QStringList{"Aura|dictionary/psychic/aura.html|", "Omen|dictionary/psychic/omen.html|astro",
                              "Runes|dictionary/psychic/runes.html|astro"}));
    }

    // Bytes that are no text of the files' encoding leave their row out;
    // a row kept is stored with the very bytes it came with.
    void bytesThatAreNoTextAreLeftOut_data()
    {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QList<RawRow>>("update");
        // How many rows the merge must report as left out.
        QTest::addColumn<int>("leftOut");
        QTest::addColumn<QList<int>>("added");   // the rows of the update added, by index
        // Links are built as Latin-1 bytes, e.g. link(6) is "dictionary/psychic/page-6.html".
        const auto link = [](int i) { return QStringLiteral("dictionary/psychic/page-%1.html").arg(i).toLatin1(); };
        // Nine UTF-8 rows; seven carry invalid bytes in the key or, for row 7, in the link, so
        // only rows 6 and 8 are added.
        QTest::newRow("UTF-8")
            << "UTF-8"
            << QList<RawRow>{{"Om\xC0\x8A" "en", link(0)},               // an overlong line feed
                             {"\xED\xA0\x80" "Aura", link(1)},            // half a surrogate pair
                             {"Star \xF4\x90\x80\x80", link(2)},          // beyond U+10FFFF
                             {"Cut \xE2\x82", link(3)},                   // a sequence cut short
                             {"\x80Stray", link(4)},                      // a continuation byte alone
                             {"Bad \xFF", link(5)},                       // a byte UTF-8 never uses
                             {"S\xC3\xA9" "ance", link(6)},
                             {"Dot", "dictionary/psychic/page-7\xC0\xAE" "html"},   // an overlong full stop
                             {"Joker \xF0\x9F\x83\x8F", link(8)}}
            << 7 << QList<int>{6, 8};
        // Encodes text as UTF-16 little-endian, the order of the "UTF-16le" databases written
        // below.
        const auto utf16 = [](const QString &text) -> QByteArray { return QStringEncoder(QStringConverter::Utf16LE).encode(text); };
        // Three UTF-16 rows; the first and last hold a lone surrogate half, so two are left out
        // and only row 1 is added.
        QTest::newRow("UTF-16")
            << "UTF-16le"
            << QList<RawRow>{{utf16("Om") + QByteArray("\x00\xD8", 2) + utf16("en"), utf16(link(0))},   // a high half alone
                             {utf16(QString::fromUtf8("Séance")), utf16(link(1))},
                             {QByteArray("\x00\xDC", 2) + utf16("Aura"), utf16(link(2))}}                 // a low half alone
            << 2 << QList<int>{1};
    }
    void bytesThatAreNoTextAreLeftOut()
    {
        QFETCH(QString, encoding);
        QFETCH(QList<RawRow>, update);
        QFETCH(int, leftOut);
        QFETCH(QList<int>, added);
        FakePlatform fake;
        const QString folder = fake.temp.path();
        const QString table = "CREATE TABLE psychic (Key TEXT, Link TEXT, Names TEXT)";
        // The dictionary is written in the same encoding as the update, with one row.
        const QString dictionary = writeDatabase(folder + "/psychic.dll", encoding,
                                                 {{table, {}}, {"INSERT INTO psychic VALUES ('Aura', 'dictionary/psychic/aura.html', '')", {}}});
        // Upper-case hex, the form SQLite's hex() returns, so stored bytes can be compared with
        // the bytes given.
        const auto hex = [](const QByteArray &bytes) { return QString::fromLatin1(bytes.toHex().toUpper()); };
        QList<std::pair<QString, QVariantList>> sql{{table, {}}};
        QList<FixtureRow> pages;
        for (int i = 0; i < update.size(); ++i) {
            // Written as blob literals, which SQLite casts to text of the file's encoding byte for byte.
            sql.append({QStringLiteral("INSERT INTO psychic VALUES (CAST(X'%1' AS TEXT), CAST(X'%2' AS TEXT), 'astro')")
                            .arg(hex(update[i].key), hex(update[i].link)),
                        {}});
            // A page named "Page" is installed for every index, even for rows expected to be left
            // out, so their exclusion is due to their bytes alone.
            pages << FixtureRow{"Page", QStringLiteral("dictionary/psychic/page-%1.html").arg(i), "astro"};
        }
        installPages(folder, pages);
        QDir(folder).mkpath("updates");
        const QString file = writeDatabase(folder + "/updates/update.dll", encoding, sql);
        fake.app->folder = folder;
        gIstrelleMode = -1;
        fake.fileDialogs->openAnswers << file;
        form<MDIIstrelle>().mnuUpdate->trigger();
        QCOMPARE(fake.messages->texts(), QStringList{dictionary::kUpdated + '\r' + dictionary::leftOutNote(leftOut)});
        // The existing row in hex: 41757261 in UTF-8, 4100750072006100 in UTF-16LE.
        QStringList expected{hex(encoding == "UTF-8" ? QByteArray("Aura") : QStringEncoder(QStringConverter::Utf16LE).encode(u"Aura"))
                             + "|dictionary/psychic/aura.html|"};
        // Each kept row must keep its key's exact bytes; its link is the clean page-N link.
        for (int i : added)
            expected << hex(update[i].key) + '|' + pages[i].link + "|astro";
        // Reading hex(Key) in place of Key makes the comparison byte for byte rather than through
        // decoded text.
        QCOMPARE(readDictionary(dictionary, "psychic", "hex(Key)"), expected);
    }

    // Only a regular file, its links followed, is read as an update; a FIFO
    // or a folder is never opened in a way that waits, and stays as it was.
    void onlyARegularFileIsAnUpdate_data()
    {
        // Relative paths are joined to the program folder; a path starting with '/' is used as it
        // stands.
        QTest::addColumn<QString>("path");   // in the program folder, or from the root
        QTest::addColumn<QString>("message");
        QTest::newRow("a FIFO") << "updates/pipe.dll" << dictionary::kNothingToUpdate;
        QTest::newRow("a link to a FIFO") << "updates/to-pipe.dll" << dictionary::kNothingToUpdate;
        QTest::newRow("a folder") << "updates/folder.dll" << dictionary::kNothingToUpdate;
        QTest::newRow("a link to a folder") << "updates/to-folder.dll" << dictionary::kNothingToUpdate;
        // The link points at a file that is never created.
        QTest::newRow("a link to nothing") << "updates/to-nothing.dll" << dictionary::kNothingToUpdate;
        QTest::newRow("a device") << "/dev/zero" << dictionary::kNothingToUpdate;
        // The one row that merges: a link whose target is a regular update file.
        QTest::newRow("a link to an update") << "updates/to-update.dll" << dictionary::kUpdated;
    }
    void onlyARegularFileIsAnUpdate()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        FakePlatform fake;
        const QString folder = fake.temp.path();
        const QList<FixtureRow> dictionary{{"Aura", "dictionary/psychic/aura.html", ""}};
        const QList<FixtureRow> update{{"Omen", "dictionary/psychic/omen.html", "astro"}};
        makeDictionary(folder, "psychic.dll", "psychic", dictionary);
        installPages(folder, dictionary + update);
        // Creates updates and, inside it, an empty folder named like an update file.
        QDir(folder).mkpath("updates/folder.dll");
        makeDictionary(folder + "/updates", "update.dll", "psychic", update);
        const QString fifo = folder + "/updates/pipe.dll";
        // A FIFO with no writer; opening it for reading in a blocking way would wait.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::link(fifo, folder + "/updates/to-pipe.dll"));
        QVERIFY(QFile::link(folder + "/updates/folder.dll", folder + "/updates/to-folder.dll"));
        // A dangling link: nothing.dll does not exist.
        QVERIFY(QFile::link(folder + "/updates/nothing.dll", folder + "/updates/to-nothing.dll"));
        QVERIFY(QFile::link(folder + "/updates/update.dll", folder + "/updates/to-update.dll"));
        fake.app->folder = folder;
        gIstrelleMode = -1;
        MDIIstrelle &m = form<MDIIstrelle>();
        // Absolute paths such as /dev/zero are passed to the dialog unchanged.
        fake.fileDialogs->openAnswers << (path.startsWith('/') ? path : folder + '/' + path);
        QElapsedTimer clock;
        bool freed = false;
        {
            // The watchdog is scoped so its freed() result is read before it goes away; a true
            // result fails the test as a wait on the FIFO.
            const FifoWatchdog watchdog(fifo, 5000);
            clock.start();
            m.mnuUpdate->trigger();
            freed = watchdog.freed();
        }
        QVERIFY2(!freed, "the merge waited on the FIFO");
        // The whole merge must finish within the same 5000 ms the watchdog is given.
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString("%1 ms").arg(clock.elapsed())));
        QCOMPARE(fake.messages->texts(), QStringList{message});
        QCOMPARE(fake.messages->shown.first().icon, platform::Icon::Information);
        // Only the link to a real update adds Omen; every other path leaves the dictionary as it
        // was.
        QCOMPARE(readDictionary(folder + "/psychic.dll", "psychic"),
                 rowsOf(dictionary) + (message == dictionary::kUpdated ? QStringList{"Omen|dictionary/psychic/omen.html|astro"}
                                                                       : QStringList{}));
        struct stat info;
        // lstat checks the path itself, so a FIFO replaced by a file or link would be caught.
        QCOMPARE(::lstat(QFile::encodeName(fifo).constData(), &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
        QVERIFY(QFileInfo(folder + "/updates/folder.dll").isDir());
        // The folder is still empty: the merge created nothing inside it.
        QVERIFY(QDir(folder + "/updates/folder.dll").isEmpty());
    }

    // What is read is the update file that was checked: its path taken
    // by a FIFO, another update or nothing once the check is done neither
    // makes the merge wait nor changes what it adds.
    void pathChangedAfterTheCheckIsNotRead_data()
    {
        // What takes the checked path: a FIFO, a second update file, or nothing at all.
        QTest::addColumn<QString>("swap");
        QTest::newRow("a FIFO") << "fifo";
        QTest::newRow("another update") << "other";
        QTest::newRow("nothing") << "nothing";
    }
    void pathChangedAfterTheCheckIsNotRead()
    {
        QFETCH(QString, swap);
        FakePlatform fake;
        const QString folder = fake.temp.path();
        const QList<FixtureRow> dictionary{{"Aura", "dictionary/psychic/aura.html", ""}};
        const QList<FixtureRow> update{{"Omen", "dictionary/psychic/omen.html", "astro"}};
        const QList<FixtureRow> other{{"Runes", "dictionary/psychic/runes.html", "astro"}};
        makeDictionary(folder, "psychic.dll", "psychic", dictionary);
        installPages(folder, dictionary + update + other);
        QDir(folder).mkpath("updates");
        const QString file = makeDictionary(folder + "/updates", "update.dll", "psychic", update);
        makeDictionary(folder + "/updates", "other.dll", "psychic", other);
        const QString fifo = folder + "/updates/pipe.dll";
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // A hard link keeps the FIFO where the watchdog finds it once it has taken the update's path.
        QCOMPARE(::link(QFile::encodeName(fifo).constData(), QFile::encodeName(folder + "/updates/pipe2.dll").constData()), 0);
        int swapped = 0;
        // Runs once the merge has checked the update path, and replaces what that path names
        // before it is read.
        dictionary::afterUpdateChecked = [&](const QString &path) {
            ++swapped;
            const QByteArray to = QFile::encodeName(path);
            // The checked file is removed outright.
            if (swap == "nothing")
                QVERIFY(::unlink(to.constData()) == 0);
            else
                QVERIFY(::rename(QFile::encodeName(folder + (swap == "fifo" ? "/updates/pipe.dll" : "/updates/other.dll")).constData(),
                                 to.constData()) == 0);
        };
        // The hook is cleared on every way out of this test, so later tests run without it.
        const auto noHook = qScopeGuard([] { dictionary::afterUpdateChecked = nullptr; });
        fake.app->folder = folder;
        gIstrelleMode = -1;
        MDIIstrelle &m = form<MDIIstrelle>();
        fake.fileDialogs->openAnswers << file;
        QElapsedTimer clock;
        bool freed = false;
        {
            // Watches the hard link, since pipe.dll itself has been renamed away.
            const FifoWatchdog watchdog(folder + "/updates/pipe2.dll", 5000);
            clock.start();
            m.mnuUpdate->trigger();
            freed = watchdog.freed();
        }
        // The hook ran exactly once.
        QCOMPARE(swapped, 1);
        QVERIFY2(!freed, "the merge waited on the FIFO");
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString("%1 ms").arg(clock.elapsed())));
        // In all three cases Omen, the row of the file that was checked, is added, never Runes
        // from other.dll.
        QCOMPARE(fake.messages->texts(), QStringList{dictionary::kUpdated});
        QCOMPARE(readDictionary(folder + "/psychic.dll", "psychic"),
                 rowsOf(dictionary) + QStringList{"Omen|dictionary/psychic/omen.html|astro"});
    }

    // The update file is held open while it is merged, and let go when the
    // merge ends, whichever way it ends.
    void updateFileIsClosedWhenTheMergeEnds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("merged") << "merged" << dictionary::kUpdated;
        QTest::newRow("a wrong file") << "wrong" << dictionary::kWrongFile;
        QTest::newRow("a file cut in half") << "cut" << "damaged";
        QTest::newRow("a page overwritten") << "overwritten" << "damaged";
    }
    void updateFileIsClosedWhenTheMergeEnds()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        FakePlatform fake;
        const QString folder = fake.temp.path();
        makeDictionary(folder, "psychic.dll", "psychic", {{"Aura", "dictionary/psychic/aura.html", ""}});
        // Without a marker the update is refused as a wrong file; with "astro" it merges.
        const QList<FixtureRow> rows = manyRows(3000, kind == "wrong" ? "" : "astro", 60);
        installPages(folder, rows);
        QDir(folder).mkpath("updates");
        const QString update = makeDictionary(folder + "/updates", "update.dll", "psychic", rows);
        // Truncating to half the size leaves the file damaged.
        if (kind == "cut")
            QVERIFY(QFile(update).resize(QFile(update).size() / 2));
        else if (kind == "overwritten")
            damageMiddlePage(update);
        // The file's identity is taken before the merge, so the counts below match by inode even
        // if it is opened by another path.
        struct stat file;
        QCOMPARE(::stat(QFile::encodeName(update).constData(), &file), 0);
        OpenDescriptors during;
        // Counts descriptors at the moment the hook runs, when the checked update is about to be
        // read.
        dictionary::afterUpdateChecked = [&](const QString &) { during = openDescriptors(file); };
        const auto noHook = qScopeGuard([] { dictionary::afterUpdateChecked = nullptr; });
        fake.app->folder = folder;
        gIstrelleMode = -1;
        MDIIstrelle &m = form<MDIIstrelle>();
        fake.fileDialogs->openAnswers << update;
        // Counted after the dialog answer is queued and before the merge starts.
        const OpenDescriptors before = openDescriptors(file);
        m.mnuUpdate->trigger();
        const OpenDescriptors after = openDescriptors(file);
        QCOMPARE(fake.messages->texts(),
                 QStringList{message == "damaged" ? dictionary::updateDamagedMessage(update) : message});
        if (kind != "cut")   // refused at its header, before SQLite is asked
            QCOMPARE(during.onFile, 1);
        // No descriptor is on the file before or after, and the total count is unchanged, so the
        // merge leaves nothing open, on this file or any other.
        QCOMPARE(before.onFile, 0);
        QCOMPARE(after.onFile, 0);
        QCOMPARE(after.all, before.all);
    }

    // Update files that must not be believed: a view that computes rows
    // without end, a file cut short, a page whose rows read as blank ones
    // and a page overwritten, one with a write beside it or a journal that
    // cannot be read; and a dictionary that refuses a row.  Nothing
    // is added, and the user is told which: damage is named so.
    void failedUpdateAddsNothing_data()
    {
        // Which way the update is spoilt; see the branches in failedUpdateAddsNothing.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("failure");   // "damaged", "nothing" to update, "write" failed
        // A view that never stops producing rows counts as nothing to update and must not hang the
        // merge.
        QTest::newRow("a view with an endless recursive query") << "view" << "nothing";
        QTest::newRow("a file cut in half") << "cut" << "damaged";
        QTest::newRow("a page whose rows read blank") << "blank" << "damaged";
        QTest::newRow("a page overwritten") << "overwritten" << "damaged";
        // The dictionary, not the update, refuses the row at index 1499; the 1499 rows before it
        // must not stay either.
        QTest::newRow("the dictionary refuses the 1500th row") << "refused" << "write";
        QTest::newRow("an unfinished write beside it") << "journal" << "nothing";
        QTest::newRow("rows only in its write-ahead log") << "wal" << "nothing";
        // One the program cannot read to tell whether it holds a write.
        QTest::newRow("a journal beside it that cannot be read") << "unreadable journal" << "nothing";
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
        // The view case writes no table at all: the path holds only a view named psychic.
        if (kind == "view") {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "view");
                db.setDatabaseName(update);
                QVERIFY(db.open());
                QSqlQuery q(db);
                // The recursive query has no end condition, so reading it without a limit never
                // finishes.
                QVERIFY(q.exec("CREATE VIEW psychic AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                               "SELECT 'astro' AS Names, 'Term ' || i AS Key, 'dictionary/psychic/term-1.html' AS Link FROM n"));
                db.close();
            }
            // Removed after the block, once the connection object is gone.
            QSqlDatabase::removeDatabase("view");
        } else {
            // Every other case starts from a well-formed update of 3000 marked rows and then
            // spoils it.
            makeDictionary(folder + "/updates", "update.dll", "psychic", rows);
            QFile file(update);
            if (kind == "cut")
                QVERIFY(file.resize(file.size() / 2));
            else if (kind == "blank")
                blankMiddlePage(update);
            else if (kind == "overwritten")
                damageMiddlePage(update);
            else if (kind == "journal")
                leaveUnfinishedWrite(update, "psychic", 2000);
            else if (kind == "wal")
                leaveRowsInTheLog(update, "psychic");
            else if (kind == "unreadable journal")
                QVERIFY(QDir(folder).mkpath("updates/update.dll-journal"));   // no file at all
            else
                refuseKey(dictionary, "psychic", rows.at(1499).key);
        }
        fake.app->folder = folder;
        gIstrelleMode = -1;
        fake.fileDialogs->openAnswers << update;
        form<MDIIstrelle>().mnuUpdate->trigger();
        // Damage names the update file, a refused row reports the failed write, and the rest say
        // there is nothing to update.
        const QString message = failure == "damaged" ? dictionary::updateDamagedMessage(update)
                                : failure == "write" ? dictionary::kWriteFailed
                                                     : dictionary::kNothingToUpdate;
        QCOMPARE(fake.messages->texts(), QStringList{message});
        // Only "nothing" uses the Information icon; damage and a failed write are Critical.
        QCOMPARE(fake.messages->shown.first().icon,
                 failure == "nothing" ? platform::Icon::Information : platform::Icon::Critical);
        QVERIFY(!isLoaded<frmIstrellePB>());
        // Whatever the failure, the dictionary keeps its single row and nothing is added.
        QCOMPARE(readDictionary(dictionary, "psychic"), QStringList{"Aura|dictionary/psychic/aura.html|"});
    }

    // A merge killed halfway (or stopped by a full disk) leaves its journal
    // beside the dictionary: the dictionary still lists its terms, with no
    // word of damage, and takes the next update.
    void mergeKilledHalfwayLeavesTheDictionaryWhole()
    {
        FakePlatform fake;
        const QString folder = fake.temp.path();
        // A dictionary of 300 terms, then left with an unfinished write in its journal.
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
        // The list still shows all 300 terms, the last being "Term 00300".
        QCOMPARE(m.picLeft->listedKeys().size(), 300);
        QCOMPARE(m.picLeft->listedKeys().last(), QString("Term 00300"));
        // Loading the window showed no message about damage.
        QVERIFY(fake.messages->shown.isEmpty());
        fake.fileDialogs->openAnswers << update;
        m.mnuUpdate->trigger();
        QCOMPARE(fake.messages->texts(), QStringList{dictionary::kUpdated});
        // The next update goes in: the 300 terms stay in order and Omen follows.
        QCOMPARE(readDictionary(dictionary, "psychic"), rowsOf(terms) + QStringList{"Omen|dictionary/psychic/omen.html|astro"});
    }

    // No dialog answer is queued, so the dialog comes back empty; it is asked once, no message
    // appears and the dictionary is unchanged.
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

    // A text file in place of a database is reported as nothing to update.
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

    // A dictionary that cannot be opened is reported, not claimed as updated;
    // one with a FIFO as its journal is not waited on, and stays as it was.
    void unopenableDictionaryIsReported_data()
    {
        // True puts a FIFO at the dictionary's journal path; false leaves no dictionary at all.
        QTest::addColumn<bool>("fifo");   // else missing
        QTest::newRow("missing") << false;
        QTest::newRow("a FIFO as its journal") << true;
    }
    void unopenableDictionaryIsReported()
    {
        QFETCH(bool, fifo);
        FakePlatform fake;
        // The update sits in the temporary root, while the program folder is a subfolder, so in
        // the missing case no psychic.dll exists there.
        const QString update = makeDictionary(fake.temp.path(), "update.dll", "psychic", {{"Omen", "omen.html", "astro"}});
        QDir(fake.temp.path()).mkpath("program");
        fake.app->folder = fake.temp.path() + "/program";
        const QString path = fake.app->folder + "/psychic.dll";
        const QList<FixtureRow> dictionary{{"Aura", "dictionary/psychic/aura.html", ""}};
        if (fifo) {
            makeDictionary(fake.app->folder, "psychic.dll", "psychic", dictionary);
            // The FIFO sits where SQLite looks for the dictionary's rollback journal.
            QCOMPARE(::mkfifo(QFile::encodeName(path + "-journal").constData(), 0600), 0);
        }
        gIstrelleMode = -1;
        fake.fileDialogs->openAnswers << update;
        {
            // Triggers through the panel's handler, with the watchdog on the journal path for 5000
            // ms.
            const FifoWatchdog watchdog(path + "-journal", 5000);
            form<MDIIstrelle>().picLeft->mnuUpdate_Click();
            QVERIFY2(!watchdog.freed(), "the update waited on the FIFO");
        }
        // The main window said so when it loaded, and the update says so again.
        const DictionaryStatus status = fifo ? DictionaryStatus::NotAFile : DictionaryStatus::Missing;
        QCOMPARE(fake.messages->texts(),
                 (QStringList{unreadableDictionaryMessage(status, path), dictionary::kDictionaryUnavailable}));
        // The last message, from the update, is Critical.
        QCOMPARE(fake.messages->shown.last().icon, platform::Icon::Critical);
        QVERIFY(!isLoaded<frmIstrellePB>());
        // The update does not create a missing dictionary; in the FIFO case the file remains.
        QCOMPARE(QFile::exists(path), fifo);
        if (fifo) {
            QVERIFY(S_ISFIFO(pathEntry(path + "-journal").mode));
            // The FIFO is removed before the rows are read back, so reading them meets no journal.
            QCOMPARE(::unlink(QFile::encodeName(path + "-journal").constData()), 0);
            // The dictionary's rows are exactly the ones it had.
            QCOMPARE(readDictionary(path, "psychic"), rowsOf(dictionary));
        }
    }

    // 40,000 new rows go in at once, while the window keeps handling its events.
    void largeUpdateIsQuickAndKeepsTheWindowResponsive()
    {
        FakePlatform fake;
        const QString folder = fake.temp.path();
        // 20,000 existing rows with empty Names.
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
        // A zero-interval timer fires whenever the event loop runs, so ticks above 0 prove events
        // were handled during the merge.
        heartbeat.start(0);
        QElapsedTimer clock;
        clock.start();
        form<MDIIstrelle>().mnuUpdate->trigger();
        const qint64 ms = clock.elapsed();
        QCOMPARE(fake.messages->texts(), QStringList{dictionary::kUpdated});
        QCOMPARE(readDictionary(folder + "/psychic.dll", "psychic").size(), 60000);
        // The whole merge, message included, must take under ten seconds.
        QVERIFY2(ms < 10000, qPrintable(QString("%1 ms").arg(ms)));
        QVERIFY(ticks > 0);
    }

    // Two showings in turn: one runs to its own close, one is closed early; each later form<> call
    // builds a fresh form, checked by its zeroed counter.
    void progressDialogClosesOnTheFiftyFirstTick()
    {
        FakePlatform fake;
        for (int showing = 0; showing < 2; ++showing) {
            frmIstrellePB &pb = form<frmIstrellePB>();
            QCOMPARE(pb.windowTitle(), QString("Zeph Istrelle"));
            // A 100 ms tick and a maximum of 50 give about five seconds before the dialog closes
            // itself.
            QCOMPARE(pb.Timer1->interval(), 100);
            QVERIFY(pb.Timer1->isActive());
            QCOMPARE(pb.PB->maximum(), 50);
            QCOMPARE(pb.tickCount, qint16(0));
            // Stopping the timer keeps real ticks from adding to the ones the test drives.
            pb.Timer1->stop();   // the test drives the ticks
            // 50 ticks fill the bar without closing it; 7 leave it partly filled for the early
            // close.
            const int ticks = showing == 0 ? 50 : 7;
            for (int i = 0; i < ticks; ++i)
                pb.Timer1_Timer();
            // Each tick moves the bar by one, so after 50 ticks it stands at the maximum and the
            // form is still loaded.
            QCOMPARE(pb.PB->value(), ticks);
            QVERIFY(isLoaded<frmIstrellePB>());
            // The 51st tick closes and unloads the form.
            if (showing == 0)
                pb.Timer1_Timer();
            else
                pb.close();   // the close box, early
            // Unloaded either way, so the second showing starts again from tick 0.
            QVERIFY(!isLoaded<frmIstrellePB>());
        }
    }
};

QTEST_MAIN(TestUpdateMerge)
#include "tst_updatemerge.moc"
