#pragma once
// What lies at a path, seen without opening it: for tests that check that a
// FIFO, a folder, a device node or a link the program met is left as it was.

#include <QFile>
#include <QString>

#include <sys/stat.h>

struct PathEntry {
    bool present = false;
    mode_t mode = 0;
    ino_t inode = 0;
    dev_t device = 0;   // the device a device node stands for
    QString link;       // where a link points
    bool operator==(const PathEntry &) const = default;
};

// The entry itself, or (follow) what it leads to.
inline PathEntry pathEntry(const QString &path, bool follow = false)
{
    PathEntry e;
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if ((follow ? ::stat(native.constData(), &st) : ::lstat(native.constData(), &st)) != 0)
        return e;
    e = {true, st.st_mode, st.st_ino, st.st_rdev, QFile::symLinkTarget(path)};
    return e;
}
