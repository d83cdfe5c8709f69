// Writes "psychic.dll" and "tarot.dll" (SQLite databases, table psychic and
// table tarot with the text columns Key, Link and Names) into the program
// folder, and the dictionaries' site under dictionary/: the site's home page
// (index.html), each dictionary's home page (dictionary/<table>/index.html)
// and one page per term (dictionary/<table>/<name>.html).  A term's Link is
// its page's path relative to the program folder.
//
//   makedictionaries <program folder> <folder holding psychic/ and tarot/>
//
// Every *.txt file of a dictionary's folder is read, in file-name order.
// A term starts with "@ Name" and has one line each of "what:" (required),
// "origin:", "use:", "see:" (names of other terms, separated by ";") and
// "also:" (other names the term is found by, separated by ";": each becomes
// a row of its own leading to the term's page).
// Terms are separated by blank lines; lines starting with "#" are comments.

#include "dictionary/DictionaryDatabase.h"
#include "dictionary/SitePages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

// One term as read from a file; what, origin and use stay empty when their line is missing, and
// see and also hold trimmed names, never empty ones.
struct Term {
    QString key;
    QString what;
    QString origin;
    QString use;
    QStringList see;
    QStringList also;
    QString where;   // file:line of its "@", for messages
};

// A dictionary to build; the table name is used for its term folder, its SQLite table and its
// database connection.
struct Dictionary {
    DictionarySource source;   // its table also names its folder of term files
    QString name;    // "Zeph Istrelle"
    QString subject; // "psychic terms"
    QString holds;   // one sentence on what it covers
};

// Prints the error on standard error and returns false, so callers can write return fail(...).
bool fail(const QString &what)
{
    std::fprintf(stderr, "makedictionaries: error: %s\n", qPrintable(what));
    return false;
}

// Warnings go to standard error too, but the build goes on.
void warn(const QString &what)
{
    std::fprintf(stderr, "makedictionaries: warning: %s\n", qPrintable(what));
}

// Appends the file's terms to terms, which may already hold terms from earlier files; stops at the
// first bad line with a message naming path:line.
bool readTermFile(const QString &path, QList<Term> &terms)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read ") + path);
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    // Counts every line, blank and comment lines too, starting at 1, so messages point at the real
    // line in the file.
    int lineNo = 0;
    // The term that field lines belong to; null before the first "@" and after each blank line.
    Term *current = nullptr;
    static const QStringList fields{QStringLiteral("what"), QStringLiteral("origin"), QStringLiteral("use"),
                                    QStringLiteral("see"), QStringLiteral("also")};
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++lineNo;
        const QString where = QStringLiteral("%1:%2").arg(path).arg(lineNo);
        if (line.isEmpty()) {
            // A blank line ends the term, so a field line after it without a new "@" is refused as
            // outside a term.
            current = nullptr;
            continue;
        }
        // Comment lines are skipped without ending the current term.
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('@'))) {
            const QString key = line.mid(1).trimmed();
            // An empty name or one with "|" is refused.
            if (key.isEmpty() || key.contains(QLatin1Char('|')))
                return fail(where + QStringLiteral(": a term needs a name without \"|\""));
            terms.append(Term{key, {}, {}, {}, {}, {}, where});
            // Taken from the list right after the append and reset at the next blank line or "@",
            // so it always points at the last term of this file.
            current = &terms.last();
            continue;
        }
        const int colon = line.indexOf(QLatin1Char(':'));
        // A colon at position 0 or no colon at all gives an empty field name, which the check
        // below refuses; the field name is matched without regard to case.
        const QString field = colon > 0 ? line.left(colon).trimmed().toLower() : QString();
        // The field name is checked before the term, so an unknown field outside a term reports
        // "expected", not "outside a term".
        if (!fields.contains(field))
            return fail(where + QStringLiteral(": expected \"@ Name\" or one of what:, origin:, use:, see:, also:"));
        if (!current)
            return fail(where + QStringLiteral(": ") + field + QStringLiteral(": outside a term"));
        const QString value = line.mid(colon + 1).trimmed();
        // A repeated what:, origin: or use: line replaces the earlier value, while see: and also:
        // lines add their names to the ones already read.
        if (field == QLatin1String("what"))
            current->what = value;
        else if (field == QLatin1String("origin"))
            current->origin = value;
        else if (field == QLatin1String("use"))
            current->use = value;
        else
            for (const QString &name : value.split(QLatin1Char(';'), Qt::SkipEmptyParts))
                if (!name.trimmed().isEmpty())
                    (field == QLatin1String("see") ? current->see : current->also) << name.trimmed();
    }
    return true;
}

