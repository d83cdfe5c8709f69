#pragma once
// Looking at a database file and what lies beside it without waiting and
// without writing: for a file the program did not make (an update), must
// leave as it found it (the install check), or is about to hand to SQLite
// (a dictionary).

#include <QByteArray>
#include <QString>

#include <optional>

// A descriptor for reading the file at name (its links followed) when it is
// a regular file, otherwise -1 with errno set: that of the stat or open that
// failed, or 0 for a file of another kind.  Nothing else is opened in a way
// that could wait: a FIFO waits in open for a writer that never comes, a
// device may read without end.  The caller closes it.
int openRegular(const QByteArray &name);

// A file SQLite would open by name that is there but is not a regular file:
// a FIFO waits in open for a writer that never comes, and a folder, device
// or socket is no database or journal either.
struct NotAFile {
    QString path;
    QString kind;   // "a folder", "a FIFO (named pipe)", "a device", "a socket"
};
// The database file at path or one that SQLite opens beside it (its rollback
// journal, its write-ahead log and the log's index), or the super-journal
// the journal names, looked at with stat alone, links followed (the journal
// is read only when it is a regular file): the first that is there and is
// not a regular file.  Files that are not there are no concern of this.
std::optional<NotAFile> notAFileAtOrBeside(const QString &path);

// A rollback journal or write-ahead log beside a database file that keeps
// the file from being read alone: one holding changes that are not in the
// file (a write to it still under way, or cut off), or one that cannot be
// read, which may hold them.  An empty one, or a journal whose header is
// zeroed, holds nothing.
struct WriteBeside {
    enum class Kind { Journal, Log };
    Kind kind;
    QString path;         // the journal or log
    QString unreadable;   // why it cannot be read; empty when it was read
};
std::optional<WriteBeside> unfinishedWriteBeside(const QString &path);
