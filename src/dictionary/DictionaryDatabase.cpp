#include "dictionary/DictionaryDatabase.h"
#include "platform/Platform.h"
#include "shell/ModeFlags.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

std::optional<DictionarySource> currentDictionary()
{
    if (gKorvanthMode)
        return DictionarySource{QStringLiteral("tarot.dll"), QStringLiteral("tarot")};
    if (gIstrelleMode)
        return DictionarySource{QStringLiteral("psychic.dll"), QStringLiteral("psychic")};
    return std::nullopt;
}

QString dictionaryPath(const DictionarySource &source)
{
    return platform::app().programFolder() + QLatin1Char('/') + source.fileName;
}

DictionaryTable::DictionaryTable(const QString &path, const QString &table, Access access)
{
    open(path, table, access);
}

DictionaryTable::~DictionaryTable()
{
    close();
}

std::optional<DictionarySource> DictionaryTable::openCurrent(DictionaryTable &table)
{
    const std::optional<DictionarySource> source = currentDictionary();
    if (source)
        table.open(dictionaryPath(*source), source->table, Access::ReadOnly);
    return source;
}

bool DictionaryTable::open(const QString &path, const QString &table, Access access)
{
    close();
    // SQLite would create a missing file; a missing dictionary stays missing.
    if (!QFileInfo(path).isFile())
        return false;

    static int serial = 0;
    m_connection = QStringLiteral("dictionary-%1").arg(++serial);
    m_table = table;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(path);
    if (access == Access::ReadOnly)
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open())
        return false;

    // The table's name is one of ours, never the user's.
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("Select * from ") + table))
        return false;
    const QSqlRecord record = q.record();
    for (int i = 0; i < record.count(); ++i)
        m_columns << record.fieldName(i);
    const int key = record.indexOf(QStringLiteral("Key"));
    const int link = record.indexOf(QStringLiteral("Link"));
    const int names = record.indexOf(QStringLiteral("Names"));
    while (q.next()) {
        DictionaryRow row;
        if (key >= 0)
            row.key = q.value(key).toString();
        if (link >= 0)
            row.link = q.value(link).toString();
        if (names >= 0)
            row.names = q.value(names).toString();
        m_rows << row;
    }
    m_open = true;
    return true;
}

void DictionaryTable::close()
{
    m_open = false;
    m_rows.clear();
    m_columns.clear();
    if (m_connection.isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_connection.clear();
}

bool DictionaryTable::hasColumn(const QString &name) const
{
    return m_columns.contains(name, Qt::CaseInsensitive);
}

bool DictionaryTable::addRow(const DictionaryRow &row)
{
    if (!m_open)
        return false;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("Insert into %1 (Names, Key, Link) values (?, ?, ?)").arg(m_table));
    q.addBindValue(row.names);
    q.addBindValue(row.key);
    q.addBindValue(row.link);
    if (!q.exec())
        return false;
    m_rows << row;
    return true;
}

QString RemoveWildcards(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c != QLatin1Char('*'))
            out += c;
    return out;
}
