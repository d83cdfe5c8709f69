#pragma once
// Tiny dictionary databases for the tests, written with plain SQLite.

#include <QFile>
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
        db.transaction();
        q.prepare("INSERT INTO " + table + " (" + columns.join(", ") + ") VALUES (" + marks.join(", ") + ")");
        for (const FixtureRow &r : rows) {
            for (const QString &c : columns) {
                const QString &value = c == "Key" ? r.key : c == "Link" ? r.link : r.names;
                // A null text is SQL's NULL.
                q.addBindValue(value.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(value));
            }
            if (!q.exec())
                qFatal("fixture: %s", qPrintable(q.lastError().text()));
        }
        db.commit();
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

// Overwrites one page of an SQLite file (4096-byte pages) in its middle with
// garbage, as a disk or a copy that went wrong would leave it.
inline void damageMiddlePage(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        qFatal("fixture: cannot damage %s", qPrintable(path));
    const qint64 pages = f.size() / 4096;
    f.seek((pages / 2) * 4096);
    f.write(QByteArray(4096, char(0xA5)));
}

// A dictionary of many rows, "Term 00001".."Term n", links term-<i>.html.
inline QList<FixtureRow> manyRows(int n, const QString &names = QString(), int keyPadding = 0)
{
    QList<FixtureRow> rows;
    rows.reserve(n);
    for (int i = 1; i <= n; ++i)
        rows << FixtureRow{QStringLiteral("Term %1").arg(i, 5, 10, QLatin1Char('0')) + QString(keyPadding, QLatin1Char('x')),
                           QStringLiteral("pages/term-%1.html").arg(i), names};
    return rows;
}

// A trigger that refuses to write a row with that key, as a full disk or a
// locked file would refuse the write.
inline void refuseKey(const QString &path, const QString &table, const QString &key)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture-trigger");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        if (!q.exec("CREATE TRIGGER refuse BEFORE INSERT ON " + table + " WHEN NEW.Key = '" + key
                    + "' BEGIN SELECT RAISE(ABORT, 'refused'); END"))
            qFatal("fixture: %s", qPrintable(q.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase("fixture-trigger");
}
