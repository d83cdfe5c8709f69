#include "dictionary/DatabaseFiles.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int openRegular(const QByteArray &name)
{
    struct stat info;
    if (::stat(name.constData(), &info) != 0)
        return -1;
    if (!S_ISREG(info.st_mode)) {
        errno = 0;
        return -1;
    }
    // It may have been swapped since: checked again on what was opened.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    int error = 0;   // another kind of file
    if (::fstat(fd, &info) != 0)
        error = errno;
    else if (S_ISREG(info.st_mode))
        return fd;
    ::close(fd);
    errno = error;
    return -1;
}

namespace {

// What the file at name is when it is there and is not a regular file.
std::optional<QString> otherKindAt(const QString &name)
{
    struct stat info;
    if (::stat(QFile::encodeName(name).constData(), &info) != 0 || S_ISREG(info.st_mode))
        return std::nullopt;   // not there (or not to be reached), or a file
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(info.st_mode))
        return QStringLiteral("a FIFO (named pipe)");
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(info.st_mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a special file");
}

} // namespace

std::optional<NotAFile> notAFileAtOrBeside(const QString &path)
{
    for (const char *suffix : {"", "-journal", "-wal", "-shm"}) {
        const QString name = path + QLatin1String(suffix);
        if (const std::optional<QString> kind = otherKindAt(name))
            return NotAFile{name, *kind};
    }
    return std::nullopt;
}

std::optional<WriteBeside> unfinishedWriteBeside(const QString &path)
{
    using Kind = WriteBeside::Kind;
    for (const auto &[kind, suffix] : {std::pair{Kind::Journal, "-journal"}, std::pair{Kind::Log, "-wal"}}) {
        const WriteBeside beside{kind, path + QLatin1String(suffix), QString()};
        const auto unreadable = [&](int error) {
            WriteBeside why = beside;
            why.unreadable = error ? QString::fromLocal8Bit(std::strerror(error))
                                   : QStringLiteral("it is not a regular file");
            return why;
        };
        const int fd = openRegular(QFile::encodeName(beside.path));
        if (fd < 0) {
            if (errno == ENOENT || errno == ENOTDIR)
                continue;   // none there
            return unreadable(errno);
        }
        char first = 0;
        const ssize_t read = ::pread(fd, &first, 1, 0);
        const int error = errno;
        ::close(fd);
        if (read < 0)
            return unreadable(error);
        if (read == 1 && first != 0)
            return beside;
    }
    return std::nullopt;
}
