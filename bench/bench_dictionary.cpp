// Times the key list at scale: for a dictionary of 100,000 terms it makes,
// the prefix search ("Exact Search"), the substring search ("Use WildCard")
// and refilling the list (the search box emptied), each from the button to
// the list repainted on screen and the term's page asked for, beside a raw
// read of the Key column of the same file.  Then an update of 40,000 new
// rows from File > Update beside writing those rows with plain SQL.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_dictionary [rounds]
#include "FakePlatform.h"
#include "Median.h"
#include "dictionary/KeyListModel.h"
#include "shell/MDIIstrelle.h"
#include "shell/ModeFlags.h"

#include <QApplication>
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

void writeRows(const QString &path, const QString &table, int first, int count, const QString &names, bool create)
{
    QRandomGenerator random(quint32(first + 7));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        if (create)
            q.exec(QStringLiteral("CREATE TABLE %1 (Key TEXT, Link TEXT, Names TEXT)").arg(table));
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO %1 (Key, Link, Names) VALUES (?, ?, ?)").arg(table));
        for (int i = first; i < first + count; ++i) {
            q.addBindValue(term(random) + QStringLiteral(" %1").arg(i));
            q.addBindValue(QStringLiteral("dictionary/%1/term-%2.html").arg(table).arg(i));
            q.addBindValue(names);
            q.exec();
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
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

    // The update: 40,000 new rows (and 10,000 the dictionary has) into it.
    const QString update = folder + QStringLiteral("/update.dll");
    writeRows(update, QStringLiteral("psychic"), terms - 10000, 50000, QStringLiteral("astro"), true);
    const QString copy = folder + QStringLiteral("/copy.dll");
    QFile::copy(path, copy);
    const double plain = timeMs([&] { writeRows(copy, QStringLiteral("psychic"), terms, 40000, QStringLiteral("astro"), false); });
    fake.fileDialogs->openAnswers << update;
    fake.messages->shown.clear();
    const double merge = timeMs([&] { m.mnuUpdate->trigger(); });
    out << QStringLiteral("Update of 40,000 new rows (50,000 in the file) into %1 terms: %2 ms; "
                          "writing the 40,000 rows with plain SQL (floor): %3 ms; %4x\n")
               .arg(terms)
               .arg(merge, 0, 'f', 0)
               .arg(plain, 0, 'f', 0)
               .arg(merge / plain, 0, 'f', 2);
    out << "  message: " << (fake.messages->shown.isEmpty() ? QString() : fake.messages->shown.first().text.replace('\r', " / "))
        << "\n";
    return 0;
}
