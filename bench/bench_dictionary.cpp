// Times the key list at scale: for a dictionary of 100,000 terms it makes,
// the prefix search ("Exact Search"), the substring search ("Use WildCard")
// and refilling the list (the search box emptied), each from the button to
// the list repainted on screen and the term's page asked for, beside a raw
// read of the Key column of the same file.  Then, into dictionaries of
// 100,000 and 1,000,000 terms, an update of 40,000 new rows (50,000 in the
// file) from File > Update, beside inserting the same 40,000 rows, made
// beforehand, with plain SQL into a copy of the dictionary.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_dictionary [rounds]
#include "FakePlatform.h"
#include "Median.h"
#include "dictionary/DictionaryDatabase.h"
#include "dictionary/KeyListModel.h"
#include "shell/MDIIstrelle.h"
#include "shell/ModeFlags.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>
#include <QTreeView>

#include <algorithm>
#include <functional>

namespace {

double timeMs(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return t.nsecsElapsed() / 1e6;
}

// Terms made of syllables, so that prefixes and substrings match a share of them.
QString term(QRandomGenerator &random)
{
    static const char *syllables[] = {"ka", "ra", "mi", "sol", "ve", "tha", "lun", "or", "is", "pe",
                                      "dra", "qu", "el", "an", "ty", "nox", "ae", "cor", "si", "um"};
    QString out;
    const int words = 1 + int(random.bounded(3));
    for (int w = 0; w < words; ++w) {
        if (w)
            out += QLatin1Char(' ');
        const int n = 2 + int(random.bounded(3));
        for (int i = 0; i < n; ++i)
            out += QLatin1String(syllables[random.bounded(20)]);
        out[out.size() - 2 * n] = out[out.size() - 2 * n].toUpper();
    }
    return out;
}

// Keys and links of rows first..first+count-1, made before any timing.
struct Rows {
    QStringList keys;
    QStringList links;
};
Rows makeRows(const QString &table, int first, int count)
{
    QRandomGenerator random(quint32(first + 7));
    Rows rows;
    rows.keys.reserve(count);
    rows.links.reserve(count);
    for (int i = first; i < first + count; ++i) {
        rows.keys << term(random) + QStringLiteral(" %1").arg(i);
        rows.links << QStringLiteral("dictionary/%1/term-%2.html").arg(table).arg(i);
    }
    return rows;
}

// Runs the statements, then inserts the rows with plain SQL in one
// transaction; returns the milliseconds of the inserts and their commit.
double writeRows(const QString &path, const QString &table, const QStringList &statements, const Rows &rows,
                 const QString &names)
{
    double ms = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        for (const QString &statement : statements)
            q.exec(statement);
        ms = timeMs([&] {
            db.transaction();
            q.prepare(QStringLiteral("INSERT INTO %1 (Key, Link, Names) VALUES (?, ?, ?)").arg(table));
            for (qsizetype i = 0; i < rows.keys.size(); ++i) {
                q.addBindValue(rows.keys.at(i));
                q.addBindValue(rows.links.at(i));
                q.addBindValue(names);
                q.exec();
            }
            db.commit();
        });
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return ms;
}

void writeRows(const QString &path, const QString &table, int first, int count, const QString &names, bool create)
{
    writeRows(path, table, create ? dictionaryTableStatements(table) : QStringList(), makeRows(table, first, count),
              names);
}

// The floor: every Key of the file read into a list of strings.
QStringList rawKeys(const QString &path)
{
    QStringList keys;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.exec(QStringLiteral("Select Key from psychic"));
        while (q.next())
            keys << q.value(0).toString();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    return keys;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    QTextStream out(stdout);

    FakePlatform fake;
    const QString folder = fake.temp.path();
    const QString path = folder + QStringLiteral("/psychic.dll");
    const int terms = 100000;
    writeRows(path, QStringLiteral("psychic"), 0, terms, QString(), true);
    fake.app->folder = folder;
    gIstrelleMode = -1;

    MDIIstrelle &m = form<MDIIstrelle>();
    m.Show();
    SearchPanel *panel = m.picLeft;
    QCoreApplication::processEvents();

    // Each search from its button to the list painted.
    const auto shown = [&] {
        panel->lstKeys->viewport()->repaint();
        QCoreApplication::processEvents();
    };
    QList<double> raw, prefix, substring, refill;
    int rawCount = 0, prefixCount = 0, substringCount = 0, refillCount = 0;
    for (int r = 0; r < rounds; ++r) {
        raw << timeMs([&] { rawCount = int(rawKeys(path).size()); });
        panel->optExact->setChecked(true);
        panel->txtKey->setText(QStringLiteral("ka"));
        prefix << timeMs([&] {
            panel->cmdSearch->click();
            shown();
        });
        prefixCount = int(panel->listedKeys().size());
        panel->optWildCard->setChecked(true);
        panel->txtKey->setText(QStringLiteral("sol"));
        substring << timeMs([&] {
            panel->cmdSearch->click();
            shown();
        });
        substringCount = int(panel->listedKeys().size());
        refill << timeMs([&] {
            panel->txtKey->clear();
            shown();
        });
        refillCount = int(panel->listedKeys().size());
    }
    if (!fake.messages->shown.isEmpty())
        out << "unexpected message: " << fake.messages->shown.first().text << "\n";

    const double floor = median(raw);
    out << "Dictionary of " << terms << " terms, median of " << rounds << " rounds\n";
    out << QStringLiteral("  raw read of the Key column (floor): %1 ms, %2 keys\n").arg(floor, 0, 'f', 1).arg(rawCount);
    const auto line = [&](const char *what, double ms, int listed) {
        out << QStringLiteral("  %1 %2 ms, %3 listed, %4x the raw read (goal at most 3x)\n")
                   .arg(QLatin1String(what), -32)
                   .arg(ms, 0, 'f', 1)
                   .arg(listed)
                   .arg(ms / floor, 0, 'f', 2);
    };
    line("prefix search \"ka\":", median(prefix), prefixCount);
    line("substring search \"sol\":", median(substring), substringCount);
    line("refilling the list:", median(refill), refillCount);

    // The update, into a dictionary as the program's are made (with the
    // index of its links), whose pages are installed.
    for (const int size : {terms, 1000000}) {
        QTemporaryDir dir;
        const QString program = dir.path();
        const QString dictionary = program + QStringLiteral("/psychic.dll");
        const QString base = program + QStringLiteral("/base.dll");
        writeRows(base, QStringLiteral("psychic"), 0, size, QString(), true);
        const QString update = program + QStringLiteral("/update.dll");
        writeRows(update, QStringLiteral("psychic"), {QStringLiteral("CREATE TABLE psychic (Key TEXT, Link TEXT, Names TEXT)")},
                  makeRows(QStringLiteral("psychic"), size - 10000, 50000), QStringLiteral("astro"));
        QDir(program).mkpath(QStringLiteral("dictionary/psychic"));
        for (int i = size - 10000; i < size + 40000; ++i) {
            QFile page(program + QStringLiteral("/dictionary/psychic/term-%1.html").arg(i));
            page.open(QIODevice::WriteOnly);
            page.write("<html><body>term</body></html>");
        }
        const Rows added = makeRows(QStringLiteral("psychic"), size, 40000);
        fake.app->folder = program;
        const int mergeRounds = std::min(rounds, 3);
        QList<double> plain, merged;
        QString message;
        for (int r = 0; r < mergeRounds; ++r) {
            QFile::remove(dictionary);
            QFile::copy(base, dictionary);
            plain << writeRows(dictionary, QStringLiteral("psychic"), {}, added, QStringLiteral("astro"));
            QFile::remove(dictionary);
            QFile::copy(base, dictionary);
            fake.fileDialogs->openAnswers << update;
            fake.messages->shown.clear();
            merged << timeMs([&] { m.mnuUpdate->trigger(); });
            message = fake.messages->shown.isEmpty() ? QString() : fake.messages->shown.first().text.replace('\r', " / ");
        }
        const double floorMs = median(plain), mergeMs = median(merged);
        out << QStringLiteral("Update of 40,000 new rows (50,000 in the file) into %1 terms, median of %2 rounds: "
                              "%3 ms; inserting the 40,000 rows with plain SQL (floor): %4 ms; %5x (goal at most 3x)\n")
                   .arg(size)
                   .arg(mergeRounds)
                   .arg(mergeMs, 0, 'f', 0)
                   .arg(floorMs, 0, 'f', 0)
                   .arg(mergeMs / floorMs, 0, 'f', 2);
        out << "  message: " << message << "\n";
        out.flush();
    }
    return 0;
}
