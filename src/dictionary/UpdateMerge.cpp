#include "dictionary/UpdateMerge.h"
#include "dictionary/DatabaseFiles.h"
#include "dictionary/DictionaryDatabase.h"
#include "dictionary/SitePages.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kMarker = QStringLiteral("astro");
// The longest link read: the site's page keys are shorter still.
constexpr int kMaxLinkLength = 260;

enum class FileCheck { NotADatabase, Damaged, Whole };

quint32 bigEndian(const QByteArray &bytes, int at, int size)
{
    quint32 value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

// The update file, opened once.  Everything read of it, the header
// checked here and every page SQLite reads, comes through this descriptor,
// so a path swapped after the check changes nothing that is read.  The
// descriptor is closed when the merge ends, whichever way it ends.
class UpdateFile
{
public:
    // Opened only when it is a regular file.
    explicit UpdateFile(const QString &path);
    ~UpdateFile();
    UpdateFile(const UpdateFile &) = delete;
    UpdateFile &operator=(const UpdateFile &) = delete;
    bool isOpen() const { return m_fd >= 0; }
    int descriptor() const { return m_fd; }

private:
    int m_fd = -1;
};

// The descriptors of update files open just now: the only files the update
// files' SQLite file system below opens.
QMutex gOpenUpdatesMutex;
QSet<int> gOpenUpdates;

UpdateFile::UpdateFile(const QString &path)
    : m_fd(openRegular(QFile::encodeName(path)))
{
    if (m_fd < 0)
        return;
    const QMutexLocker lock(&gOpenUpdatesMutex);
    gOpenUpdates.insert(m_fd);
}

UpdateFile::~UpdateFile()
{
    if (m_fd < 0)
        return;
    {
        const QMutexLocker lock(&gOpenUpdatesMutex);
        gOpenUpdates.remove(m_fd);
    }
    ::close(m_fd);
}

// A file system for SQLite that reads an open update file through its
// descriptor, so that SQLite never looks its path up again (nor the path
// behind a /proc/self/fd link, which SQLite's own file system reads and
// follows by name).  It opens nothing but an update file held open by an
// UpdateFile, read-only, and knows no journal, WAL or lock beside it: the
// update is attached immutable.
namespace updatevfs {

const char kName[] = "orvelle-update";
// An update file is known to SQLite as this, followed by its descriptor.
const char kPathPrefix[] = "/update/";

struct File {
    sqlite3_file base;
    int fd;
};

File *fileOf(sqlite3_file *file) { return reinterpret_cast<File *>(file); }
sqlite3_vfs *defaultVfs(sqlite3_vfs *vfs) { return static_cast<sqlite3_vfs *>(vfs->pAppData); }

int close(sqlite3_file *file)
{
    ::close(fileOf(file)->fd);
    return SQLITE_OK;
}

int read(sqlite3_file *file, void *buffer, int amount, sqlite3_int64 offset)
{
    char *out = static_cast<char *>(buffer);
    int done = 0;
    while (done < amount) {
        const ssize_t got = ::pread(fileOf(file)->fd, out + done, size_t(amount - done), off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return SQLITE_IOERR_READ;
        if (got == 0) {
            // Past the end reads as zeros, as SQLite expects.
            std::memset(out + done, 0, size_t(amount - done));
            return SQLITE_IOERR_SHORT_READ;
        }
        done += int(got);
    }
    return SQLITE_OK;
}

int write(sqlite3_file *, const void *, int, sqlite3_int64) { return SQLITE_READONLY; }
int truncate(sqlite3_file *, sqlite3_int64) { return SQLITE_READONLY; }
int sync(sqlite3_file *, int) { return SQLITE_OK; }

int fileSize(sqlite3_file *file, sqlite3_int64 *size)
{
    struct stat info;
    if (::fstat(fileOf(file)->fd, &info) != 0)
        return SQLITE_IOERR_FSTAT;
    *size = info.st_size;
    return SQLITE_OK;
}

int lock(sqlite3_file *, int) { return SQLITE_OK; }
int checkReservedLock(sqlite3_file *, int *reserved)
{
    *reserved = 0;
    return SQLITE_OK;
}
int fileControl(sqlite3_file *, int, void *) { return SQLITE_NOTFOUND; }
int sectorSize(sqlite3_file *) { return 4096; }
int deviceCharacteristics(sqlite3_file *) { return SQLITE_IOCAP_IMMUTABLE; }

const sqlite3_io_methods kMethods = {
    .iVersion = 1,
    .xClose = close,
    .xRead = read,
    .xWrite = write,
    .xTruncate = truncate,
    .xSync = sync,
    .xFileSize = fileSize,
    .xLock = lock,
    .xUnlock = lock,
    .xCheckReservedLock = checkReservedLock,
    .xFileControl = fileControl,
    .xSectorSize = sectorSize,
    .xDeviceCharacteristics = deviceCharacteristics,
    .xShmMap = nullptr,
    .xShmLock = nullptr,
    .xShmBarrier = nullptr,
    .xShmUnmap = nullptr,
    .xFetch = nullptr,
    .xUnfetch = nullptr,
};

int open(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
{
    file->pMethods = nullptr;
    // Only an update file, and only for reading.
    const QByteArrayView path(name ? name : "");
    if (!(flags & SQLITE_OPEN_MAIN_DB) || (flags & (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE))
        || !path.startsWith(kPathPrefix))
        return SQLITE_CANTOPEN;
    bool isNumber = false;
    const int fd = path.sliced(qsizetype(sizeof(kPathPrefix) - 1)).toInt(&isNumber);
    if (!isNumber)
        return SQLITE_CANTOPEN;
    const QMutexLocker lock(&gOpenUpdatesMutex);
    if (!gOpenUpdates.contains(fd))
        return SQLITE_CANTOPEN;
    // A descriptor of its own, on the same open file, closed by SQLite.
    const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0)
        return SQLITE_CANTOPEN;
    fileOf(file)->fd = own;
    file->pMethods = &kMethods;
    if (outFlags)
        *outFlags = SQLITE_OPEN_READONLY;
    return SQLITE_OK;
}

int remove(sqlite3_vfs *, const char *, int) { return SQLITE_IOERR_DELETE; }
int access(sqlite3_vfs *, const char *, int, int *result)
{
    *result = 0;
    return SQLITE_OK;
}
int fullPathname(sqlite3_vfs *, const char *name, int size, char *out)
{
    sqlite3_snprintf(size, out, "%s", name);
    return SQLITE_OK;
}
void *dlOpen(sqlite3_vfs *vfs, const char *name) { return defaultVfs(vfs)->xDlOpen(defaultVfs(vfs), name); }
void dlError(sqlite3_vfs *vfs, int size, char *out) { defaultVfs(vfs)->xDlError(defaultVfs(vfs), size, out); }
void (*dlSym(sqlite3_vfs *vfs, void *library, const char *symbol))(void)
{
    return defaultVfs(vfs)->xDlSym(defaultVfs(vfs), library, symbol);
}
void dlClose(sqlite3_vfs *vfs, void *library) { defaultVfs(vfs)->xDlClose(defaultVfs(vfs), library); }
int randomness(sqlite3_vfs *vfs, int size, char *out) { return defaultVfs(vfs)->xRandomness(defaultVfs(vfs), size, out); }
int sleep(sqlite3_vfs *vfs, int microseconds) { return defaultVfs(vfs)->xSleep(defaultVfs(vfs), microseconds); }
int currentTime(sqlite3_vfs *vfs, double *now) { return defaultVfs(vfs)->xCurrentTime(defaultVfs(vfs), now); }
int lastError(sqlite3_vfs *vfs, int size, char *out) { return defaultVfs(vfs)->xGetLastError(defaultVfs(vfs), size, out); }

// Made known to SQLite once, beside its own file systems.
void registerOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_vfs *const base = sqlite3_vfs_find(nullptr);
        if (!base)
            return;
        static sqlite3_vfs vfs = {
            .iVersion = 1,
            .szOsFile = int(sizeof(File)),
            .mxPathname = 512,
            .pNext = nullptr,
            .zName = kName,
            .pAppData = base,
            .xOpen = open,
            .xDelete = remove,
            .xAccess = access,
            .xFullPathname = fullPathname,
            .xDlOpen = dlOpen,
            .xDlError = dlError,
            .xDlSym = dlSym,
            .xDlClose = dlClose,
            .xRandomness = randomness,
            .xSleep = sleep,
            .xCurrentTime = currentTime,
            .xGetLastError = lastError,
            .xCurrentTimeInt64 = nullptr,
            .xSetSystemCall = nullptr,
            .xGetSystemCall = nullptr,
            .xNextSystemCall = nullptr,
        };
        sqlite3_vfs_register(&vfs, 0);
    });
}

