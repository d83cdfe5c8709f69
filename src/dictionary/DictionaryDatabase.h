#pragma once
// The dictionary databases: "psychic.dll" (table psychic) and "tarot.dll"
// (table tarot) beside the program, SQLite files whose rows carry the text
// columns Key, Link and Names.  Every handler reads afresh what it needs,
// in the order the engine gives, and lets the file go; nothing stays open
// between events.  A file that cannot be read to its end counts as
// unreadable as a whole: no handler works on part of a table.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class DictionaryConnection;

struct DictionaryRow {
    QString key;
    QString link;
    QString names;
};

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
};

// What to tell the user of a dictionary file that cannot be read.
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
KeyMatches readMatches(const QString &path, const QString &table, const std::function<bool(QStringView key)> &test);

// The Link of the first row whose Key equals the term, ignoring case.
struct LinkLookup {
    DictionaryStatus status = DictionaryStatus::Ok;
    std::optional<QString> link;
};
LinkLookup findLink(const QString &path, const QString &table, const QString &term);

// Every row of one table, read on open.  A file that is missing, damaged,
// no database or without such a table leaves the table closed, with no rows.
class DictionaryTable
{
public:
    enum class Access { ReadOnly, ReadWrite };
    // What the table keeps of the rows it reads on open: each row whole, or
    // the set of their links alone (for a merge, which only asks which pages
    // the table already has).
    enum class Read { WholeRows, LinksOnly };

    DictionaryTable(const QString &path, const QString &table, Access access = Access::ReadOnly,
                    Read read = Read::WholeRows);
    ~DictionaryTable();
    DictionaryTable(const DictionaryTable &) = delete;
    DictionaryTable &operator=(const DictionaryTable &) = delete;

    bool isOpen() const { return m_status == DictionaryStatus::Ok; }
    DictionaryStatus status() const { return m_status; }
    // Whether the table has a column of that name (any letter case).
    bool hasColumn(const QString &name) const;
    // The rows read on open and added since.
    int recordCount() const { return m_recordCount; }
    // Read WholeRows: the rows read on open and added since.
    const QList<DictionaryRow> &rows() const { return m_rows; }
    // Read LinksOnly: the links of the rows read on open.
    const QSet<QString> &links() const { return m_links; }

    // Appends the rows to the file in one transaction: all of them, or none
    // when one fails.  False when the table is closed or the write failed.
    bool addRows(const QList<DictionaryRow> &rows);

private:
    void open(const QString &path, const QString &table, Access access, Read read);
    void close();

    std::unique_ptr<DictionaryConnection> m_connection;
    QString m_table;
    QStringList m_columns;
    Read m_read = Read::WholeRows;
    QList<DictionaryRow> m_rows;
    QSet<QString> m_links;
    int m_recordCount = 0;
    DictionaryStatus m_status = DictionaryStatus::Missing;
};

// The text with every "*" left out; nothing else changes.
QString RemoveWildcards(const QString &text);
