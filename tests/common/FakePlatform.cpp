/*
 * Test doubles for the platform services: each records the calls it gets and answers from queues
 * or flags the test sets. FakePlatform creates one of each and keeps a raw pointer to it so the
 * test can script and inspect it. It hands ownership to platform::install, and its destructor
 * installs empty pointers in their place. In the window build the destructor first unloads every
 * form while the doubles are still installed. There a pause also holds back queued input when the
 * pause flags exclude user input.
 */
#include "FakePlatform.h"
#include "dictionary/BrowserModule.h"
#include "platform/PauseEvents.h"

#include <QCoreApplication>
#include <QDir>

#include <optional>

// Built twice: for the tests of the core, which link no widget, and with
// FAKE_PLATFORM_WINDOWS for the window tests, where the doubles also show
// modal windows, print to PDF, stand in for the browser module, keep queued
// input back through a pause and unload the forms a test left loaded.
#ifdef FAKE_PLATFORM_WINDOWS
#include "FakeBrowser.h"
#include "QueuedInput.h"
#include "platform/Form.h"
#include "platform/RealPlatform.h"

#include <QPrinter>
#include <QWidget>
#endif

namespace fake {

platform::Answer MessageBoxes::show(const QString &text, platform::Buttons buttons,
                                    platform::Icon icon, const QString &title)
{
    Message m{text, buttons, icon, title};
    // The box is recorded and onShow runs before an answer is chosen, so the hook sees every box,
    // scripted or not.
    shown << m;
    if (onShow)
        onShow(m);
    // A scripted answer is returned whatever the buttons, even one the box does not offer, such as
    // Yes for an OK box.
    if (!answers.isEmpty())
        return answers.dequeue();
    // With no script, YesNo and YesNoCancel give Yes, RetryCancel gives Retry, and any other set
    // gives OK.
    switch (buttons) {
    case platform::Buttons::YesNo:
    case platform::Buttons::YesNoCancel: return platform::Answer::Yes;
    case platform::Buttons::RetryCancel: return platform::Answer::Retry;
    default: return platform::Answer::OK;
    }
}

QStringList MessageBoxes::texts() const
{
    QStringList out;
    for (const Message &m : shown)
        out << m.text;
    return out;
}

float Random::next()
{
    ++draws;
    if (!scripted.isEmpty())
        return scripted.dequeue();
    // The top 24 bits of the 64-bit draw, scaled by 1/2^24, give a value in [0, 1): a draw whose
    // top bits are 8388608 gives 0.5. The draws count includes scripted values.
    return float(m_engine() >> 40) * (1.0f / 16777216.0f);
}

void Pauses::pause(int ms)
{
    // A zero or negative pause is still recorded and still runs onPause, then returns before any
    // events run.
    paused << ms;
    if (onPause)
        onPause(ms);
    if (ms <= 0)
        return;
#ifdef FAKE_PLATFORM_WINDOWS
    // Queued input stands for the window system's, which a pass that
    // excludes the user's input leaves waiting.
    std::optional<InputKeptBack> keptBack;
    // The guard lives until pause returns, so input delivered during runPauseEvents is set aside
    // and queued again after it.
    if (platform::pauseEventFlags.testFlag(QEventLoop::ExcludeUserInputEvents))
        keptBack.emplace();
#endif
    platform::runPauseEvents();
}

void Pauses::doEvents()
{
    // Only counts and calls the hook; no events are processed here.
    ++doEventsCalls;
    if (onDoEvents)
        onDoEvents();
}

QString SettingsStore::read(const QString &app, const QString &section, const QString &key,
                            const QString &defaultValue)
{
    // An unknown key gives defaultValue; read never stores it.
    return values.value(keyOf(app, section, key), defaultValue);
}

bool SettingsStore::save(const QString &app, const QString &section, const QString &key,
                         const QString &value)
{
    // With failSave set, nothing is stored and the caller sees false.
    if (failSave)
        return false;
    values.insert(keyOf(app, section, key), value);
    return true;
}

void Application::runModal(QWidget *window)
{
    // The window is recorded first, even when it is null; in the core build that is all this does.
    modals << window;
#ifdef FAKE_PLATFORM_WINDOWS
    // runModalLoop waits as the program would; otherwise the window is shown and the call returns
    // at once.
    if (waitsForModals)
        platform::runModalLoop(window);
    else if (window)
        window->show();
#endif
}

QString FileDialogs::openFile(QWidget *, const platform::FileFilter &f)
{
    // The filter is recorded even when no answer is queued; an empty queue yields an empty string,
    // the cancelled answer.
    asked << f;
    return openAnswers.isEmpty() ? QString() : openAnswers.dequeue();
}

QString FileDialogs::saveFile(QWidget *, const platform::FileFilter &f)
{
    asked << f;
    return saveAnswers.isEmpty() ? QString() : saveAnswers.dequeue();
}

bool Printer::print(QTextDocument &document, const QString &jobName)
{
    // An unavailable printer records no text and writes no file.
    if (!available)
        return false;
    printedTexts << document.toPlainText();
#ifdef FAKE_PLATFORM_WINDOWS
    if (!folder.isEmpty()) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // Files are numbered from the count so far: the first print writes print-1.pdf, the second
        // print-2.pdf.
        const QString file = folder + QStringLiteral("/print-%1.pdf").arg(pdfFiles.size() + 1);
        printer.setOutputFileName(file);
        printer.setDocName(jobName);
        document.print(&printer);
        pdfFiles << file;
    }
#else
    Q_UNUSED(jobName);
#endif
    return true;
}

} // namespace fake

