#include "platform/RealPlatform.h"
#include "platform/FileDialog.h"
#include "platform/Form.h"
#include "platform/PauseEvents.h"
#include "platform/WhenHidden.h"

#include <fcntl.h>
#include <netdb.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QFile>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace platform {

// ---- message boxes ---------------------------------------------------------

static bool anyWindowShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget *w) { return w->isVisible(); });
}

Answer QtMessageBoxes::show(const QString &text, Buttons buttons, Icon icon, const QString &title)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    // Owned by the active window, as a Windows message box is: it comes up
    // over that window, also when the window is kept on top of the others.
    QWidget *owner = QApplication::activeWindow();
    QMessageBox box(owner);
    // A box that is the program's only window (a second copy refused, a
    // question before the first window) would otherwise come up behind
    // whatever the user has in front, another program's window kept on top
    // included, and get no keys: it comes up in front of every window and
    // takes the keyboard.
    const bool alone = !owner && !anyWindowShown();
    if (alone || (owner && (owner->windowFlags() & Qt::WindowStaysOnTopHint)))
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (alone)
        QTimer::singleShot(0, &box, [&box] {
            box.raise();
            box.activateWindow();
        });
    box.setWindowTitle(title.isEmpty() ? kAppTitle : title);
    box.setText(shown);
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    }
    switch (buttons) {
    case Buttons::OK: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case Buttons::RetryCancel: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
    }
    const int pressed = [&box] {
        Form::ModalWait wait(box);
        return box.exec();
    }();
    switch (pressed) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Retry: return Answer::Retry;
    default: break;
    }
    // Closing a box without a Cancel button counts as its first button.
    if (buttons == Buttons::YesNo)
        return Answer::No;
    return Answer::OK;
}

// ---- web -------------------------------------------------------------------

void DesktopWebOpener::open(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

// ---- clock and random ------------------------------------------------------

QDate SystemClock::today()
{
    return QDate::currentDate();
}

static quint64 clockSeed()
{
    return quint64(std::chrono::high_resolution_clock::now().time_since_epoch().count())
        ^ (quint64(QCoreApplication::applicationPid()) << 32);
}

MersenneRandom::MersenneRandom() : m_engine(clockSeed()) {}

MersenneRandom::MersenneRandom(quint64 s) : m_engine(s) {}

float MersenneRandom::next()
{
    // 24 random bits give every float of [0, 1) with step 2^-24, never 1.0.
    return float(m_engine() >> 40) * (1.0f / 16777216.0f);
}

void MersenneRandom::randomize()
{
    m_engine.seed(clockSeed());
}

void MersenneRandom::seed(quint64 s)
{
    m_engine.seed(s);
}

// ---- pauses ----------------------------------------------------------------

void EventLoopPauses::pause(int ms)
{
    if (ms <= 0)
        return;
    // Keep painting (the waiting notices must show) but let no click or key in.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        runPauseEvents();
        const qint64 left = ms - timer.elapsed();
        if (left > 0)
            QThread::msleep(quint64(qMin<qint64>(left, 10)));
    }
}

void EventLoopPauses::doEvents()
{
    QCoreApplication::processEvents();
}

// ---- settings store --------------------------------------------------------

IniSettingsStore::IniSettingsStore(QString folder) : m_folder(std::move(folder))
{
    if (m_folder.isEmpty())
        m_folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QLatin1String("/ZephOrvelle");
}

QString IniSettingsStore::fileFor(const QString &app) const
{
    return m_folder + QLatin1Char('/') + app + QLatin1String(".ini");
}

// QSettings replaces whatever its path names when it writes, and opening a
// FIFO to read it blocks; so only a regular file (or a link to one) is used,
// or no file at all.  The path is only looked at here, never opened.
static bool usableSettingsPath(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) == 0)
        return S_ISREG(st.st_mode);
    // Nothing there yet: a first run.  A link that leads nowhere is refused,
    // since writing would make whatever file it names.
    return errno == ENOENT && ::lstat(native.constData(), &st) != 0 && errno == ENOENT;
}

QString IniSettingsStore::read(const QString &app, const QString &section, const QString &key,
                               const QString &defaultValue)
{
    if (!usableSettingsPath(fileFor(app)))
        return defaultValue;
    QSettings s(fileFor(app), QSettings::IniFormat);
    return s.value(section + QLatin1Char('/') + key, defaultValue).toString();
}

