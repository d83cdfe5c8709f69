#include "dictionary/DictionaryDatabase.h"
#include "dictionary/DatabaseFiles.h"
#include "platform/Platform.h"
#include "shell/ModeFlags.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

std::optional<DictionarySource> currentDictionary()
{
    if (gKorvanthMode)
        return kTarotDictionary;
    if (gIstrelleMode)
        return kPsychicDictionary;
    return std::nullopt;
}

QString dictionaryPath(const DictionarySource &source)
{
    return platform::app().programFolder() + QLatin1Char('/') + source.fileName;
}

QString unreadableDictionaryMessage(DictionaryStatus status, const QString &path)
{
    switch (status) {
    case DictionaryStatus::Ok:
        return QString();
    case DictionaryStatus::Missing:
        return QStringLiteral("The dictionary file \"%1\" is missing, so no term can be listed.\r"
                              "Please reinstall the program.").arg(path);
    case DictionaryStatus::Unavailable:
        return QStringLiteral("The dictionary file \"%1\" cannot be read just now, so no term is listed.\r"
                              "It may be in use by another program; please try again later.").arg(path);
    case DictionaryStatus::NotAFile:
        if (const std::optional<NotAFile> found = notAFileAtOrBeside(path)) {
            if (found->path == path)
                return QStringLiteral("The dictionary file \"%1\" is %2, not a file, so no term can be listed.\r"
                                      "Please remove it, then reinstall the program.").arg(path, found->kind);
            return QStringLiteral("The dictionary file \"%1\" has \"%2\" beside it, which is %3, not a file, so no "
                                  "term is listed.\rPlease remove \"%2\", or ask the program's owner to, then try "
                                  "again.").arg(path, found->path, found->kind);
        }
        // Put right since it was looked at.
        return unreadableDictionaryMessage(DictionaryStatus::Unavailable, path);
    case DictionaryStatus::NotADictionary:
    case DictionaryStatus::Damaged:
        break;
    }
    return QStringLiteral("The dictionary file \"%1\" is damaged and cannot be read, so no term is listed.\r"
                          "Please reinstall the program.").arg(path);
}

QStringList dictionaryTableStatements(const QString &table)
{
    return {QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (Key TEXT, Link TEXT, Names TEXT)").arg(table),
            linkIndexStatement(table)};
}

QString linkIndexStatement(const QString &table)
{
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1_link ON %1 (Link)").arg(table);
}

namespace {

// A journal beside a database is what a write that never finished leaves:
// the file's old pages, to be put back before it can be read.  SQLite puts
// them back on the next read, but only through a connection that may write.
void undoUnfinishedWrite(const QString &path)
{
    if (!QFileInfo::exists(path + QStringLiteral("-journal")))
        return;
    // A journal of a write still under way is no business of ours: no waiting.
    const DictionaryConnection writer(path, DictionaryConnection::Access::ReadWrite,
                                      QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    QSqlQuery q(writer.db());
    q.exec(QStringLiteral("Select count(*) from sqlite_master"));
}

} // namespace

DictionaryConnection::DictionaryConnection(const QString &path, Access access, const QString &options)
{
    static QAtomicInt serial;
    if (access == Access::ReadOnly)
        undoUnfinishedWrite(path);
    m_name = QStringLiteral("dictionary-%1").arg(serial.fetchAndAddRelaxed(1));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    QStringList connectOptions;
    if (access == Access::AsFound) {
        // Immutable: SQLite looks for no journal, log or lock beside it.
        db.setDatabaseName(QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded())
                           + QStringLiteral("?mode=ro&immutable=1"));
        connectOptions << QStringLiteral("QSQLITE_OPEN_URI");
    } else {
        db.setDatabaseName(path);
    }
    if (access != Access::ReadWrite)
        connectOptions << QStringLiteral("QSQLITE_OPEN_READONLY");
    if (!options.isEmpty())
        connectOptions << options;
    db.setConnectOptions(connectOptions.join(QLatin1Char(';')));
    m_open = db.open();
}

