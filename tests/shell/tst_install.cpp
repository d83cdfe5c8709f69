// The program installed as a packager installs it (cmake --install into a
// prefix of its own): the usual layout, a valid desktop entry with the
// launcher icon, folders and files every user can read whatever the
// installer's umask, and the install check, run with no display, finds the
// pictures, dictionaries and pages of the installed program (started through
// a link from another folder, or by an ordinary user) and of the build.
#include "FakePlatform.h"
#include "PathEntry.h"
#include "dictionary/BrowserModule.h"
#include "shell/Icons.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kName = QStringLiteral("ZephFreeOrvelle");

// Every file under a folder, by its path inside it, with its size.
QMap<QString, qint64> filesUnder(const QString &folder)
{
    QMap<QString, qint64> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files.insert(QDir(folder).relativeFilePath(it.filePath()), it.fileInfo().size());
    }
    return files;
}

// Every folder and file under a folder, by its path inside it, with its
// type and mode.
QMap<QString, mode_t> modesUnder(const QString &folder)
{
    QMap<QString, mode_t> modes;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        modes.insert(QDir(folder).relativeFilePath(path), pathEntry(path).mode);
    }
    return modes;
}

// What a run may have changed under a folder: every entry with its mode,
// size and last change.
QStringList stateUnder(const QString &folder)
{
    QStringList state;
    const QMap<QString, mode_t> modes = modesUnder(folder);
    for (auto it = modes.cbegin(); it != modes.cend(); ++it) {
        const QFileInfo entry(folder + '/' + it.key());
        state << QStringLiteral("%1 %2 %3 %4")
                     .arg(it.key())
                     .arg(it.value(), 0, 8)
                     .arg(entry.size())
                     .arg(entry.lastModified().toMSecsSinceEpoch());
    }
    return state;
}

// Every file under a folder, by its path inside it, with a digest of its
// bytes; of a FIFO or device (which could wait) no digest.
QMap<QString, QByteArray> contentsUnder(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!S_ISREG(pathEntry(file.fileName(), true).mode)) {
            contents.insert(QDir(folder).relativeFilePath(file.fileName()), QByteArray());
            continue;
        }
        QCryptographicHash digest(QCryptographicHash::Sha256);
        contents.insert(QDir(folder).relativeFilePath(file.fileName()),
                        file.open(QIODevice::ReadOnly) && digest.addData(&file) ? digest.result() : QByteArray());
    }
    return contents;
}

// Starts cmake --install of this build into prefix (under DESTDIR where
// given), under the umask given (else the test's own), from the working
// folder given (else the test's own).
void startInstall(QProcess &cmake, const QString &prefix, const QString &destdir = QString(), int umask = -1,
                  const QString &workingFolder = QString())
{
    if (!workingFolder.isEmpty())
        cmake.setWorkingDirectory(workingFolder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!destdir.isEmpty())
        env.insert("DESTDIR", destdir);
    cmake.setProcessEnvironment(env);
    if (umask >= 0)
        cmake.setChildProcessModifier([umask] { ::umask(mode_t(umask)); });
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QStringLiteral(ORVELLE_CMAKE), {"--install", ORVELLE_BUILD_DIR, "--prefix", prefix});
}

// What a started install said when it failed, empty when it succeeded; one
// that has not ended within two minutes is stopped and fails.
QString installFailure(QProcess &cmake)
{
    if (!cmake.waitForFinished(120000)) {
        cmake.kill();
        cmake.waitForFinished();
        return QStringLiteral("the install did not end within two minutes\n") + QString::fromLocal8Bit(cmake.readAll());
    }
    if (cmake.exitStatus() != QProcess::NormalExit || cmake.exitCode() != 0)
        return QString::fromLocal8Bit(cmake.readAll()) + cmake.errorString();
    return QString();
}

// An install, as startInstall() starts one, run to its end.
QString install(const QString &prefix, const QString &destdir = QString(), int umask = -1,
                const QString &workingFolder = QString())
{
    QProcess cmake;
    startInstall(cmake, prefix, destdir, umask, workingFolder);
    return installFailure(cmake);
}

QStringList entryLines(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(f.readAll()).split('\n') : QStringList();
}

