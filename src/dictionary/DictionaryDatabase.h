#pragma once
// The dictionary databases: "psychic.dll" (table psychic) and "tarot.dll"
// (table tarot) in the program folder, SQLite files whose rows carry the text
// columns Key, Link and Names.  Every handler reads afresh what it needs,
// in the order the engine gives, and lets the file go; nothing stays open
// between events.  A file that cannot be read to its end counts as
// unreadable as a whole: no handler works on part of a table.  A write
// that never finished (the program killed, the disk full) is undone before
// the next read.

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Which file and table a dictionary lives in.
struct DictionarySource {
    QString fileName;
    QString table;
    bool operator==(const DictionarySource &) const = default;
};

// The two dictionaries.
inline const DictionarySource kPsychicDictionary{QStringLiteral("psychic.dll"), QStringLiteral("psychic")};
inline const DictionarySource kTarotDictionary{QStringLiteral("tarot.dll"), QStringLiteral("tarot")};

// The dictionary of the current mode: tarot terms when gKorvanthMode is set
// (tested first), psychic terms when gIstrelleMode is, otherwise none.
std::optional<DictionarySource> currentDictionary();

// The program folder, a separator and the file name.
QString dictionaryPath(const DictionarySource &source);

enum class DictionaryStatus {
    Ok,
    Missing,         // no such file
    NotADictionary,  // no database, or no table of that name with the columns asked for
    Damaged,         // the database cannot be read to its end
    Unavailable,     // the file cannot be read just now (in use, no permission)
    NotAFile,        // it, or a file SQLite would open beside it, is a folder, FIFO, device or socket
};

// The statements that make a dictionary's table, or complete one made
// before: its three text columns, and an index of its links by which an
// update finds what the dictionary lacks without reading it whole.
QStringList dictionaryTableStatements(const QString &table);
QString linkIndexStatement(const QString &table);

// One SQLite connection of its own to a file, closed and removed when it
// goes; made and used in one thread.  Before a read-only connection opens a
// dictionary, a write to it that never finished is undone.  A connection
// "as found" reads the file alone, as it lies, and takes no lock: it undoes
// and writes nothing whatever lies beside the file, so it is for a file
// with no unfinished write beside it (see unfinishedWriteBeside).
class DictionaryConnection
{
public:
    enum class Access { ReadOnly, ReadWrite, AsFound };
    DictionaryConnection(const QString &path, Access access, const QString &options = QString());
    ~DictionaryConnection();
    DictionaryConnection(const DictionaryConnection &) = delete;
    DictionaryConnection &operator=(const DictionaryConnection &) = delete;
    bool isOpen() const { return m_open; }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
    bool m_open = false;
};

// What an error of SQLite tells of the file it was reading.
DictionaryStatus statusOf(const QSqlError &error);

// What to tell the user of a dictionary file that cannot be read.  Of one
// that is not a file or has such a thing beside it, the files are looked at
// again (without waiting) to say which and what it is.
QString unreadableDictionaryMessage(DictionaryStatus status, const QString &path);

// The Key column of a table, in table order.
struct KeyColumn {
    DictionaryStatus status = DictionaryStatus::Ok;
    QStringList keys;
};
KeyColumn readKeys(const QString &path, const QString &table);

// The rows of a table whose Key passes the test, read with their Link in
// one pass: their keys and links side by side, in table order, and how many
// rows the table has.  Only the rows that pass keep their text.
struct KeyMatches {
    DictionaryStatus status = DictionaryStatus::Ok;
    QStringList keys;
    QStringList links;
    qsizetype rowCount = 0;
};
KeyMatches readMatches(const QString &path, const QString &table, const std::function<bool(QStringView key)> &test,
                       DictionaryConnection::Access access = DictionaryConnection::Access::ReadOnly);

// The Link of the first row whose Key equals the term, ignoring case.
struct LinkLookup {
    DictionaryStatus status = DictionaryStatus::Ok;
    std::optional<QString> link;
};
LinkLookup findLink(const QString &path, const QString &table, const QString &term);

// The text with every "*" left out; nothing else changes.
QString RemoveWildcards(const QString &text);
