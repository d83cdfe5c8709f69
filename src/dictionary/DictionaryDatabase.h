#pragma once
// The dictionary databases: "psychic.dll" (table psychic) and "tarot.dll"
// (table tarot) beside the program, SQLite files whose rows carry the text
// columns Key, Link and Names.  Every handler opens its own DictionaryTable,
// reads the whole table once in the order the engine gives, and lets it go;
// nothing stays open between events.

#include <QList>
#include <QString>

#include <optional>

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

// The dictionary of the current mode: tarot terms when gKorvanthMode is set
// (tested first), psychic terms when gIstrelleMode is, otherwise none.
std::optional<DictionarySource> currentDictionary();

// The program folder, a separator and the file name.
QString dictionaryPath(const DictionarySource &source);

// The rows of one table, read on open.  A file that is missing, is no
// database or has no such table leaves the table closed, with no rows.
class DictionaryTable
{
public:
    enum class Access { ReadOnly, ReadWrite };

    DictionaryTable() = default;
    DictionaryTable(const QString &path, const QString &table, Access access = Access::ReadOnly);
    ~DictionaryTable();
    DictionaryTable(const DictionaryTable &) = delete;
    DictionaryTable &operator=(const DictionaryTable &) = delete;

    // Opens the current mode's dictionary; closed when no mode is chosen.
    static std::optional<DictionarySource> openCurrent(DictionaryTable &table);

    bool isOpen() const { return m_open; }
    // Whether the table has a column of that name (any letter case).
    bool hasColumn(const QString &name) const;
    int recordCount() const { return int(m_rows.size()); }
    const QList<DictionaryRow> &rows() const { return m_rows; }

    // Appends a row to the file at once (bound values) and to the rows read;
    // false when the table is closed or the write failed.
    bool addRow(const DictionaryRow &row);

private:
    bool open(const QString &path, const QString &table, Access access);
    void close();

    QString m_connection;
    QString m_table;
    QStringList m_columns;
    QList<DictionaryRow> m_rows;
    bool m_open = false;
};

// The text with every "*" left out; nothing else changes.
QString RemoveWildcards(const QString &text);