bool IniSettingsStore::save(const QString &app, const QString &section, const QString &key,
                            const QString &value)
{
    if (!usableSettingsPath(fileFor(app)))
        return false;
    QDir().mkpath(m_folder);
    QSettings s(fileFor(app), QSettings::IniFormat);
    s.setValue(section + QLatin1Char('/') + key, value);
    s.sync();
    return s.status() == QSettings::NoError;
}

// ---- application -----------------------------------------------------------

QtApplication::QtApplication(QString lockFolder) : m_lockFolder(std::move(lockFolder)) {}

QtApplication::~QtApplication()
{
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

// The build lays the program out in one folder, the executable with its data
// and modules beside it.  Installed, the executable lies in bin/ and the data
// and modules in folders of their own, found relative to the folder the
// executable really lies in (a link to it may lie anywhere).
static QString besideOrInstalled(const char *installedFromBin)
{
    const QString fromEnv = qEnvironmentVariable("ORVELLE_PROGRAM_DIR");
    if (!fromEnv.isEmpty())
        return QDir::cleanPath(fromEnv);
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
    const QString data = QDir::cleanPath(exe + QLatin1Char('/') + QLatin1String(ORVELLE_DATA_FROM_BIN));
    const bool installed = !QFileInfo(exe + QLatin1String("/cards")).isDir() && QFileInfo(data).isDir();
    return installed ? QDir::cleanPath(exe + QLatin1Char('/') + QLatin1String(installedFromBin)) : exe;
}

QString QtApplication::programFolder()
{
    return besideOrInstalled(ORVELLE_DATA_FROM_BIN);
}

QString QtApplication::moduleFolder()
{
    return besideOrInstalled(ORVELLE_MODULES_FROM_BIN);
}

QString QtApplication::exeName()
{
    const QString path = QCoreApplication::applicationFilePath();
    if (path.isEmpty())
        return QStringLiteral("ZephFreeOrvelle");
    return QFileInfo(path).completeBaseName();
}

// A folder that only this user can change, so nobody else can put a lock in
// it or take one away.
static bool ownFolder(const QByteArray &path)
{
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
        && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

static QString defaultLockFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && ownFolder(runtime))
        return QFile::decodeName(runtime);
    // The temporary folder is shared by every user: a folder of this user's own.
    return QDir::tempPath() + QStringLiteral("/ZephOrvelle-%1").arg(::geteuid());
}

bool QtApplication::previousInstance()
{
    if (m_checked)
        return m_previous;
    m_checked = true;
    m_previous = false;
    // Only a lock that a running copy of this user holds means another copy
    // runs.  Where no lock can be had (a folder or a lock path that is not
    // this user's own, a path that is no regular file, a read-only folder),
    // this copy starts without one.
    const QByteArray folder =
        QFile::encodeName(m_lockFolder.isEmpty() ? defaultLockFolder() : m_lockFolder);
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    if (!ownFolder(folder))
        return false;
    const QByteArray path = folder + '/' + QFile::encodeName(exeName()) + ".lock";
    // A FIFO, device, folder or link at the path is neither opened nor
    // replaced; the flags keep a path changed since from blocking the open.
    struct stat st {};
    if (::lstat(path.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return false;
    const int fd = ::open(path.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                          0600);
    if (fd < 0)
        return false;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        m_lockFd = fd;   // held until the process ends
        return false;
    }
    m_previous = errno == EWOULDBLOCK;
    ::close(fd);
    return m_previous;
}

void QtApplication::end(int code)
{
    std::fflush(nullptr);
    std::_Exit(code);
}

void QtApplication::runModal(QWidget *window)
{
    runModalLoop(window);
}

void runModalLoop(QWidget *window)
{
    if (!window)
        return;
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    if (!window->isVisible())
        return;
    // Returns as soon as the window hides or goes, not at some later check.
    QEventLoop loop;
    QPointer<WhenHidden> watcher = new WhenHidden(*window, [&loop] { loop.quit(); });
    loop.exec();
    delete watcher.data();
}

// ---- file dialogs ----------------------------------------------------------

QString QtFileDialogs::openFile(QWidget *parent, const FileFilter &f)
{
    NameOnlyIconProvider icons(f.filter);
    FileDialog dialog(parent, f, icons);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return dialog.run();
}

QString QtFileDialogs::saveFile(QWidget *parent, const FileFilter &f)
{
    NameOnlyIconProvider icons(f.filter);
    FileDialog dialog(parent, f, icons);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(f.defaultExt);
    return dialog.run();
}

// ---- printer ---------------------------------------------------------------

bool DefaultPrinter::print(QTextDocument &document, const QString &jobName)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return false;
    QPrinter printer(info);
    printer.setDocName(jobName);
    if (!printer.isValid())
        return false;
    document.print(&printer);
    return printer.printerState() != QPrinter::Error;
}