// Every *.txt of the folder in file-name order; the terms sorted by name,
// which is the order the key list shows.
bool readTerms(const QString &folder, QList<Term> &terms)
{
    // Only plain files matching *.txt, sorted by name.
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        return fail(QStringLiteral("no term files in ") + folder);
    for (const QString &file : files)
        if (!readTermFile(folder + QLatin1Char('/') + file, terms))
            return false;
    // A name, main or other, leads to one term only.
    QHash<QString, QString> seen;
    // All files are read before this check, so a missing what: line or a duplicate name is found
    // across files as well as within one.
    for (const Term &t : terms) {
        if (t.what.isEmpty())
            return fail(t.where + QStringLiteral(": ") + t.key + QStringLiteral(" has no what: line"));
        // The main name and the other names share one lower-case namespace, so "AURA" clashes with
        // "Aura", and an other name "aura" with a term Aura.
        for (const QString &name : QStringList{t.key} + t.also) {
            const QString lower = name.toLower();
            if (seen.contains(lower))
                return fail(t.where + QStringLiteral(": ") + name + QStringLiteral(" already defined at ") + seen.value(lower));
            seen.insert(lower, t.where);
        }
    }
    // Sorts without regard to case; stable_sort keeps the read order for names that compare equal.
    std::stable_sort(terms.begin(), terms.end(),
                     [&](const Term &a, const Term &b) { return QString::compare(a.key, b.key, Qt::CaseInsensitive) < 0; });
    return true;
}

// The file name of a term's page: lower case, runs of other characters as one dash.
QString slug(const QString &key)
{
    // Characters outside a-z and 0-9, including accented letters, become dashes, so "Fool's
    // Journey" gives "fool-s-journey", and a name with only such characters gives an empty slug,
    // which writeDictionary refuses.
    QString s = key.toLower();
    s.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    while (s.startsWith(QLatin1Char('-')))
        s.remove(0, 1);
    while (s.endsWith(QLatin1Char('-')))
        s.chop(1);
    return s;
}

QString esc(const QString &text)
{
    // Used on every piece of term or dictionary text placed in a page.
    return text.toHtmlEscaped();
}

const char *const kStyle =
    "body { font-family: Verdana, 'DejaVu Sans', sans-serif; margin: 0; background: #faf7ff; color: #222; }\n"
    "header { background: #4a1db4; color: #fff; padding: 10px 22px; font-size: 13px; }\n"
    "header a { color: #fff; text-decoration: none; }\n"
    "main { padding: 14px 22px 28px; max-width: 46em; }\n"
    "h1 { color: #4a1db4; font-size: 22px; margin: 8px 0 14px; }\n"
    "h2 { color: #4a1db4; font-size: 15px; margin: 20px 0 6px; border-bottom: 1px solid #d9cff5; padding-bottom: 3px; }\n"
    "p, li { font-size: 14px; line-height: 1.55; }\n"
    "a { color: #3a1590; }\n"
    "ul.related, ul.featured { padding-left: 1.2em; }\n"
    "p.letters a { display: inline-block; margin-right: 6px; font-weight: bold; }\n"
    "h3 { font-size: 14px; color: #4a1db4; margin: 14px 0 4px; }\n"
    "ul.index { columns: 2; padding-left: 1.2em; margin-top: 0; }\n"
    "footer { padding: 0 22px 18px; font-size: 12px; color: #666; }\n";

