#include "dictionary/DatabaseFiles.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int openRegular(const QByteArray &name)
{
    struct stat info;
    if (::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return -1;
    // It may have been swapped since: checked again on what was opened.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool unfinishedWriteBeside(const QString &path)
{
    for (const char *suffix : {"-journal", "-wal"}) {
        const int fd = openRegular(QFile::encodeName(path) + suffix);
        if (fd < 0)
            continue;
        // An empty one, or a journal whose header is zeroed, holds nothing.
        char first = 0;
        const bool changes = ::pread(fd, &first, 1, 0) == 1 && first != 0;
        ::close(fd);
        if (changes)
            return true;
    }
    return false;
}