// The arguments of an entry's Exec value, read by the rules of desktop
// entries: first the escapes of any string value (\s, \n, \t, \r, \\),
// then the arguments, apart by a space: a quoted one with a backslash before
// ", `, $ or \, and %% for %, and one not quoted with none of the reserved
// characters.  Empty when the value breaks a rule or holds a field code.
QStringList execArguments(const QString &value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            text += value[i];
            continue;
        }
        static const QHash<QChar, QChar> escapes{{'s', ' '}, {'n', '\n'}, {'t', '\t'}, {'r', '\r'}, {'\\', '\\'}};
        if (++i == value.size() || !escapes.contains(value[i]))
            return {};
        text += escapes.value(value[i]);
    }
    QStringList arguments;
    qsizetype i = 0;
    while (i < text.size()) {
        const bool quoted = text[i] == '"';
        i += quoted;
        QString argument;
        while (i < text.size() && (quoted ? text[i] != '"' : text[i] != ' ')) {
            const QChar c = text[i++];
            if (c == '%' || (quoted && c == '\\')) {
                const QString follows = c == '%' ? QStringLiteral("%") : QStringLiteral("\"`$\\");
                if (i == text.size() || !follows.contains(text[i]))
                    return {};
                argument += text[i++];
            } else if ((quoted ? QStringLiteral("`$") : QStringLiteral("\t\n\"'\\><~|&;$*?#()`")).contains(c)) {
                return {};
            } else {
                argument += c;
            }
        }
        if (quoted && i++ == text.size())
            return {};   // never closed
        if (i < text.size() && text[i++] != ' ')
            return {};
        arguments << argument;
    }
    return arguments;
}

qsizetype filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files).size();
}

// The rows of a dictionary database's table, read with SQLite itself.
qsizetype rowsOf(const QString &database, const QString &table)
{
    qsizetype rows = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "rows");
        db.setDatabaseName(database);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        QSqlQuery count(db);
        if (db.open() && count.exec("SELECT COUNT(*) FROM " + table) && count.next())
            rows = count.value(0).toLongLong();
    }
    QSqlDatabase::removeDatabase("rows");
    return rows;
}