DictionaryConnection::~DictionaryConnection()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

DictionaryStatus statusOf(const QSqlError &error)
{
    // SQLite's primary result codes.
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case 11:   // the database disk image is malformed
        return DictionaryStatus::Damaged;
    case 1:    // no such table or column
    case 26:   // not a database
        return DictionaryStatus::NotADictionary;
    default:   // busy, locked, read-only, no permission, input or output failed
        return DictionaryStatus::Unavailable;
    }
}

namespace {

using Connection = DictionaryConnection;

bool isFile(const QString &path)
{
    // SQLite would create a missing file; a missing dictionary stays missing.
    return QFileInfo(path).isFile();
}

// Reads a file of the program's read-only with one query (its values bound
// in order), handing every row to onRow; a query that stops before the last
// row makes the whole read fail.
template <class OnRow>
DictionaryStatus readFile(const QString &path, const QString &sql, const QVariantList &values, OnRow onRow,
                          Connection::Access access = Connection::Access::ReadOnly)
{
    // SQLite opens these by name and would wait on a FIFO for ever.
    if (notAFileAtOrBeside(path))
        return DictionaryStatus::NotAFile;
    if (!isFile(path))
        return DictionaryStatus::Missing;
    const Connection connection(path, access);
    if (!connection.isOpen())
        return statusOf(connection.db().lastError());
    QSqlQuery q(connection.db());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return statusOf(q.lastError());
    for (const QVariant &value : values)
        q.addBindValue(value);
    if (!q.exec())
        return statusOf(q.lastError());
    while (q.next())
        onRow(q);
    // next() also ends at damage: only a clean end is the end of the table.
    return q.lastError().isValid() ? statusOf(q.lastError()) : DictionaryStatus::Ok;
}

} // namespace

KeyColumn readKeys(const QString &path, const QString &table)
{
    KeyColumn out;
    // The table's name is one of ours, never the user's.
    out.status = readFile(path, QStringLiteral("Select Key from ") + table, {},
                          [&](const QSqlQuery &row) { out.keys << row.value(0).toString(); });
    if (out.status != DictionaryStatus::Ok)
        out.keys.clear();
    return out;
}

KeyMatches readMatches(const QString &path, const QString &table, const std::function<bool(QStringView key)> &test,
                       DictionaryConnection::Access access)
{
    KeyMatches out;
    out.status = readFile(
        path, QStringLiteral("Select Key, Link from ") + table, {},
        [&](const QSqlQuery &row) {
            ++out.rowCount;
            QString key = row.value(0).toString();
            if (test(key)) {
                out.keys << std::move(key);
                out.links << row.value(1).toString();
            }
        },
        access);
    if (out.status != DictionaryStatus::Ok)
        out = KeyMatches{out.status, {}, {}, 0};
    return out;
}

LinkLookup findLink(const QString &path, const QString &table, const QString &term)
{
    LinkLookup out;
    // SQLite folds ASCII letters only: the engine narrows the rows, and the
    // comparison below decides.  A term with other letters reads every row.
    bool ascii = true;
    for (QChar c : term)
        ascii = ascii && c.unicode() < 128;
    const QString sql = QStringLiteral("Select Key, Link from ") + table
                        + (ascii ? QStringLiteral(" where Key = ? collate nocase") : QString());
    out.status = readFile(path, sql, ascii ? QVariantList{term} : QVariantList{}, [&](const QSqlQuery &row) {
        if (!out.link && row.value(0).toString().compare(term, Qt::CaseInsensitive) == 0)
            out.link = row.value(1).toString();
    });
    if (out.status != DictionaryStatus::Ok)
        out.link.reset();
    return out;
}

QString RemoveWildcards(const QString &text)
{
    return QString(text).remove(u'*');
}
