#pragma once
// The implementations of the platform services that the program uses when
// nothing else has been installed.

#include "platform/Platform.h"

#include <QElapsedTimer>
#include <random>

namespace platform {

class QtMessageBoxes : public MessageBoxes {
public:
    Answer show(const QString &text, Buttons buttons, Icon icon, const QString &title) override;
};

class DesktopWebOpener : public WebOpener {
public:
    void open(const QString &address) override;
};

class SystemClock : public Clock {
public:
    QDate today() override;
};

// Mersenne Twister seeded from the steady clock's nanoseconds, so two seeds
// within one second still differ.
class MersenneRandom : public Random {
public:
    MersenneRandom();
    explicit MersenneRandom(quint64 seed);
    float next() override;
    void randomize() override;
    void seed(quint64 s);

private:
    std::mt19937_64 m_engine;
};

class EventLoopPauses : public Pauses {
public:
    void pause(int ms) override;
    void doEvents() override;
};

// Per-user INI files, one per application name, in the platform's config
// folder (or in the folder given, for tests).  A path that is, or leads to,
// anything but a regular file is neither read nor written: reads give the
// default, saves fail.
class IniSettingsStore : public SettingsStore {
public:
    explicit IniSettingsStore(QString folder = QString());
    QString read(const QString &app, const QString &section, const QString &key,
                 const QString &defaultValue) override;
    bool save(const QString &app, const QString &section, const QString &key,
              const QString &value) override;
    QString fileFor(const QString &app) const;

private:
    QString m_folder;
};

// The single-copy lock is a lock the kernel holds on an open file for as long
// as the process lives, however it ends; what the file holds never matters.
// It lies in the user's runtime folder (else in a folder of the user's own
// in the temporary folder), or in the folder given (for tests).
class QtApplication : public Application {
public:
    explicit QtApplication(QString lockFolder = QString());
    ~QtApplication() override;
    QString programFolder() override;
    QString moduleFolder() override;
    QString exeName() override;
    bool previousInstance() override;
    void end(int code) override;
    void runModal(QWidget *window) override;

private:
    QString m_lockFolder;
    int m_lockFd = -1;
    bool m_checked = false;
    bool m_previous = false;
};

// Shows the window application-modal and runs events until it hides or goes.
void runModalLoop(QWidget *window);

class QtFileDialogs : public FileDialogs {
public:
    QString openFile(QWidget *parent, const FileFilter &f) override;
    QString saveFile(QWidget *parent, const FileFilter &f) override;
};

class DefaultPrinter : public Printer {
public:
    bool print(QTextDocument &document, const QString &jobName) override;
};

// Connected when the machine has a route to the internet (a default route,
// IPv4 or IPv6) and can resolve a name on it.  The answer is kept for a
// short while; a lookup that takes too long counts as no connection.
class RouteAndNameCheck : public Internet {
public:
    explicit RouteAndNameCheck(QString routeFile = QStringLiteral("/proc/net/route"),
                               QString route6File = QStringLiteral("/proc/net/ipv6_route"),
                               QString host = QStringLiteral("www.google.com"));
    bool connected() override;
    bool hasDefaultRoute() const;
    bool resolves() const;

private:
    QString m_routeFile, m_route6File, m_host;
    QElapsedTimer m_sinceCheck;   // invalid until the first check
    bool m_connected = false;
};

// A search engine's results page for the term, opened through web().
class BrowserWebSearch : public WebSearch {
public:
    static QString searchAddress(const QString &term);
    void search(const QString &term, const QString &pageAddress) override;
};

} // namespace platform