// ---- internet --------------------------------------------------------------

RouteAndNameCheck::RouteAndNameCheck(QString routeFile, QString route6File, QString host)
    : m_routeFile(std::move(routeFile)), m_route6File(std::move(route6File)), m_host(std::move(host))
{
}

bool RouteAndNameCheck::hasDefaultRoute() const
{
    // /proc/net/route: "Iface Destination Gateway Flags ... Mask", hexadecimal;
    // a route up (flag 1) to 0.0.0.0/0.
    QFile route(m_routeFile);
    if (route.open(QIODevice::ReadOnly | QIODevice::Text)) {
        route.readLine();
        while (!route.atEnd()) {
            const QList<QByteArray> f = route.readLine().simplified().split(' ');
            if (f.size() >= 8 && f.at(1) == "00000000" && f.at(7) == "00000000" && (f.at(3).toInt(nullptr, 16) & 1))
                return true;
        }
    }
    // /proc/net/ipv6_route: "destination prefix-length ... flags device"; ::/0
    // up (flag 1), not the loopback's.
    QFile route6(m_route6File);
    if (route6.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!route6.atEnd()) {
            const QList<QByteArray> f = route6.readLine().simplified().split(' ');
            if (f.size() >= 10 && f.at(0) == QByteArray(32, '0') && f.at(1) == "00" && f.at(9) != "lo"
                && (f.at(8).toInt(nullptr, 16) & 1))
                return true;
        }
    }
    return false;
}

bool RouteAndNameCheck::resolves() const
{
    // Looked up on a thread of its own while the window keeps painting.  The
    // answer lives in shared state: a lookup that outlasts the wait finishes
    // on its own and nobody reads it.
    struct Lookup {
        std::atomic<bool> done{false};
        std::atomic<bool> found{false};
    };
    auto lookup = std::make_shared<Lookup>();
    QEventLoop wait;
    std::thread([lookup, host = m_host.toUtf8()] {
        addrinfo hints{};
        hints.ai_socktype = SOCK_STREAM;
        addrinfo *result = nullptr;
        const bool found = getaddrinfo(host.constData(), nullptr, &hints, &result) == 0 && result;
        if (result)
            freeaddrinfo(result);
        lookup->found = found;
        lookup->done = true;
    }).detach();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &wait, [&wait, lookup] {
        if (lookup->done)
            wait.quit();
    });
    poll.start(10);
    QTimer::singleShot(3000, &wait, &QEventLoop::quit);
    if (!lookup->done)
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    return lookup->done && lookup->found;
}

bool RouteAndNameCheck::connected()
{
    if (m_sinceCheck.isValid() && m_sinceCheck.elapsed() < 15000)
        return m_connected;
    m_connected = hasDefaultRoute() && resolves();
    m_sinceCheck.start();
    return m_connected;
}

QString BrowserWebSearch::searchAddress(const QString &term)
{
    return QStringLiteral("https://www.google.com/search?q=")
        + QString::fromLatin1(QUrl::toPercentEncoding(term));
}

void BrowserWebSearch::search(const QString &term, const QString &pageAddress)
{
    // The search needs nothing of the page it was made from.
    Q_UNUSED(pageAddress);
    web().open(searchAddress(term));
}

void installDesktopServices()
{
    ServiceFactories f;
    f.messages = [] { return std::make_unique<QtMessageBoxes>(); };
    f.web = [] { return std::make_unique<DesktopWebOpener>(); };
    f.clock = [] { return std::make_unique<SystemClock>(); };
    f.random = [] { return std::make_unique<MersenneRandom>(); };
    f.pauses = [] { return std::make_unique<EventLoopPauses>(); };
    f.settings = [] { return std::make_unique<IniSettingsStore>(); };
    f.app = [] { return std::make_unique<QtApplication>(); };
    f.fileDialogs = [] { return std::make_unique<QtFileDialogs>(); };
    f.printer = [] { return std::make_unique<DefaultPrinter>(); };
    f.internet = [] { return std::make_unique<RouteAndNameCheck>(); };
    f.webSearch = [] { return std::make_unique<BrowserWebSearch>(); };
    setDefaultServices(std::move(f));
}

} // namespace platform
