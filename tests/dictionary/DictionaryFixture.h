#pragma once
// Tiny dictionary databases for the tests, written with plain SQLite, and
// the reset that leaves no dictionary open between window tests.

#include "FakePlatform.h"
#include "dictionary/Lookup.h"
#include "shell/ModeFlags.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTest>
#include <QtEndian>

struct FixtureRow {
    QString key;
    QString link;
    QString names;
};

// Unloads every form, closes the open dictionary and forgets the pages the
// result windows were asked for, so the next window test starts clean.
inline void resetDictionariesForTest()
{
    unloadAllFormsForTest();
    gIstrelleMode = gKorvanthMode = 0;
    gIstrelleLookup.clear();
    gKorvanthLookup.clear();
}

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

// Writes the file at path with SQL of the test's own: the text encoding is
// set first, then each statement runs with its values bound.
inline QString writeDatabase(const QString &path, const QString &encoding,
                             const QList<std::pair<QString, QVariantList>> &statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture-sql");
        db.setDatabaseName(path);
        if (!db.open())
            qFatal("fixture: %s", qPrintable(db.lastError().text()));
        QSqlQuery q(db);
        if (!q.exec("PRAGMA encoding = '" + encoding + "'"))
            qFatal("fixture: %s", qPrintable(q.lastError().text()));
        for (const auto &[sql, values] : statements) {
            q.prepare(sql);
            for (const QVariant &value : values)
                q.addBindValue(value);
            if (!q.exec())
                qFatal("fixture: %s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("fixture-sql");
    return path;
}

// The Key and Link of every row of a table, "key|link|names", in table order;
// `key` may read the Key otherwise ("hex(Key)": the bytes stored).
inline QStringList readDictionary(const QString &path, const QString &table, const QString &key = "Key")
{
    QStringList out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture-read");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q("SELECT " + key + ", Link, Names FROM " + table, db);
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

// A dictionary of many rows, "Term 00001".."Term n", links
// dictionary/psychic/term-<i>.html.
inline QList<FixtureRow> manyRows(int n, const QString &names = QString(), int keyPadding = 0)
{
    QList<FixtureRow> rows;
    rows.reserve(n);
    for (int i = 1; i <= n; ++i)
        rows << FixtureRow{QStringLiteral("Term %1").arg(i, 5, 10, QLatin1Char('0')) + QString(keyPadding, QLatin1Char('x')),
                           QStringLiteral("dictionary/psychic/term-%1.html").arg(i), names};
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

// Leaves a dictionary as a write killed halfway leaves it: the file and its
// journal as they were while a transaction adding `rows` rows was open, the
// file already holding some of the new pages.  Fails the test when the
// file was not touched, as then nothing would show the journal's use.
inline void leaveUnfinishedWrite(const QString &path, const QString &table, int rows)
{
    QFile original(path);
    if (!original.open(QIODevice::ReadOnly))
        qFatal("fixture: cannot read %s", qPrintable(path));
    const QByteArray before = original.readAll();
    original.close();
    const QString snapshot = path + ".snapshot";
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture-killed");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        // A cache of a few pages spills the new pages into the file at once.
        q.exec("PRAGMA cache_size = 2");
        db.transaction();
        q.prepare("INSERT INTO " + table + " (Key, Link, Names) VALUES (?, ?, 'astro')");
        for (int i = 0; i < rows; ++i) {
            q.addBindValue(QStringLiteral("Half-written term %1 ").arg(i) + QString(200, 'h'));
            q.addBindValue(QStringLiteral("dictionary/%1/half-%2.html").arg(table).arg(i));
            q.exec();
        }
        QFile::remove(snapshot);
        QFile::remove(snapshot + "-journal");
        if (!QFile::copy(path, snapshot) || !QFile::copy(path + "-journal", snapshot + "-journal"))
            qFatal("fixture: no journal beside %s", qPrintable(path));
        db.rollback();
        db.close();
    }
    QSqlDatabase::removeDatabase("fixture-killed");
    QFile::remove(path);
    QFile::rename(snapshot, path);
    QFile::rename(snapshot + "-journal", path + "-journal");
    QFile after(path);
    after.open(QIODevice::ReadOnly);
    if (after.readAll() == before)
        qFatal("fixture: the unfinished write left %s as it was", qPrintable(path));
}

// Ends the journal with the name of a super-journal, as a write to several
// databases at once does: the name, its length, the sum of its bytes (as
// chars) and the journal's magic number, after a page number of its own.
inline void nameSuperJournal(const QString &journal, const QByteArray &superJournal)
{
    const auto bigEndian = [](quint32 value) {
        QByteArray bytes(4, '\0');
        qToBigEndian(value, bytes.data());
        return bytes;
    };
    quint32 sum = 0;
    for (const char c : superJournal)
        sum += quint32(c);
    QFile file(journal);
    if (!file.open(QIODevice::Append))
        qFatal("fixture: cannot write %s", qPrintable(journal));
    file.write(bigEndian(0x7fffffff) + superJournal + bigEndian(quint32(superJournal.size())) + bigEndian(sum)
               + QByteArray::fromHex("d9d505f920a163d7"));
}

// Empties the cells of a page in the middle of an SQLite file, as a disk
// that lost a write leaves it: SQLite reads its rows as blank ones without
// an error, and only a check of the file finds the damage.
inline void blankMiddlePage(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        qFatal("fixture: cannot damage %s", qPrintable(path));
    const qint64 at = (f.size() / 4096 / 2) * 4096;
    f.seek(at);
    QByteArray page = f.read(4096);
    // A leaf page of a table: its cells lie from the offset in bytes 5-6 to the end.
    if (page.at(0) != 13)
        qFatal("fixture: the middle page of %s holds no rows", qPrintable(path));
    const int content = (quint8(page.at(5)) << 8) | quint8(page.at(6));
    page.replace(content, 4096 - content, QByteArray(4096 - content, '\0'));
    f.seek(at);
    f.write(page);
}

// Installs a page (a small file titled with the row's term) for every row's
// link under dictionary/ in the program folder.
inline void installPages(const QString &programFolder, const QList<FixtureRow> &rows)
{
    QSet<QString> folders, written;
    for (const FixtureRow &r : rows) {
        // The first row of a link names its page.
        if (!r.link.startsWith("dictionary/") || written.contains(r.link))
            continue;
        written.insert(r.link);
        const QString path = programFolder + '/' + r.link;
        const QString folder = QFileInfo(path).path();
        if (!folders.contains(folder)) {
            QDir().mkpath(folder);
            folders.insert(folder);
        }
        QFile page(path);
        if (!page.open(QIODevice::WriteOnly))
            qFatal("fixture: cannot write %s", qPrintable(path));
        const QByteArray name = r.key.toHtmlEscaped().toUtf8();
        page.write("<html><head><title>" + name + "</title></head><body><h1>" + name + "</h1></body></html>");
    }
}
