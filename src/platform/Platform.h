#pragma once
// Everything the operating system decides for the program goes through here:
// message boxes, web addresses, the date, the random generator, pauses, the
// settings store, the program folder, the single-copy lock, the end of the
// process, file dialogs, the printer and the internet check.  Each service is
// a small interface with the real implementation installed by default; tests
// swap in doubles (see tests/common/FakePlatform.h).

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;
class QTextDocument;

namespace platform {

enum class Buttons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel };
enum class Icon { None, Information, Critical, Warning, Question };
enum class Answer { OK, Cancel, Yes, No, Retry };

// The application title a message box carries when it has no title of its own.
inline const QString kAppTitle = QStringLiteral("Zeph Orvelle");

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A carriage return (with or without a line feed) in text is a line break.
    virtual Answer show(const QString &text, Buttons buttons, Icon icon, const QString &title) = 0;
};

class WebOpener {
public:
    virtual ~WebOpener() = default;
    // Hands an address to the user's default browser; never reports failure.
    virtual void open(const QString &address) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() = 0;
};

class Random {
public:
    virtual ~Random() = default;
    // The next draw, uniform in [0, 1), single precision.
    virtual float next() = 0;
    // Seeds from a high-resolution clock.
    virtual void randomize() = 0;
};

class Pauses {
public:
    virtual ~Pauses() = default;
    // Blocks the caller for ms milliseconds; windows keep painting but take no input.
    virtual void pause(int ms) = 0;
    // Lets pending window events run.
    virtual void doEvents() = 0;
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString read(const QString &app, const QString &section, const QString &key,
                         const QString &defaultValue) = 0;
    // Returns false when the value could not be written.
    virtual bool save(const QString &app, const QString &section, const QString &key,
                      const QString &value) = 0;
};

class Application {
public:
    virtual ~Application() = default;
    // The folder the program's data folders lie in (no trailing separator).
    virtual QString programFolder() = 0;
    // The folder the program's modules (the page viewer) lie in.
    virtual QString moduleFolder() = 0;
    // The executable's file name without extension.
    virtual QString exeName() = 0;
    // True when another copy of the program is already running.
    virtual bool previousInstance() = 0;
    // Ends the process at once.  Test doubles record the call and return.
    virtual void end(int code) = 0;
    // Runs a window modally: returns when the window is hidden or closed.
    virtual void runModal(QWidget *window) = 0;
};

struct FileFilter {
    QString filter;      // "Orvelle Files (*.orv)" style, ";;"-separated
    QString defaultExt;  // without the dot
    QString title;
    QString initialDir;
    // The name a save writes for the name the user gives, which the dialog
    // asks about before it replaces a file; unset, Qt's rule: the default
    // extension added to a name without a dot.
    std::function<QString(const QString &)> savedName;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // An empty result means the user cancelled.
    virtual QString openFile(QWidget *parent, const FileFilter &f) = 0;
    virtual QString saveFile(QWidget *parent, const FileFilter &f) = 0;
};

class Printer {
public:
    virtual ~Printer() = default;
    // Prints the document on the default printer; false when there is no
    // printer or the job failed.
    virtual bool print(QTextDocument &document, const QString &jobName) = 0;
};

class Internet {
public:
    virtual ~Internet() = default;
    virtual bool connected() = 0;
};

// The outside web search: looks the term up with a search engine in the
// user's default browser.  pageAddress is the publisher's page the search is
// made from.  Never reports failure.
class WebSearch {
public:
    virtual ~WebSearch() = default;
    virtual void search(const QString &term, const QString &pageAddress) = 0;
};

// The services in use.  Each getter never returns null.
MessageBoxes &messages();
WebOpener &web();
Clock &clock();
Random &random();
Pauses &pauses();
SettingsStore &settings();
Application &app();
FileDialogs &fileDialogs();
Printer &printer();
Internet &internet();
WebSearch &webSearch();

// How the default of each service is made.  The core only declares the
// services; the desktop layer (installDesktopServices, in the forms library)
// supplies the real implementations at start-up.  A service used while it
// has neither a default nor an installed implementation ends the program
// with a message that names it.
struct ServiceFactories {
    std::function<std::unique_ptr<MessageBoxes>()> messages;
    std::function<std::unique_ptr<WebOpener>()> web;
    std::function<std::unique_ptr<Clock>()> clock;
    std::function<std::unique_ptr<Random>()> random;
    std::function<std::unique_ptr<Pauses>()> pauses;
    std::function<std::unique_ptr<SettingsStore>()> settings;
    std::function<std::unique_ptr<Application>()> app;
    std::function<std::unique_ptr<FileDialogs>()> fileDialogs;
    std::function<std::unique_ptr<Printer>()> printer;
    std::function<std::unique_ptr<Internet>()> internet;
    std::function<std::unique_ptr<WebSearch>()> webSearch;
};
void setDefaultServices(ServiceFactories factories);

// Makes the desktop implementations the defaults (defined in the forms library).
void installDesktopServices();

// Replaces one service; returns the previous one so a test can put it back.
// Passing null restores the default implementation.
std::unique_ptr<MessageBoxes> install(std::unique_ptr<MessageBoxes> s);
std::unique_ptr<WebOpener> install(std::unique_ptr<WebOpener> s);
std::unique_ptr<Clock> install(std::unique_ptr<Clock> s);
std::unique_ptr<Random> install(std::unique_ptr<Random> s);
std::unique_ptr<Pauses> install(std::unique_ptr<Pauses> s);
std::unique_ptr<SettingsStore> install(std::unique_ptr<SettingsStore> s);
std::unique_ptr<Application> install(std::unique_ptr<Application> s);
std::unique_ptr<FileDialogs> install(std::unique_ptr<FileDialogs> s);
std::unique_ptr<Printer> install(std::unique_ptr<Printer> s);
std::unique_ptr<Internet> install(std::unique_ptr<Internet> s);
std::unique_ptr<WebSearch> install(std::unique_ptr<WebSearch> s);

// Shorthands used all over the forms.
Answer msgBox(const QString &text, Buttons buttons = Buttons::OK, Icon icon = Icon::None,
              const QString &title = QString());
float rnd();
// One draw made an index: floor(n * rnd()), 0 to n - 1; 0 without a draw
// when n is not positive.
int randomIndex(int n);
void randomize();
void doEvents();

} // namespace platform