// Escapes only the title; headerHtml and body go in as they are, so callers must escape the text
// they put into them.
QString document(const QString &title, const QString &headerHtml, const QString &body)
{
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<title>%1</title>\n<style>\n%2</style>\n</head>\n<body>\n"
                          "<header>%3</header>\n<main>\n%4</main>\n</body>\n</html>\n")
        .arg(esc(title), QString::fromLatin1(kStyle), headerHtml, body);
}

QString termPage(const Dictionary &d, const Term &t, const QHash<QString, const Term *> &byName)
{
    // Sections appear in the order what, origin, use, and a section whose text is empty is left
    // out.
    QString body = QStringLiteral("<h1>%1</h1>\n").arg(esc(t.key));
    const auto section = [&](const char *heading, const QString &text) {
        if (!text.isEmpty())
            body += QStringLiteral("<h2>%1</h2>\n<p>%2</p>\n").arg(QLatin1String(heading), esc(text));
    };
    section("What it is", t.what);
    section("Where it comes from", t.origin);
    section("How a reader uses it", t.use);
    QStringList related;
    for (const QString &name : t.see) {
        // byName holds only main names, in lower case, so a see: name matches a term regardless of
        // case, but one given as another name finds nothing.
        const Term *other = byName.value(name.toLower());
        // An unknown name, or the term naming itself, only gives a warning and is left off the
        // list.
        if (!other || other == &t) {
            warn(t.where + QStringLiteral(": ") + t.key + QStringLiteral(": no term \"") + name
                 + QStringLiteral("\" in this dictionary; left out of Related terms"));
            continue;
        }
        related << QStringLiteral("<li><a href=\"%1.html\">%2</a></li>").arg(slug(other->key), esc(other->key));
    }
    // With no usable related term the Related terms heading is left out.
    if (!related.isEmpty())
        body += QStringLiteral("<h2>Related terms</h2>\n<ul class=\"related\">\n%1\n</ul>\n").arg(related.join(QLatin1Char('\n')));
    body += QStringLiteral("<p><a href=\"index.html\">All terms of %1, A to Z</a></p>\n").arg(esc(d.name));
    return document(t.key + QStringLiteral(" - ") + d.name,
                    QStringLiteral("<a href=\"index.html\">%1 - dictionary of %2</a>").arg(esc(d.name), esc(d.subject)),
                    body);
}

QChar initialOf(const QString &key)
{
    // Anything whose first character, in upper case, is not a letter falls under "#"; letters
    // outside A-Z count as letters too.
    const QChar c = key.isEmpty() ? QChar(QLatin1Char('#')) : key.at(0).toUpper();
    return c.isLetter() ? c : QChar(QLatin1Char('#'));
}

