#include "dictionary/DatabaseFiles.h"

#include <QFile>
#include <QtEndian>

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

// The super-journal a rollback journal names at its end (left by a write
// to several databases at once), which SQLite opens by name when it undoes
// the write: the name, its length, the sum of its bytes and the journal's
// magic number, as SQLite writes and checks them.
QString superJournalNamedIn(const QString &journal)
{
    const int fd = openRegular(QFile::encodeName(journal));
    if (fd < 0)
        return QString();
    static const unsigned char magic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    constexpr quint32 longestName = 512;   // SQLite's longest path on Unix
    QByteArray name;
    struct stat info;
    unsigned char tail[16];
    if (::fstat(fd, &info) == 0 && info.st_size >= 16
        && ::pread(fd, tail, sizeof tail, info.st_size - 16) == ssize_t(sizeof tail)
        && std::memcmp(tail + 8, magic, sizeof magic) == 0) {
        const quint32 length = qFromBigEndian<quint32>(tail);
        if (length > 0 && length <= longestName && length <= info.st_size - 16) {
            name.resize(length);
            if (::pread(fd, name.data(), length, info.st_size - 16 - length) != ssize_t(length))
                name.clear();
            quint32 sum = 0;
            for (const char c : std::as_const(name))
                sum += quint32(c);   // as SQLite sums a char
            if (sum != qFromBigEndian<quint32>(tail + 4))
                name.clear();
        }
    }
    ::close(fd);
    if (const qsizetype end = name.indexOf('\0'); end >= 0)
        name.truncate(end);
    return QFile::decodeName(name);
}

} // namespace

std::optional<NotAFile> notAFileAtOrBeside(const QString &path)
{
    for (const char *suffix : {"", "-journal", "-wal", "-shm"}) {
        const QString name = path + QLatin1String(suffix);
        if (const std::optional<QString> kind = otherKindAt(name))
            return NotAFile{name, *kind};
    }
    const QString super = superJournalNamedIn(path + QStringLiteral("-journal"));
    if (const std::optional<QString> kind = super.isEmpty() ? std::nullopt : otherKindAt(super))
        return NotAFile{super, *kind};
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