// Nothing in the environment but PATH: no display, no runtime folder, no
// home, no Qt platform.  A sanitizer run's options go along, so that a child
// is checked as the run asks (a leak check cannot work in one run as nobody).
QProcessEnvironment onlyPath()
{
    QProcessEnvironment env;
    env.insert("PATH", qEnvironmentVariable("PATH"));
    for (const char *sanitizer : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (qEnvironmentVariableIsSet(sanitizer))
            env.insert(sanitizer, qEnvironmentVariable(sanitizer));
    return env;
}

// Starts the install check of the program at path, with nothing in the
// environment but PATH, from /, as this user or as nobody (through setpriv,
// which the caller has found).
void startCheck(QProcess &program, const QString &path, bool asNobody)
{
    QProcessEnvironment env = onlyPath();
    env.insert("ORVELLE_CHECK_INSTALL", "1");
    program.setProcessEnvironment(env);
    program.setWorkingDirectory("/");
    if (asNobody)
        program.start(QStandardPaths::findExecutable("setpriv"),
                      {"--reuid=65534", "--regid=65534", "--clear-groups", path});
    else
        program.start(path, {});
}

// Whether this build's programs are built with AddressSanitizer, whose
// start and leak check read the process's own entries in /proc.
constexpr bool kAddressSanitized =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

// Whether nobody can read its own process's entries in /proc (a machine
// whose /proc is closed to all but root cannot).
bool nobodyReadsItsProc()
{
    QProcess probe;
    probe.setProcessEnvironment(onlyPath());
    probe.start(QStandardPaths::findExecutable("setpriv"),
                {"--reuid=65534", "--regid=65534", "--clear-groups", "test", "-r", "/proc/self/environ"});
    return probe.waitForFinished(60000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

// The processes that hold a whole-file lock (flock) on the file at path.
QList<qint64> lockHolders(const QString &path)
{
    QList<qint64> holders;
    const PathEntry file = pathEntry(path);
    QFile locks("/proc/locks");
    if (!file.present || !locks.open(QIODevice::ReadOnly | QIODevice::Text))
        return holders;
    // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"; a waiter's line has "->".
    for (const QByteArray &line : locks.readAll().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() >= 6 && f[1] == "FLOCK" && f[5].endsWith(':' + QByteArray::number(quint64(file.inode))))
            holders << f[4].toLongLong();
    }
    return holders;
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

    QTemporaryDir m_temp;
    QString m_prefix;
    QString m_built = FakePlatform::builtProgramFolder();

    // Installed under umask 000 and 077 into a prefix whose bin/, lib/,
    // share/ and data folder were there before, with a mode of their own,
    // and the data folder's cards/ too.
    QMap<int, QString> m_umaskPrefixes;
    static constexpr mode_t kPreexistingMode = 0775;

    QString data(const QString &prefix) const { return prefix + "/" ORVELLE_INSTALL_DATADIR "/" + kName; }
    QString modules(const QString &prefix) const { return prefix + "/" ORVELLE_INSTALL_LIBDIR "/" + kName; }
    QString executable(const QString &prefix) const { return prefix + "/" ORVELLE_INSTALL_BINDIR "/" + kName; }
    QString entry(const QString &prefix) const
    {
        return prefix + "/" ORVELLE_INSTALL_DATADIR "/applications/" + kName + ".desktop";
    }
    QString data() const { return data(m_prefix); }
    QString modules() const { return modules(m_prefix); }
    QString executable() const { return executable(m_prefix); }
    bool moduleBuilt() const { return QFileInfo::exists(m_built + '/' + browsermodule::kFileName); }
    static QStringList preexisting()
    {
        QStringList folders{QString(ORVELLE_INSTALL_BINDIR).section('/', 0, 0),
                            QString(ORVELLE_INSTALL_LIBDIR).section('/', 0, 0),
                            QString(ORVELLE_INSTALL_DATADIR).section('/', 0, 0)};
        folders.removeDuplicates();
        folders << ORVELLE_INSTALL_DATADIR "/" + kName;
        return folders;
    }
    // Copied whole by the install, which sets it to 0755 though it was there.
    static QString preexistingCopied() { return ORVELLE_INSTALL_DATADIR "/" + kName + "/cards"; }

    // The install check's report of a program whose data lies in dataFolder
    // and its module in moduleFolder: every card face, spread picture and
    // dictionary term the build ships found, counted from the build's files.
    // Without the module (no Qt WebEngine) the report ends with a line, not
    // given here, on why it is missing.
    QStringList expectedReport(const QString &dataFolder, const QString &moduleFolder) const
    {
        const auto found = [](const QString &what, qsizetype count) {
            return QStringLiteral("%1: %2 of %2").arg(what).arg(count);
        };
        QStringList report{
            "program folder: " + dataFolder,
            found("card faces", filesIn(m_built + "/cards")),
            found("spread pictures", filesIn(m_built + "/pic")),
            found("psychic term pages", rowsOf(m_built + "/psychic.dll", "psychic")),
            found("psychic home page", 1),
            found("tarot term pages", rowsOf(m_built + "/tarot.dll", "tarot")),
            found("tarot home page", 1),
        };
        if (moduleBuilt())
            report << "page viewer: loaded from " + moduleFolder + '/' + browsermodule::kFileName;
        return report;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_temp.isValid());
        // Readable by every user, as a system's prefix is.
        QVERIFY(QFile::setPermissions(m_temp.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                         | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup
                                                         | QFile::ExeGroup));
        m_prefix = QFileInfo(m_temp.path()).canonicalFilePath() + "/prefix";
        const QString failure = install(m_prefix);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        for (int umask : {000, 077}) {
            const QString prefix = QStringLiteral("%1/umask%2")
                                       .arg(QFileInfo(m_temp.path()).canonicalFilePath())
                                       .arg(umask, 3, 8, QLatin1Char('0'));
            QCOMPARE(::mkdir(QFile::encodeName(prefix).constData(), 0755), 0);
            QCOMPARE(::chmod(QFile::encodeName(prefix).constData(), 0755), 0);
            const QStringList made = preexisting() << preexistingCopied();
            for (const QString &folder : made) {
                const QByteArray path = QFile::encodeName(prefix + '/' + folder);
                QCOMPARE(::mkdir(path.constData(), kPreexistingMode), 0);
                QCOMPARE(::chmod(path.constData(), kPreexistingMode), 0);
            }
            const QString failure = install(prefix, QString(), umask);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            m_umaskPrefixes.insert(umask, prefix);
        }
    }

    // bin/, share/<name>/, lib/<name>/ and the desktop's folders; the data
    // folder holds exactly what the build's program folder holds beside the
    // executable and the module.
    void layout()
    {
        QVERIFY(QFileInfo(executable()).isExecutable());
        QMap<QString, qint64> built = filesUnder(m_built);
        built.remove(kName);
        built.remove(browsermodule::kFileName);
        QVERIFY(built.contains("cards/r0.jpg") && built.contains("pic/c12.jpg") && built.contains("psychic.dll")
                && built.contains("tarot.dll") && built.contains("dictionary/index.html"));
        QCOMPARE(filesUnder(data()), built);
        QCOMPARE(QFileInfo::exists(modules() + '/' + browsermodule::kFileName), moduleBuilt());

        // Nothing of the program lies loose in the prefix or beside the executable.
        QStringList top = QDir(m_prefix).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        top.sort();
        QStringList expected{QString(ORVELLE_INSTALL_BINDIR).section('/', 0, 0),
                             QString(ORVELLE_INSTALL_DATADIR).section('/', 0, 0)};
        if (moduleBuilt())
            expected << QString(ORVELLE_INSTALL_LIBDIR).section('/', 0, 0);
        expected.removeDuplicates();
        expected.sort();
        QCOMPARE(top, expected);
        QCOMPARE(QDir(QFileInfo(executable()).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{kName});
    }

    // The entry names the installed executable by its absolute path, a
    // relative prefix counted from the working folder (handed to sh when the
    // path holds a %: GLib looks for a program at the path before it turns
    // %% into %, and env would take a path holding a = for a variable to
    // set), passes desktop-file-validate whatever the prefix holds, and gio
    // launch starts the program from it.
    void desktopEntry_data()
    {
        QTest::addColumn<QString>("prefix");   // "<working>": the working folder
        QTest::newRow("absolute prefix") << "<working>/prefix";
        QTest::newRow("relative prefix") << "relp";
        QTest::newRow("a space, \", $ and a backtick") << "<working>/a b\"$HOME`id`";
        QTest::newRow("a space, %, \", $ and a backtick") << "<working>/a b%41%b\"$HOME`id`";
        QTest::newRow("an =") << "<working>/eq=a/pfx";
        QTest::newRow("a % and an =") << "<working>/eq=a%b/pfx";
        QTest::newRow("a tab, a newline and a carriage return") << "<working>/t\tn\nr\r/pfx";
    }
    void desktopEntry()
    {
        QFETCH(QString, prefix);
        QTemporaryDir working;
        QVERIFY(working.isValid());
        const QString folder = QFileInfo(working.path()).canonicalFilePath();
        prefix.replace("<working>", folder);
        const QString failure = install(prefix, QString(), -1, folder);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const QString absolute = QDir::isAbsolutePath(prefix) ? prefix : folder + '/' + prefix;
        const QString program = executable(absolute);
        QVERIFY(QFileInfo(program).isExecutable());
        const QString entry = this->entry(absolute);
        const QStringList lines = entryLines(entry);
        QVERIFY(lines.contains("Icon=" + kName));
        QVERIFY(lines.contains("Name=Zeph Orvelle"));
        const QStringList exec = lines.filter(QRegularExpression("^Exec="));
        QCOMPARE(exec.size(), 1);
        const QStringList expected =
            program.contains('%') ? QStringList{"sh", "-c", "exec \"$0\"", program} : QStringList{program};
        QCOMPARE(execArguments(exec[0].mid(5)), expected);

        QStringList missing;
        const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
        if (validate.isEmpty()) {
            missing << "desktop-file-validate (desktop-file-utils)";
        } else {
            QProcess check;
            check.setProcessChannelMode(QProcess::MergedChannels);
            check.start(validate, {entry});
            QVERIFY(check.waitForFinished());
            const QByteArray said = check.readAll();
            QVERIFY2(check.exitCode() == 0 && said.trimmed().isEmpty(), said.constData());
        }

        // Started with no display, it takes its single-copy lock in the
        // runtime folder given; whoever holds that lock is stopped.
        const QString gio = QStandardPaths::findExecutable("gio");
        if (gio.isEmpty()) {
            missing << "gio (libglib2.0-bin)";
        } else {
            QTemporaryDir home, runtime;
            QVERIFY(home.isValid() && runtime.isValid());
            QProcessEnvironment env = onlyPath();
            env.insert("QT_QPA_PLATFORM", "offscreen");
            env.insert("HOME", home.path());
            env.insert("XDG_RUNTIME_DIR", runtime.path());
            // The program writes to what it inherits from gio: a file, not a
            // pipe that closes when gio ends.
            const QString said = home.filePath("said");
            QProcess launch;
            launch.setProcessEnvironment(env);
            launch.setProcessChannelMode(QProcess::MergedChannels);
            launch.setStandardOutputFile(said);
            launch.start(gio, {"launch", entry});
            QVERIFY(launch.waitForFinished());
            QFile output(said);
            QVERIFY2(launch.exitCode() == 0, (output.open(QIODevice::ReadOnly) ? output.readAll() : QByteArray()).constData());
            const QString lock = runtime.filePath(kName + ".lock");
            QTRY_VERIFY_WITH_TIMEOUT(!lockHolders(lock).isEmpty(), 60000);
            QStringList started;
            for (qint64 pid : lockHolders(lock)) {
                started << QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
                ::kill(pid_t(pid), SIGKILL);
            }
            QCOMPARE(started, QStringList{program});
        }
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing.join(", ") + " not installed"));
    }

    // Installs from one build at once, as a packager's parallel staging
    // runs them: each prefix gets the entry that starts its own program.
    void installsAtOnce()
    {
        QTemporaryDir working;
        QVERIFY(working.isValid());
        std::array<QProcess, 4> installs;
        for (size_t i = 0; i < installs.size(); ++i)
            startInstall(installs[i], working.filePath(QString::number(i)));
        for (QProcess &cmake : installs) {
            const QString failure = installFailure(cmake);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
        for (size_t i = 0; i < installs.size(); ++i) {
            const QString prefix = working.filePath(QString::number(i));
            const QStringList exec = entryLines(entry(prefix)).filter(QRegularExpression("^Exec="));
            QCOMPARE(exec.size(), 1);
            QCOMPARE(execArguments(exec[0].mid(5)), QStringList{executable(prefix)});
        }
    }

    // An entry is UTF-8 text holding no control character but a tab, a
    // newline and a carriage return, so no entry can start a program whose
    // path holds another: the install stops with the reason before it puts
    // any file into the prefix.
    void prefixNoEntryCanName_data()
    {
        QTest::addColumn<QString>("prefix");   // in the working folder
        QTest::newRow("an escape character") << "a\x1b" "b";
        QTest::newRow("a delete character") << "a\x7f" "b";
    }
    void prefixNoEntryCanName()
    {
        QFETCH(QString, prefix);
        QTemporaryDir working;
        QVERIFY(working.isValid());
        const QString absolute = QFileInfo(working.path()).canonicalFilePath() + '/' + prefix;
        const QString failure = install(absolute);
        // CMake breaks the message into indented lines.
        const QString said = failure.simplified();
        QVERIFY2(said.contains("No desktop entry can start " + executable(absolute) + ":")
                     && said.contains("Install into a prefix whose path is UTF-8 and holds no other control character."),
                 qPrintable(failure));
        QCOMPARE(filesUnder(absolute), (QMap<QString, qint64>()));
    }

    // A package is made with DESTDIR: the files go under it, the entry
    // names the executable where the package puts it.
    void stagedForAPackage()
    {
        const QString staged = m_temp.filePath("staged");
        const QString failure = install("/usr", staged);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(QFileInfo(staged + "/usr/" ORVELLE_INSTALL_BINDIR "/" + kName).isExecutable());
        QVERIFY(entryLines(entry(staged + "/usr")).contains("Exec=\"/usr/" ORVELLE_INSTALL_BINDIR "/" + kName + "\""));
    }

    // The folders the install makes are where the files go, however the
    // prefix and DESTDIR are written, and nowhere else: a relative one counts
    // from the working folder, as CMake's own rules have it, and a `..` after
    // a link climbs from where the link leads.  The install ends, and every
    // folder it makes is 0755 under umask 077.  The working folder holds a
    // link, "link", to "deep/real".
    void foldersWhereTheFilesGo_data()
    {
        QTest::addColumn<QString>("prefix");    // "<working>": the working folder
        QTest::addColumn<QString>("destdir");
        QTest::addColumn<QString>("bin");   // where the executable goes, from the working folder
        QTest::newRow("relative prefix") << "relp" << "" << "relp";
        QTest::newRow("relative DESTDIR") << "/usr" << "stage" << "stage/usr";
        QTest::newRow("relative DESTDIR, prefix /") << "/" << "stage" << "stage";
        QTest::newRow("relative DESTDIR and prefix") << "relp" << "stage" << "stage<working>/relp";
        QTest::newRow(".. after a link") << "<working>/link/../inst" << "" << "deep/inst";
        QTest::newRow("relative, .. after a link") << "link/../inst" << "" << "deep/inst";
        QTest::newRow("DESTDIR with .. after a link") << "/usr" << "<working>/link/../stage" << "deep/stage/usr";
        QTest::newRow("relative DESTDIR with .. after a link") << "/" << "link/../stage" << "deep/stage";
    }
    void foldersWhereTheFilesGo()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, destdir);
        QFETCH(QString, bin);
        QTemporaryDir working;
        QVERIFY(working.isValid());
        const QString folder = QFileInfo(working.path()).canonicalFilePath();
        // The link's target holds a file of its own, so that every folder
        // here holds one.
        QVERIFY(QDir(folder).mkpath("deep/real"));
        for (const QString &made : {folder + "/deep", folder + "/deep/real"})
            QVERIFY(QFile::setPermissions(made, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                    | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                    | QFile::ExeOther));
        QFile mark(folder + "/deep/real/mark");
        QVERIFY(mark.open(QIODevice::WriteOnly));
        mark.close();
        QVERIFY(QFile::link("deep/real", folder + "/link"));

        const QString failure = install(prefix.replace("<working>", folder), destdir.replace("<working>", folder),
                                        077, folder);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(QFileInfo(folder + '/' + bin.replace("<working>", folder) + "/" ORVELLE_INSTALL_BINDIR "/" + kName)
                    .isExecutable());
        const QMap<QString, mode_t> modes = modesUnder(folder);
        const QStringList files = filesUnder(folder).keys();
        QStringList wrong;
        for (auto it = modes.cbegin(); it != modes.cend(); ++it) {
            if (!S_ISDIR(it.value()))
                continue;
            if ((it.value() & 07777) != 0755)
                wrong << QStringLiteral("%1: %2").arg(it.key()).arg(it.value() & 07777, 4, 8, QLatin1Char('0'));
            // Made only on the way to what is installed.
            if (!std::any_of(files.cbegin(), files.cend(), [&](const QString &file) {
                    return file.startsWith(it.key() + '/');
                }))
                wrong << it.key() + ": holds nothing";
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
        QVERIFY(modes.size() > 100);
    }

    // The icon the program's windows carry, at each size a desktop asks for.
    void launcherIcon_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            QTest::addRow("%dx%d", size, size) << size;
    }
    void launcherIcon()
    {
        QFETCH(int, size);
        const QImage icon(QStringLiteral("%1/" ORVELLE_INSTALL_DATADIR "/icons/hicolor/%2x%2/apps/%3.png")
                              .arg(m_prefix).arg(size).arg(kName));
        QCOMPARE(icon.size(), QSize(size, size));
        QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32),
                 icons::program(size).toImage().convertToFormat(QImage::Format_ARGB32));
    }

    // Whatever the installer's umask, every folder the install makes is
    // 0755, every file 0644 but the executable (0755) and the module, which
    // is as the distribution has shared objects (0644 on Debian); the folders
    // that were there keep their mode, but those copied whole, which are
    // 0755 too.  The whole install is there.
    void modesWhateverTheUmask_data()
    {
        QTest::addColumn<int>("umask");
        QTest::newRow("umask 000") << 000;
        QTest::newRow("umask 077") << 077;
    }
    void modesWhateverTheUmask()
    {
        QFETCH(int, umask);
        const QString prefix = m_umaskPrefixes.value(umask);
        const QString program = QString(ORVELLE_INSTALL_BINDIR "/") + kName;
        const QString module = QString(ORVELLE_INSTALL_LIBDIR "/") + kName + '/' + browsermodule::kFileName;
        const mode_t moduleMode = ORVELLE_SO_NO_EXE ? 0644 : 0755;
        const QMap<QString, mode_t> modes = modesUnder(prefix);
        QStringList wrong;
        for (auto it = modes.cbegin(); it != modes.cend(); ++it) {
            const mode_t expected = preexisting().contains(it.key()) ? kPreexistingMode
                                    : S_ISDIR(it.value())            ? 0755
                                    : it.key() == program            ? 0755
                                    : it.key() == module             ? moduleMode
                                                                     : 0644;
            if (!S_ISDIR(it.value()) && !S_ISREG(it.value()))
                wrong << it.key() + ": neither a folder nor a file";
            else if ((it.value() & 07777) != expected)
                wrong << QStringLiteral("%1: %2, not %3").arg(it.key()).arg(it.value() & 07777, 4, 8, QLatin1Char('0'))
                             .arg(expected, 4, 8, QLatin1Char('0'));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
        QCOMPARE(filesUnder(prefix).keys(), filesUnder(m_prefix).keys());
        QCOMPARE(modes.contains(module), moduleBuilt());
    }

    // The install check with nothing in the environment but PATH (no display,
    // no runtime folder) finds every card face, spread picture, term page and
    // home page, and the page viewer: in the installed copy started through a
    // link in another folder, in the install made under umask 077 started by
    // an ordinary user, and in the build's program folder.  It writes
    // nothing: the install is as it was, and no single-copy lock is made.
    void installCheck_data()
    {
        QTest::addColumn<QString>("prefix");   // empty: the build's program folder
        QTest::addColumn<bool>("throughALink");
        QTest::addColumn<bool>("asAnotherUser");
        QTest::newRow("installed, through a link") << m_prefix << true << false;
        QTest::newRow("installed under umask 077, by an ordinary user") << m_umaskPrefixes.value(077) << false << true;
        QTest::newRow("build/program") << QString() << false << false;
    }
    void installCheck()
    {
        QFETCH(QString, prefix);
        QFETCH(bool, throughALink);
        QFETCH(bool, asAnotherUser);
        if (asAnotherUser && ::geteuid() != 0)
            QSKIP("only root can start it as another user");
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        if (asAnotherUser && setpriv.isEmpty())
            QSKIP("setpriv (util-linux) is not installed");
        if (asAnotherUser && kAddressSanitized && !nobodyReadsItsProc())
            QSKIP("an AddressSanitizer build cannot run as nobody where nobody cannot read /proc/self: its leak "
                  "check stops the program with an error");
        const QString built = QFileInfo(m_built).canonicalFilePath();
        QString start = prefix.isEmpty() ? built + '/' + kName : executable(prefix);
        if (throughALink) {
            const QString elsewhere = m_temp.filePath("elsewhere");
            QVERIFY(QDir().mkpath(elsewhere));
            const QString link = elsewhere + "/zeph";
            QVERIFY(QFileInfo::exists(link) || QFile::link(start, link));
            start = link;
        }
        const uid_t user = asAnotherUser ? 65534 : ::geteuid();
        const QString lockFolder = QStringLiteral("/tmp/ZephOrvelle-%1").arg(user);
        const bool lockFolderThere = QFileInfo::exists(lockFolder);
        const QString watched = prefix.isEmpty() ? built : prefix;
        const QStringList before = stateUnder(watched);

        QProcess program;
        startCheck(program, start, asAnotherUser);
        QVERIFY(program.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        const QStringList report = QString::fromLocal8Bit(program.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
                 qPrintable(report.join('\n') + '\n' + err));
        QVERIFY2(err.isEmpty(), qPrintable(err));
        const QStringList expected =
            prefix.isEmpty() ? expectedReport(built, built) : expectedReport(data(prefix), modules(prefix));
        QCOMPARE(report.mid(0, expected.size()), expected);
        QCOMPARE(report.size(), expected.size() + (moduleBuilt() ? 0 : 1));
        QVERIFY(!report.join('\n').contains(": 0 of"));

        QCOMPARE(stateUnder(watched), before);
        if (!lockFolderThere)
            QVERIFY(!QFileInfo::exists(lockFolder));
    }

    // A dictionary the check cannot read: it names the dictionary and why
    // (one that is no file as what it is, not as missing), ends with status
    // 1, and leaves the install as it found it (a journal or log beside the
    // dictionary included), for root and for an ordinary user alike; a FIFO
    // in the dictionary's place or beside it is never waited on.
    void installCheckOfAnUnreadableDictionary_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("asAnotherUser");
        QTest::addColumn<QString>("cause");
        const QString unfinished = "has a write that never finished beside it";
        const QString log = "has a write-ahead log beside it";
        const QString closed = "that cannot be read (Permission denied)";
        QTest::newRow("a journal beside it, root") << "journal" << false << unfinished;
        QTest::newRow("a journal beside it, an ordinary user") << "journal" << true << unfinished;
        QTest::newRow("a journal an ordinary user cannot read") << "closed journal" << true << "journal beside it, \"<dictionary>-journal\", " + closed;
        QTest::newRow("a write-ahead log beside it") << "wal" << false << log;
        QTest::newRow("a write-ahead log an ordinary user cannot read") << "closed wal" << true << log + ", \"<dictionary>-wal\", " + closed;
        QTest::newRow("damaged") << "damaged" << false << "is damaged and cannot be read";
        QTest::newRow("missing") << "missing" << false << "is missing";
        QTest::newRow("not readable by an ordinary user") << "closed" << true << "no permission to read it";
        const QString fifo = "a FIFO (named pipe), not a file";
        QTest::newRow("a FIFO as its journal") << "fifo journal" << false << "has \"<dictionary>-journal\" beside it, which is " + fifo;
        QTest::newRow("a FIFO as its journal, an ordinary user") << "fifo journal" << true << "has \"<dictionary>-journal\" beside it, which is " + fifo;
        QTest::newRow("a folder in its place") << "folder" << false << "is a folder, not a file";
        QTest::newRow("a FIFO in its place") << "fifo" << false << "is " + fifo;
    }
    void installCheckOfAnUnreadableDictionary()
    {
        QFETCH(QString, fault);
        QFETCH(bool, asAnotherUser);
        QFETCH(QString, cause);
        if (asAnotherUser && (::geteuid() != 0 || QStandardPaths::findExecutable("setpriv").isEmpty()))
            QSKIP("only root can start it as another user, with setpriv (util-linux)");
        const QString prefix = m_temp.filePath("unreadable-" + QString(QTest::currentDataTag()).replace(' ', '-'));
        const QString failure = install(prefix);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const QString dictionary = data(prefix) + "/psychic.dll";
        cause.replace("<dictionary>", dictionary);
        if (fault == "fifo journal") {
            QCOMPARE(::mkfifo(QFile::encodeName(dictionary + "-journal").constData(), 0644), 0);
        } else if (fault == "folder" || fault == "fifo") {
            QVERIFY(QFile::remove(dictionary));
            if (fault == "folder")
                QVERIFY(QDir().mkdir(dictionary));
            else
                QCOMPARE(::mkfifo(QFile::encodeName(dictionary).constData(), 0644), 0);
        } else if (fault.endsWith("journal") || fault.endsWith("wal")) {
            // Its first byte not 0: a change.  Owned by root, and in the
            // closed rows readable by root alone.
            QFile beside(dictionary + '-' + fault.section(' ', -1));
            QVERIFY(beside.open(QIODevice::WriteOnly) && beside.write("x") == 1);
            if (fault.startsWith("closed"))
                QVERIFY(beside.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        } else if (fault == "damaged") {
            QFile file(dictionary);
            QVERIFY(file.open(QIODevice::ReadWrite) && file.write(QByteArray(100, '\x5a')) == 100);
        } else if (fault == "missing") {
            QVERIFY(QFile::remove(dictionary));
        } else {
            QVERIFY(QFile::setPermissions(dictionary, QFile::ReadOwner | QFile::WriteOwner));
        }
        const QMap<QString, QByteArray> before = contentsUnder(prefix);
        const QStringList stateBefore = stateUnder(prefix);

        QProcess program;
        startCheck(program, executable(prefix), asAnotherUser);
        const bool ended = program.waitForFinished(60000);
        const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString said = output + QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(ended, qPrintable("the check did not end within a minute:\n" + said));
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 1,
                 qPrintable(QStringLiteral("ended with status %1 (%2):\n").arg(program.exitCode()).arg(program.exitStatus()) + said));
        const QStringList report = output.split('\n');

        const QString named = "psychic term pages: not read: The dictionary file \"" + dictionary + "\" ";
        const QStringList lines = report.filter("psychic term pages");
        QVERIFY2(lines.size() == 1, qPrintable(said));
        QVERIFY2(lines[0].startsWith(named) && lines[0].contains(cause), qPrintable(lines[0]));
        QVERIFY2(!lines[0].contains("missing") || fault == "missing", qPrintable(lines[0]));
        // The other dictionary is read as ever.
        QVERIFY2(report.contains(QStringLiteral("tarot term pages: %1 of %1").arg(rowsOf(m_built + "/tarot.dll", "tarot"))),
                 qPrintable(said));

        QCOMPARE(contentsUnder(prefix), before);
        QCOMPARE(stateUnder(prefix), stateBefore);
    }

    // With any value but 1 the program starts as usual, with no sign of the
    // check: it takes the single-copy lock and runs on.
    void otherValuesStartTheProgram_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("0") << "0";
        QTest::newRow("empty") << "";
    }
    void otherValuesStartTheProgram()
    {
        QFETCH(QString, value);
        QTemporaryDir home, runtime;
        QVERIFY(home.isValid() && runtime.isValid());
        QProcessEnvironment env = onlyPath();
        env.insert("ORVELLE_CHECK_INSTALL", value);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", home.path());
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory("/");
        program.start(executable(), {});
        QVERIFY(program.waitForStarted());
        const QString lock = runtime.filePath(kName + ".lock");
        QTRY_VERIFY_WITH_TIMEOUT(lockHolders(lock).contains(program.processId()) || program.state() == QProcess::NotRunning,
                                 60000);
        const bool locked = lockHolders(lock).contains(program.processId());
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            QVERIFY(program.waitForFinished());
        }
        const QByteArray out = program.readAllStandardOutput();
        QVERIFY2(locked, out.constData());
        QVERIFY2(!out.contains("card faces") && !out.contains("program folder"), out.constData());
    }
};

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
