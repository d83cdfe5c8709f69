#include "dictionary/DictionaryDatabase.h"
#include "platform/Platform.h"
#include "shell/ModeFlags.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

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
    case DictionaryStatus::NotADictionary:
    case DictionaryStatus::Damaged:
        break;
    }
    return QStringLiteral("The dictionary file \"%1\" is damaged and cannot be read, so no term is listed.\r"
                          "Please reinstall the program.").arg(path);
}

// One SQLite connection of its own, closed and removed when it goes.  Made
// and used in one thread.
class DictionaryConnection
{
public:
    DictionaryConnection(const QString &path, DictionaryTable::Access access)
    {
        static QAtomicInt serial;
        m_name = QStringLiteral("dictionary-%1").arg(serial.fetchAndAddRelaxed(1));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        if (access == DictionaryTable::Access::ReadOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        m_open = db.open();
    }
    ~DictionaryConnection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    bool isOpen() const { return m_open; }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
    bool m_open = false;
};

namespace {

using Connection = DictionaryConnection;

bool corrupt(const QSqlError &error)
{
    // SQLite's primary result code 11: the database disk image is malformed.
    return (error.nativeErrorCode().toInt() & 0xff) == 11;
}

// Runs a query and hands every row to onRow; a query that stops before the
// last row makes the whole read fail.
template <class OnRow>
DictionaryStatus readRows(const Connection &connection, QSqlQuery &q, OnRow onRow)
{
    if (!connection.isOpen())
        return DictionaryStatus::NotADictionary;
    q.setForwardOnly(true);
    if (!q.exec())
        return corrupt(q.lastError()) ? DictionaryStatus::Damaged : DictionaryStatus::NotADictionary;
    while (q.next())
        onRow(q);
    // next() also ends at damage: only a clean end is the end of the table.
    return q.lastError().isValid() ? DictionaryStatus::Damaged : DictionaryStatus::Ok;
}

bool isFile(const QString &path)
{
    // SQLite would create a missing file; a missing dictionary stays missing.
    return QFileInfo(path).isFile();
}

// Reads a file of the program's read-only with one query (its values bound
// in order), handing every row to onRow.
template <class OnRow>
DictionaryStatus readFile(const QString &path, const QString &sql, const QVariantList &values, OnRow onRow)
{
    if (!isFile(path))
        return DictionaryStatus::Missing;
    const Connection connection(path, DictionaryTable::Access::ReadOnly);
    QSqlQuery q(connection.db());
    q.prepare(sql);
    for (const QVariant &value : values)
        q.addBindValue(value);
    return readRows(connection, q, onRow);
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

KeyMatches readMatches(const QString &path, const QString &table, const std::function<bool(QStringView key)> &test)
{
    KeyMatches out;
    out.status = readFile(path, QStringLiteral("Select Key, Link from ") + table, {}, [&](const QSqlQuery &row) {
        ++out.rowCount;
        QString key = row.value(0).toString();
        if (test(key)) {
            out.keys << std::move(key);
            out.links << row.value(1).toString();
        }
    });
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

DictionaryTable::DictionaryTable(const QString &path, const QString &table, Access access, Read read)
{
    open(path, table, access, read);
}

DictionaryTable::~DictionaryTable()
{
    close();
}

void DictionaryTable::open(const QString &path, const QString &table, Access access, Read read)
{
    close();
    if (!isFile(path)) {
        m_status = DictionaryStatus::Missing;
        return;
    }
    m_connection = std::make_unique<DictionaryConnection>(path, access);
    const DictionaryConnection *connection = m_connection.get();
    m_table = table;
    m_read = read;
    {
        QSqlQuery q(connection->db());
        q.prepare((read == Read::LinksOnly ? QStringLiteral("Select Link from ")
                                           : QStringLiteral("Select * from "))
                  + table);
        int key = -1, link = -1, names = -1;
        QStringList linksRead;
        bool first = true;
        m_status = readRows(*connection, q, [&](const QSqlQuery &row) {
            ++m_recordCount;
            if (first) {
                first = false;
                const QSqlRecord record = row.record();
                key = record.indexOf(QStringLiteral("Key"));
                link = record.indexOf(QStringLiteral("Link"));
                names = record.indexOf(QStringLiteral("Names"));
            }
            if (read == Read::LinksOnly) {
                linksRead << row.value(link).toString();
                return;
            }
            DictionaryRow r;
            if (key >= 0)
                r.key = row.value(key).toString();
            if (link >= 0)
                r.link = row.value(link).toString();
            if (names >= 0)
                r.names = row.value(names).toString();
            m_rows << r;
        });
        // Gathered first, then hashed in one go: quicker than hashing as the rows come.
        m_links.reserve(linksRead.size());
        for (const QString &l : std::as_const(linksRead))
            m_links.insert(l);
        const QSqlRecord record = q.record();
        for (int i = 0; i < record.count(); ++i)
            m_columns << record.fieldName(i);
    }
    if (m_status != DictionaryStatus::Ok) {
        const DictionaryStatus status = m_status;
        close();
        m_status = status;
    }
}

void DictionaryTable::close()
{
    m_rows.clear();
    m_links.clear();
    m_recordCount = 0;
    m_columns.clear();
    m_connection.reset();
    m_status = DictionaryStatus::Missing;
}

bool DictionaryTable::hasColumn(const QString &name) const
{
    return m_columns.contains(name, Qt::CaseInsensitive);
}

bool DictionaryTable::addRows(const QList<DictionaryRow> &rows)
{
    if (!isOpen())
        return false;
    QSqlDatabase db = m_connection->db();
    if (!db.transaction())
        return false;
    bool ok = true;
    {
        QSqlQuery q(db);
        ok = q.prepare(QStringLiteral("Insert into %1 (Names, Key, Link) values (?, ?, ?)").arg(m_table));
        for (qsizetype i = 0; ok && i < rows.size(); ++i) {
            q.addBindValue(rows.at(i).names);
            q.addBindValue(rows.at(i).key);
            q.addBindValue(rows.at(i).link);
            ok = q.exec();
        }
    }
    if (!ok || !db.commit()) {
        db.rollback();
        return false;
    }
    m_recordCount += int(rows.size());
    if (m_read == Read::WholeRows)
        m_rows += rows;
    return true;
}

QString RemoveWildcards(const QString &text)
{
    return QString(text).remove(u'*');
}