QString FakePlatform::builtProgramFolder()
{
    // The environment variable, when set and non-empty, overrides the folder fixed at build time.
    const QString env = qEnvironmentVariable("ORVELLE_PROGRAM_DIR");
    return env.isEmpty() ? QStringLiteral(ORVELLE_BUILT_PROGRAM_DIR) : env;
}


FakePlatform::FakePlatform(const QString &programFolder)
{
    // Each double is created raw, its pointer kept in a member for the test, and ownership passed
    // to platform::install.
    messages = new fake::MessageBoxes;
    platform::install(std::unique_ptr<platform::MessageBoxes>(messages));
    web = new fake::WebOpener;
    platform::install(std::unique_ptr<platform::WebOpener>(web));
    clock = new fake::Clock;
    platform::install(std::unique_ptr<platform::Clock>(clock));
    random = new fake::Random;
    platform::install(std::unique_ptr<platform::Random>(random));
    pauses = new fake::Pauses;
    platform::install(std::unique_ptr<platform::Pauses>(pauses));
    settings = new fake::SettingsStore;
    platform::install(std::unique_ptr<platform::SettingsStore>(settings));
    app = new fake::Application;
    // An empty argument falls back to builtProgramFolder().
    app->folder = programFolder.isEmpty() ? builtProgramFolder() : programFolder;
    platform::install(std::unique_ptr<platform::Application>(app));
    fileDialogs = new fake::FileDialogs;
    platform::install(std::unique_ptr<platform::FileDialogs>(fileDialogs));
    printer = new fake::Printer;
    // PDFs go into this object's temporary folder. QTemporaryDir gives an empty path if it could
    // not be created, and then print writes no PDF.
    printer->folder = temp.path();
    platform::install(std::unique_ptr<platform::Printer>(printer));
    internet = new fake::Internet;
    platform::install(std::unique_ptr<platform::Internet>(internet));
    webSearch = new fake::WebSearch;
    platform::install(std::unique_ptr<platform::WebSearch>(webSearch));
#ifdef FAKE_PLATFORM_WINDOWS
    browsermodule::install(fake::makeBrowserEngine);
#endif
}

FakePlatform::~FakePlatform()
{
#ifdef FAKE_PLATFORM_WINDOWS
    // Forms are unloaded before the doubles are removed, so services their unload code calls still
    // reach the doubles.
    unloadAllFormsForTest();
#endif
    platform::install(std::unique_ptr<platform::MessageBoxes>());
    platform::install(std::unique_ptr<platform::WebOpener>());
    platform::install(std::unique_ptr<platform::Clock>());
    platform::install(std::unique_ptr<platform::Random>());
    platform::install(std::unique_ptr<platform::Pauses>());
    platform::install(std::unique_ptr<platform::SettingsStore>());
    platform::install(std::unique_ptr<platform::Application>());
    platform::install(std::unique_ptr<platform::FileDialogs>());
    platform::install(std::unique_ptr<platform::Printer>());
    platform::install(std::unique_ptr<platform::Internet>());
    platform::install(std::unique_ptr<platform::WebSearch>());
    // Cleared in both builds, though only the window build installs a factory.
    browsermodule::install({});
}

#ifdef FAKE_PLATFORM_WINDOWS
void unloadAllFormsForTest()
{
    // Unload events may load other forms (the launcher shows the exit
    // screen); repeat until nothing is left, each form at most once.
    QList<Form *> done;
    // At most ten rounds. If unloading A in round one loads B, round two unloads B and skips A,
    // which may still be loaded because it cancelled.
    for (int round = 0; round < 10; ++round) {
        const QList<Form *> forms = Form::loadedForms();
        if (forms.isEmpty())
            break;
        for (Form *f : forms) {
            if (done.contains(f))
                continue;
            done << f;
            f->Unload();
        }
    }
    // Whatever cancelled its unload is dropped anyway.
    for (Form *f : Form::loadedForms())
        delete f;
    // Objects queued with deleteLater are deleted now rather than in a later test's event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
#endif