// The dictionary's home page: what it holds, how many terms, a few terms to
// start with and every term from A to Z.
QString homePage(const Dictionary &d, const QList<Term> &terms)
{
    // The first arg fills %1 to %3 with escaped text, then the second fills %4 with the count of
    // terms, not of rows.
    QString body = QStringLiteral("<h1>%1 - dictionary of %2</h1>\n<p>%3</p>\n<p>It holds <b>%4 terms</b>. "
                                  "Type a term in the search box on the left, or pick one below.</p>\n")
                       .arg(esc(d.name), esc(d.subject), esc(d.holds))
                       .arg(terms.size());
    // A spread of terms across the alphabet, at most twelve.
    const qsizetype featured = std::min<qsizetype>(12, terms.size());
    if (featured > 0) {
        body += QStringLiteral("<h2>Terms to start with</h2>\n<ul class=\"featured\">\n");
        for (qsizetype i = 0; i < featured; ++i) {
            const Term &t = terms.at(i * terms.size() / featured);
            // Keeps the text before the first ". ", the first sentence, and adds a full stop, so
            // "An energy centre. Seven are…" becomes "An energy centre.".
            QString what = t.what.section(QStringLiteral(". "), 0, 0);
            if (!what.endsWith(QLatin1Char('.')))
                what += QLatin1Char('.');
            body += QStringLiteral("<li><a href=\"%1.html\">%2</a> - %3</li>\n").arg(slug(t.key), esc(t.key), esc(what));
        }
        body += QStringLiteral("</ul>\n");
    }
    body += QStringLiteral("<h2>All terms, A to Z</h2>\n<p class=\"letters\">");
    QList<QChar> letters;
    // Initials are listed in the order they first appear, which is the terms' sorted order.
    for (const Term &t : terms)
        if (!letters.contains(initialOf(t.key)))
            letters << initialOf(t.key);
    for (QChar c : letters)
        body += QStringLiteral("<a href=\"#letter-%1\">%2</a>").arg(c == QLatin1Char('#') ? QStringLiteral("other") : QString(c), QString(c));
    body += QStringLiteral("</p>\n");
    for (QChar c : letters) {
        body += QStringLiteral("<h3 id=\"letter-%1\">%2</h3>\n<ul class=\"index\">\n")
                    .arg(c == QLatin1Char('#') ? QStringLiteral("other") : QString(c), QString(c));
        // Each letter's list walks all terms again and keeps those with that initial, in sorted
        // order.
        for (const Term &t : terms)
            if (initialOf(t.key) == c)
                body += QStringLiteral("<li><a href=\"%1.html\">%2</a></li>\n").arg(slug(t.key), esc(t.key));
        body += QStringLiteral("</ul>\n");
    }
    return document(d.name + QStringLiteral(" - dictionary of ") + d.subject,
                    QStringLiteral("<a href=\"../index.html\">Zeph Orvelle dictionaries</a>"), body);
}

// The site's home page: the two dictionaries.
QString siteHome(const QList<QPair<Dictionary, qsizetype>> &dictionaries)
{
    // The text of this page is fixed; only the list of dictionaries varies.
    QString body = QStringLiteral("<h1>Zeph Orvelle dictionaries</h1>\n"
                                  "<p>Two dictionaries come with the program; every page is kept beside it, "
                                  "so they can be read without a connection.</p>\n<ul class=\"featured\">\n");
    // Each entry links to the dictionary's home page in the folder named by its table and shows
    // its count of terms.
    for (const auto &[d, count] : dictionaries)
        body += QStringLiteral("<li><a href=\"%1/index.html\">%2 - dictionary of %3</a>: %4 (%5 terms)</li>\n")
                    .arg(d.source.table, esc(d.name), esc(d.subject), esc(d.holds))
                    .arg(count);
    body += QStringLiteral("</ul>\n");
    return document(QStringLiteral("Zeph Orvelle dictionaries"), QStringLiteral("Zeph Orvelle"), body);
}

bool writeFile(const QString &path, const QString &text)
{
    QFile out(path);
    // Truncate replaces any earlier page of the same name.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("cannot write ") + path);
    out.write(text.toUtf8());
    return true;
}

