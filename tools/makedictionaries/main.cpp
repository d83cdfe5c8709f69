// Writes "psychic.dll" and "tarot.dll" (SQLite databases, table psychic and
// table tarot with the text columns Key, Link and Names) into the program
// folder, and one HTML page per term under dictionary/<table>/.  A term's
// Link is the page's path relative to the program folder, which the result
// window resolves against the folder it runs from.
//
//   makedictionaries <program folder> <folder of psychic.txt and tarot.txt>
//
// A term list holds one term a line: the term, " | ", its definition.
// Blank lines and lines starting with "#" are skipped.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <cstdio>

namespace {

struct Term {
    QString key;
    QString definition;
};

struct Dictionary {
    QString table;   // also the base name of the term list
    QString file;
    QString title;
};

bool fail(const QString &what)
{
    std::fprintf(stderr, "makedictionaries: %s\n", qPrintable(what));
    return false;
}

bool readTerms(const QString &path, QList<Term> &terms)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read ") + path);
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    int lineNo = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++lineNo;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int bar = line.indexOf(QStringLiteral(" | "));
        if (bar <= 0)
            return fail(QStringLiteral("%1:%2: no \" | \" between term and definition").arg(path).arg(lineNo));
        terms.append({line.left(bar).trimmed(), line.mid(bar + 3).trimmed()});
    }
    return true;
}

// The file name of a term's page: lower case, runs of other characters as one dash.
QString slug(const QString &key)
{
    QString s = key.toLower();
    s.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    while (s.startsWith(QLatin1Char('-')))
        s.remove(0, 1);
    while (s.endsWith(QLatin1Char('-')))
        s.chop(1);
    return s;
}

QString page(const Dictionary &d, const Term &t)
{
    const QString key = t.key.toHtmlEscaped();
    return QStringLiteral(
               "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
               "<title>%1 - %2</title>\n<style>\n"
               "body { font-family: Verdana, 'DejaVu Sans', sans-serif; margin: 0; background: #faf7ff; color: #222; }\n"
               "header { background: #4a1db4; color: #fff; padding: 10px 18px; font-size: 13px; }\n"
               "main { padding: 14px 22px; max-width: 46em; }\n"
               "h1 { color: #4a1db4; font-size: 22px; margin: 8px 0 12px; }\n"
               "p { font-size: 14px; line-height: 1.55; }\n"
               "</style>\n</head>\n<body>\n<header>%2</header>\n"
               "<main>\n<h1>%1</h1>\n<p>%3</p>\n</main>\n</body>\n</html>\n")
        .arg(key, d.title.toHtmlEscaped(), t.definition.toHtmlEscaped());
}

bool writeDictionary(const QString &programDir, const QString &sourceDir, const Dictionary &d)
{
    QList<Term> terms;
    if (!readTerms(sourceDir + QLatin1Char('/') + d.table + QStringLiteral(".txt"), terms))
        return false;

    const QString pagesDir = QStringLiteral("dictionary/") + d.table;
    QDir(programDir).mkpath(pagesDir);
    const QString dbPath = programDir + QLatin1Char('/') + d.file;
    QFile::remove(dbPath);

    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), d.table);
        db.setDatabaseName(dbPath);
        if (!db.open())
            return fail(db.lastError().text());
        QSqlQuery q(db);
        ok = q.exec(QStringLiteral("CREATE TABLE %1 (Key TEXT, Link TEXT, Names TEXT)").arg(d.table));
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO %1 (Key, Link, Names) VALUES (?, ?, '')").arg(d.table));
        QStringList seen;
        for (const Term &t : terms) {
            const QString name = slug(t.key);
            if (seen.contains(name)) {
                ok = fail(QStringLiteral("two terms share the page ") + name);
                break;
            }
            seen << name;
            const QString link = pagesDir + QLatin1Char('/') + name + QStringLiteral(".html");
            QFile out(programDir + QLatin1Char('/') + link);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                ok = fail(QStringLiteral("cannot write ") + out.fileName());
                break;
            }
            out.write(page(d, t).toUtf8());
            q.addBindValue(t.key);
            q.addBindValue(link);
            if (!q.exec()) {
                ok = fail(q.lastError().text());
                break;
            }
        }
        ok = db.commit() && ok;
        db.close();
    }
    QSqlDatabase::removeDatabase(d.table);
    if (!ok)
        QFile::remove(dbPath);
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return fail(QStringLiteral("usage: makedictionaries <program folder> <term list folder>")), 2;
    const QString programDir = QString::fromLocal8Bit(argv[1]);
    const QString sourceDir = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(programDir);
    const Dictionary dictionaries[] = {
        {QStringLiteral("psychic"), QStringLiteral("psychic.dll"), QStringLiteral("Zeph Istrelle - dictionary of psychic terms")},
        {QStringLiteral("tarot"), QStringLiteral("tarot.dll"), QStringLiteral("Zeph Korvanth - dictionary of tarot terms")},
    };
    for (const Dictionary &d : dictionaries)
        if (!writeDictionary(programDir, sourceDir, d))
            return 1;
    return 0;
}