// The address by which the update file open as fd is attached.
QString attachAddress(int fd)
{
    return QStringLiteral("file:%1%2?vfs=%3&mode=ro&immutable=1")
        .arg(QLatin1String(kPathPrefix))
        .arg(fd)
        .arg(QLatin1String(kName));
}

} // namespace updatevfs

// What the file's header tells before SQLite reads it: whether it is a
// database at all, and whether it holds every page the header counts.  A
// database cut short reads as if its lost pages were empty, so SQLite alone
// may report it as a database without the table, or with fewer rows.
FileCheck checkHeader(const UpdateFile &update)
{
    QFile f;
    if (!update.isOpen() || !f.open(update.descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return FileCheck::NotADatabase;
    const QByteArray header = f.read(100);
    if (!header.startsWith(QByteArray("SQLite format 3\0", 16)))
        return FileCheck::NotADatabase;
    if (header.size() < 100)
        return FileCheck::Damaged;
    qint64 pageSize = bigEndian(header, 16, 2);
    if (pageSize == 1)
        pageSize = 65536;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return FileCheck::Damaged;
    const qint64 size = f.size();
    if (size % pageSize != 0)
        return FileCheck::Damaged;
    // The page count is kept up to date while the change counter equals the
    // number it is valid for.
    const qint64 pages = bigEndian(header, 28, 4);
    if (pages != 0 && bigEndian(header, 24, 4) == bigEndian(header, 92, 4) && pages * pageSize > size)
        return FileCheck::Damaged;
    return FileCheck::Whole;
}

// The first value of a statement's first row, or an invalid value when it failed.
QVariant firstValue(QSqlQuery &q, const QString &sql)
{
    if (!q.exec(sql) || !q.next())
        return QVariant();
    return q.value(0);
}

// The encoding SQLite names in "PRAGMA encoding".
std::optional<QStringConverter::Encoding> encodingNamed(const QString &name)
{
    if (name == QLatin1String("UTF-8"))
        return QStringConverter::Utf8;
    if (name == QLatin1String("UTF-16le"))
        return QStringConverter::Utf16LE;
    if (name == QLatin1String("UTF-16be"))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// The text of a value read as bytes (NULL reads as no text), or none when
// its bytes are no text of that encoding (an overlong form, half a
// surrogate pair, a sequence cut short).
std::optional<QString> textOf(const QVariant &bytes, QStringConverter::Encoding encoding)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes.toByteArray());
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

MergeResult outcome(MergeOutcome outcome)
{
    MergeResult result;
    result.outcome = outcome;
    return result;
}

// An update file SQLite could not read: damaged when SQLite says so,
// otherwise no update it can take.
MergeOutcome unreadable(const QSqlError &error)
{
    return statusOf(error) == DictionaryStatus::Damaged ? MergeOutcome::Damaged : MergeOutcome::NothingToUpdate;
}

} // namespace

std::function<void(const QString &)> dictionary::afterUpdateChecked;

QString dictionary::updateDamagedMessage(const QString &path)
{
    return QStringLiteral("The update file \"%1\" is damaged and cannot be read to its end, so nothing was updated.")
        .arg(path);
}

QString dictionary::leftOutNote(int leftOut)
{
    return QStringLiteral("%1 row(s) of the update were left out: no term, a term that is too long or holds "
                          "control characters or bytes that are no text, a link that is no page installed "
                          "with the dictionary, or more rows than an update may bring.")
        .arg(leftOut);
}

bool mergeableTerm(const QString &key)
{
    if (key.trimmed().isEmpty() || key.size() > kMaxMergedKeyLength)
        return false;
    for (qsizetype i = 0; i < key.size(); ++i) {
        char32_t c = key.at(i).unicode();
        if (c >= 0x20 && c < 0x7F)
            continue;
        if (QChar::isHighSurrogate(c) && i + 1 < key.size() && key.at(i + 1).isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), key.at(++i).unicode());
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:   // a half of a pair alone
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return false;
        default:
            break;
        }
    }
    return true;
}

