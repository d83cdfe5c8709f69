#pragma once
// Tiny dictionary databases for the tests, written with plain SQLite.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTest>

struct FixtureRow {
    QString key;
    QString link;
    QString names;
};

// Writes `file` in `folder` with the given table; columns default to the
// dictionary's three.  Returns the file's path.
inline QString makeDictionary(const QString &folder, const QString &file, const QString &table,
                              const QList<FixtureRow> &rows,
                              const QStringList &columns = {"Key", "Link", "Names"})
{
    const QString path = folder + '/' + file;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(path);
        if (!db.open())
            qFatal("fixture: %s", qPrintable(db.lastError().text()));
        QSqlQuery q(db);
        QStringList defs;
        for (const QString &c : columns)
            defs << c + " TEXT";
        if (!q.exec("CREATE TABLE " + table + " (" + defs.join(", ") + ")"))
            qFatal("fixture: %s", qPrintable(q.lastError().text()));
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks << "?";
        for (const FixtureRow &r : rows) {
            q.prepare("INSERT INTO " + table + " (" + columns.join(", ") + ") VALUES (" + marks.join(", ") + ")");
            for (const QString &c : columns)
                q.addBindValue(c == "Key" ? r.key : c == "Link" ? r.link : r.names);
            if (!q.exec())
                qFatal("fixture: %s", qPrintable(q.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("fixture");
    return path;
}

// The Key and Link of every row of a table, "key|link|names", in table order.
inline QStringList readDictionary(const QString &path, const QString &table)
{
    QStringList out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture-read");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q("SELECT Key, Link, Names FROM " + table, db);
        while (q.next())
            out << q.value(0).toString() + '|' + q.value(1).toString() + '|' + q.value(2).toString();
        db.close();
    }
    QSqlDatabase::removeDatabase("fixture-read");
    return out;
}
