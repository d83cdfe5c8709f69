#pragma once
// Looking at a database file and what lies beside it without waiting and
// without writing: for a file the program did not make (an update) or must
// leave as it found it (the install check).

#include <QByteArray>
#include <QString>

// A descriptor for reading the file at name (its links followed) when it is
// a regular file, otherwise -1.  Nothing else is opened in a way that could
// wait: a FIFO waits in open for a writer that never comes, a device may
// read without end.  The caller closes it.
int openRegular(const QByteArray &name);

// Whether a rollback journal or write-ahead log beside the database at path
// holds changes that are not in the file alone: a write to it still under
// way, or cut off.  Such a file is not to be read alone.
bool unfinishedWriteBeside(const QString &path);