MergeResult mergeDictionary(const QString &sourcePath, const QString &targetPath, const QString &table)
{
    const UpdateFile update(sourcePath);
    switch (checkHeader(update)) {
    case FileCheck::NotADatabase:
        return outcome(MergeOutcome::NothingToUpdate);
    case FileCheck::Damaged:
        return outcome(MergeOutcome::Damaged);
    case FileCheck::Whole:
        break;
    }
    // The update is read alone: one with changes beside it, or with a
    // journal or log beside it that cannot be read to tell, is not read.
    if (unfinishedWriteBeside(sourcePath))
        return outcome(MergeOutcome::NothingToUpdate);
    if (notAFileAtOrBeside(targetPath) || !QFileInfo(targetPath).isFile())
        return outcome(MergeOutcome::DictionaryUnavailable);
    const sitepages::InstalledPages pages(QFileInfo(targetPath).path());

    // The update is attached read-only to the dictionary's connection, so
    // that SQLite looks up each link in the dictionary's index of links.
    const DictionaryConnection connection(targetPath, DictionaryConnection::Access::ReadWrite,
                                          QStringLiteral("QSQLITE_OPEN_URI"));
    if (!connection.isOpen())
        return outcome(MergeOutcome::DictionaryUnavailable);
    QSqlDatabase db = connection.db();
    MergeResult result;
    {
        QSqlQuery q(db);
        // Nothing that the update file's schema names may run beyond plain reading.
        q.exec(QStringLiteral("PRAGMA trusted_schema = OFF"));
        if (dictionary::afterUpdateChecked)
            dictionary::afterUpdateChecked(sourcePath);
        updatevfs::registerOnce();
        q.prepare(QStringLiteral("ATTACH DATABASE ? AS upd"));
        q.addBindValue(updatevfs::attachAddress(update.descriptor()));
        if (!q.exec())
            return outcome(unreadable(q.lastError()));

        // Its pages must hold together before a row of it is believed.
        const QVariant check = firstValue(q, QStringLiteral("PRAGMA upd.quick_check(1)"));
        if (check.toString() != QLatin1String("ok"))
            return outcome(check.isValid() ? MergeOutcome::Damaged : unreadable(q.lastError()));

        // A table of its own, with rows in the file: a view or a virtual
        // table could compute rows without end.
        q.prepare(QStringLiteral("Select type, rootpage from upd.sqlite_master where name = ? collate nocase"));
        q.addBindValue(table);
        if (!q.exec() || !q.next() || q.value(0).toString() != QLatin1String("table") || q.value(1).toLongLong() <= 0)
            return outcome(MergeOutcome::NothingToUpdate);
        QStringList columns;
        // The table's name is one of ours, never the update's.
        if (!q.exec(QStringLiteral("PRAGMA upd.table_info(%1)").arg(table)))
            return outcome(MergeOutcome::NothingToUpdate);
        while (q.next())
            columns << q.value(1).toString().toLower();
        if (!columns.contains(QLatin1String("key")) || !columns.contains(QLatin1String("link")))
            return outcome(MergeOutcome::WrongFile);
        // A source without the marker column counts every row as marked.
        const QString marked = columns.contains(QLatin1String("names"))
                                   ? QStringLiteral("typeof(Names) = 'text' and Names = '%1' collate binary").arg(kMarker)
                                   : QStringLiteral("1");

        // Text is read as the bytes the file holds, in the encoding the
        // connection's files share: what is checked is what is stored.
        const std::optional<QStringConverter::Encoding> encoding =
            encodingNamed(firstValue(q, QStringLiteral("PRAGMA encoding")).toString());
        if (!encoding)
            return outcome(MergeOutcome::DictionaryUnavailable);

        // The rows kept, as checked, in the order the update brings them.
        if (!q.exec(QStringLiteral("Create temp table kept (Key text, Link text)")))
            return outcome(MergeOutcome::DictionaryUnavailable);
        QSqlQuery keep(db);
        if (!keep.prepare(QStringLiteral("Insert into temp.kept values (?, ?)")))
            return outcome(MergeOutcome::DictionaryUnavailable);

        if (!db.transaction())
            return outcome(MergeOutcome::DictionaryUnavailable);
        const auto fail = [&](MergeOutcome how) {
            db.rollback();
            return outcome(how);
        };
        if (!q.exec(linkIndexStatement(table)))
            return fail(MergeOutcome::DictionaryUnavailable);

        // Every row is checked here, one at a time, values too long for a
        // term or a link reading as NULL.  The row's id is never asked for:
        // an update may have a column of that name.  The table is read in
        // its own order, not in that of an index the update brings.
        QSqlQuery rows(db);
        rows.setForwardOnly(true);
        if (!rows.exec(QStringLiteral("Select %1, "
                                      "case when typeof(Key) = 'text' and length(Key) <= %2 then cast(Key as blob) end, "
                                      "case when typeof(Link) = 'text' and length(Link) <= %3 then cast(Link as blob) end "
                                      "from upd.%4 not indexed limit %5")
                           .arg(marked)
                           .arg(kMaxMergedKeyLength)
                           .arg(kMaxLinkLength)
                           .arg(table)
                           .arg(kMaxUpdateRows)))
            return fail(unreadable(rows.lastError()));
        int read = 0;
        QSet<QString> links;
        while (rows.next()) {
            ++read;
            if (rows.value(0).toInt() != 1)
                return fail(MergeOutcome::WrongFile);
            const std::optional<QString> key = textOf(rows.value(1), *encoding);
            const std::optional<QString> link = textOf(rows.value(2), *encoding);
            if (!key || !link || !mergeableTerm(*key) || !pages.contains(*link)) {
                ++result.leftOut;
                continue;
            }
            // A link the update brings twice is taken from its first row kept.
            const qsizetype known = links.size();
            links.insert(*link);
            if (links.size() == known)
                continue;
            keep.addBindValue(*key);
            keep.addBindValue(*link);
            if (!keep.exec())
                return fail(MergeOutcome::WriteFailed);
        }
        if (rows.lastError().isValid())
            return fail(unreadable(rows.lastError()));
        rows.finish();
        if (read == 0)
            return fail(MergeOutcome::NothingToUpdate);
        if (read == kMaxUpdateRows)
            result.leftOut += firstValue(q, QStringLiteral("Select count(*) from upd.%1").arg(table)).toInt() - read;

        // SQLite adds the rows kept in one statement, looking each link up
        // in the dictionary's index.
        QSqlQuery add(db);
        if (!add.prepare(QStringLiteral("Insert into main.%1 (Names, Key, Link) select '%2', Key, Link from temp.kept as k "
                                        "where not exists (select 1 from main.%1 where Link = k.Link) order by k.rowid")
                             .arg(table, kMarker)))
            return fail(MergeOutcome::DictionaryUnavailable);
        if (!add.exec())
            return fail(MergeOutcome::WriteFailed);
        add.finish();
        if (!db.commit())
            return fail(MergeOutcome::WriteFailed);
    }
    result.outcome = MergeOutcome::Completed;
    return result;
}
