// The program installed as a packager installs it (cmake --install into a
// prefix of its own): the usual layout, a valid desktop entry with the
// launcher icon, and the installed program, started through a link from
// another folder, finds its pictures, dictionaries and pages.
#include "FakePlatform.h"
#include "dictionary/BrowserModule.h"
#include "dictionary/DictionaryDatabase.h"
#include "reading/CardCatalogue.h"
#include "reading/SpreadCatalogue.h"
#include "shell/Icons.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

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

// Runs cmake --install of this build into prefix (under DESTDIR where given).
QString install(const QString &prefix, const QString &destdir = QString())
{
    QProcess cmake;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!destdir.isEmpty())
        env.insert("DESTDIR", destdir);
    cmake.setProcessEnvironment(env);
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QStringLiteral(ORVELLE_CMAKE), {"--install", ORVELLE_BUILD_DIR, "--prefix", prefix});
    if (!cmake.waitForFinished(120000) || cmake.exitStatus() != QProcess::NormalExit || cmake.exitCode() != 0)
        return QString::fromLocal8Bit(cmake.readAll()) + cmake.errorString();
    return QString();
}

QStringList desktopEntry(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(f.readAll()).split('\n') : QStringList();
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

    QTemporaryDir m_temp;
    QString m_prefix;
    QString m_built = FakePlatform::builtProgramFolder();

    QString data() const { return m_prefix + "/" ORVELLE_INSTALL_DATADIR "/" + kName; }
    QString modules() const { return m_prefix + "/" ORVELLE_INSTALL_LIBDIR "/" + kName; }
    QString executable() const { return m_prefix + "/" ORVELLE_INSTALL_BINDIR "/" + kName; }
    bool moduleBuilt() const { return QFileInfo::exists(m_built + '/' + browsermodule::kFileName); }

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

    void desktopEntryIsValid()
    {
        const QString entry = m_prefix + "/" ORVELLE_INSTALL_DATADIR "/applications/" + kName + ".desktop";
        const QStringList lines = desktopEntry(entry);
        QVERIFY(lines.contains("Exec=\"" + executable() + "\""));
        QVERIFY(lines.contains("Icon=" + kName));
        QVERIFY(lines.contains("Name=Zeph Orvelle"));
        const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
        if (validate.isEmpty())
            QSKIP("desktop-file-validate (desktop-file-utils) is not installed");
        QProcess check;
        check.setProcessChannelMode(QProcess::MergedChannels);
        check.start(validate, {entry});
        QVERIFY(check.waitForFinished());
        const QByteArray said = check.readAll();
        QVERIFY2(check.exitCode() == 0 && said.trimmed().isEmpty(), said.constData());
    }

    // A package is made with DESTDIR: the files go under it, the entry
    // names the executable where the package puts it.
    void stagedForAPackage()
    {
        const QString staged = m_temp.filePath("staged");
        const QString failure = install("/usr", staged);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(QFileInfo(staged + "/usr/" ORVELLE_INSTALL_BINDIR "/" + kName).isExecutable());
        QVERIFY(desktopEntry(staged + "/usr/" ORVELLE_INSTALL_DATADIR "/applications/" + kName + ".desktop")
                    .contains("Exec=\"/usr/" ORVELLE_INSTALL_BINDIR "/" + kName + "\""));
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

    // Started through a link in another folder, from the root folder, the
    // installed program finds every picture, both dictionaries with the page
    // of every term, and its page viewer, in the installed folders.
    void startedThroughALink_data()
    {
        QTest::addColumn<bool>("asAnotherUser");
        QTest::newRow("by the user who installed it") << false;
        QTest::newRow("by an ordinary user") << true;
    }
    void startedThroughALink()
    {
        QFETCH(bool, asAnotherUser);
        if (asAnotherUser && ::geteuid() != 0)
            QSKIP("only root can start it as another user");
        const QString elsewhere = m_temp.filePath("elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        const QString link = elsewhere + "/zeph";
        QVERIFY(QFileInfo::exists(link) || QFile::link(executable(), link));

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("ORVELLE_PROGRAM_DIR");
        env.insert("ORVELLE_CHECK_INSTALL", "1");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
        program.setWorkingDirectory("/");
        program.setProcessChannelMode(QProcess::SeparateChannels);
        if (asAnotherUser)
            program.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", link});
        else
            program.start(link, {});
        QVERIFY(program.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        const QStringList report = QString::fromLocal8Bit(program.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
                 qPrintable(report.join('\n') + '\n' + err));

        const auto terms = [&](const DictionarySource &source) {
            return QString::number(readKeys(m_built + '/' + source.fileName, source.table).keys.size());
        };
        const QString cards = QString::number(2 * CardCatalogue::kCount);
        const QString spreads = QString::number(SpreadCatalogue::kCount);
        QStringList expected{
            "program folder: " + data(),
            "card faces: " + cards + " of " + cards,
            "spread pictures: " + spreads + " of " + spreads,
            "psychic term pages: " + terms(kPsychicDictionary) + " of " + terms(kPsychicDictionary),
            "psychic home page: 1 of 1",
            "tarot term pages: " + terms(kTarotDictionary) + " of " + terms(kTarotDictionary),
            "tarot home page: 1 of 1",
        };
        if (moduleBuilt())
            expected << "page viewer: loaded from " + modules() + '/' + browsermodule::kFileName;
        QCOMPARE(report.mid(0, expected.size()), expected);
        QVERIFY(terms(kPsychicDictionary).toInt() > 0 && terms(kTarotDictionary).toInt() > 0);
    }
};

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