bool writeDictionary(const QString &programDir, const QString &sourceDir, const Dictionary &d, qsizetype &count)
{
    QList<Term> terms;
    // Terms are read and checked before anything is written, so a broken term file leaves this
    // dictionary's pages and database as they were.
    if (!readTerms(sourceDir + QLatin1Char('/') + d.source.table, terms))
        return false;
    // count is only set once the terms have been read, and holds terms, not rows.
    count = terms.size();

    const QString pagesDir = sitepages::folder(d.source);
    QDir(programDir).mkpath(pagesDir);
    // Pages of terms that are gone go too.
    QDir pages(programDir + QLatin1Char('/') + pagesDir);
    // Removes every .html in the folder, the old home page too, which is written again below.
    for (const QString &old : pages.entryList({QStringLiteral("*.html")}, QDir::Files))
        pages.remove(old);

    QHash<QString, const Term *> byName;
    QHash<QString, QString> slugs;
    for (const Term &t : terms) {
        // Pointers into terms, which stays unchanged while termPage uses them.
        byName.insert(t.key.toLower(), &t);
        const QString name = slug(t.key);
        // "index" is refused because index.html is the home page, and a slug taken by an earlier
        // term would make both terms write one page.
        if (name.isEmpty() || name == QLatin1String("index") || slugs.contains(name))
            return fail(t.where + QStringLiteral(": the page name \"") + name + QStringLiteral("\" of ") + t.key
                        + QStringLiteral(" is empty, reserved or taken by ") + slugs.value(name));
        slugs.insert(name, t.key);
    }

    if (!writeFile(programDir + QLatin1Char('/') + sitepages::homePage(d.source), homePage(d, terms)))
        return false;

    const QString dbPath = programDir + QLatin1Char('/') + d.source.fileName;
    // A new database file every run, so no rows from an earlier run remain.
    QFile::remove(dbPath);
    bool ok = true;
    {
        // The connection is named after the table, so it never clashes with the default connection
        // or with the other dictionary's connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), d.source.table);
        db.setDatabaseName(dbPath);
        if (!db.open())
            return fail(db.lastError().text());
        QSqlQuery q(db);
        // Statements run in order; after the first failure, ok is false and the rest are not run.
        for (const QString &statement : dictionaryTableStatements(d.source.table))
            ok = ok && q.exec(statement);
        // A row per name, the other names beside the terms in the list's order.
        QList<QPair<QString, QString>> rows;
        for (const Term &t : terms) {
            const QString link = pagesDir + QLatin1Char('/') + slug(t.key) + QStringLiteral(".html");
            // A page that cannot be written stops the loop, and with ok false no row is inserted.
            if (!writeFile(programDir + QLatin1Char('/') + link, termPage(d, t, byName))) {
                ok = false;
                break;
            }
            for (const QString &name : QStringList{t.key} + t.also)
                rows.append({name, link});
        }
        // Other names are sorted in among the main names without regard to case.
        std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) {
            return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
        });
        // All rows go in one transaction; the Names column is always an empty string.
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO %1 (Key, Link, Names) VALUES (?, ?, '')").arg(d.source.table));
        for (qsizetype i = 0; ok && i < rows.size(); ++i) {
            q.addBindValue(rows.at(i).first);
            q.addBindValue(rows.at(i).second);
            if (!q.exec())
                ok = fail(q.lastError().text());
        }
        // The commit happens even after a failure, but ok stays false then.
        ok = db.commit() && ok;
        db.close();
    }
    QSqlDatabase::removeDatabase(d.source.table);
    // On any failure the half-written database is deleted, so no database is left for a failed
    // dictionary.
    if (!ok)
        QFile::remove(dbPath);
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Exits with 2 on wrong usage; the comma operator discards the false that fail returns.
    if (argc != 3)
        return fail(QStringLiteral("usage: makedictionaries <program folder> <term folders' folder>")), 2;
    const QString programDir = QString::fromLocal8Bit(argv[1]);
    const QString sourceDir = QString::fromLocal8Bit(argv[2]);
    // The program folder is created if it is missing, before any dictionary is written.
    QDir().mkpath(programDir);
    const Dictionary dictionaries[] = {
        {kPsychicDictionary, QStringLiteral("Zeph Istrelle"),
         QStringLiteral("psychic terms"),
         QStringLiteral("The words of psychic reading, mediumship and the esoteric traditions: the psychic senses, "
                        "ways of divination, energy work, spirits and the tools readers use.")},
        {kTarotDictionary, QStringLiteral("Zeph Korvanth"),
         QStringLiteral("tarot terms"),
         QStringLiteral("The words of tarot reading: the cards and their suits, the spreads, the ways of laying "
                        "out and reading the cards, and the history of the deck.")},
    };
    QList<QPair<Dictionary, qsizetype>> written;
    // The dictionaries are built in this order, so a failure in the first stops the run before the
    // second is touched.
    for (const Dictionary &d : dictionaries) {
        qsizetype count = 0;
        if (!writeDictionary(programDir, sourceDir, d, count))
            return 1;
        written.append({d, count});
    }
    // The site's home page is written last, only after both dictionaries have been built.
    return writeFile(programDir + QLatin1Char('/') + sitepages::kSiteHome, siteHome(written)) ? 0 : 1;
}
