#pragma once
// The page viewer behind a result window's browser.  The real one lives in a
// module of the program (orvellebrowser.so, Qt WebEngine) that is loaded
// the first time a result window needs it, so the launcher, the tarot tool
// and the ability test never load WebEngine.  Plain C++ on purpose: the
// module links Qt alone and shares nothing with the program but this header.

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

class BrowserEngine
{
public:
    // What the viewer tells its owner.  allow is asked before the viewer
    // opens a page itself (a link the user clicked); false keeps the page.
    // mayRead is asked before a page reads anything else (a frame, a picture,
    // a style sheet); false leaves it out.  loadFailed: a page could not be
    // opened, with the viewer's words for the fault.  processEnded: the
    // process that draws the pages could not start, or ended; the viewer
    // draws nothing until a page is asked for again, which starts a new one.
    enum class ProcessEnd { NotStarted, Ended, Crashed, Killed };
    struct Events {
        std::function<bool(const QUrl &)> allow;
        std::function<bool(const QUrl &)> mayRead;
        std::function<void(const QUrl &)> urlChanged;
        std::function<void(const QUrl &, const QString &)> loadFailed;
        std::function<void(ProcessEnd)> processEnded;
    };

    virtual ~BrowserEngine() = default;

    // The viewer's widget, a child of the parent it was made for.
    virtual QWidget *widget() = 0;
    virtual void setEvents(Events events) = 0;

    virtual void load(const QUrl &url) = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual void reload() = 0;
    virtual void stop() = 0;

    // Shows a page the program wrote, in place of the page being shown;
    // its links lead from base.  Reports no urlChanged of its own.
    virtual void showHtml(const QString &html, const QUrl &base) = 0;

    virtual QString title() const = 0;
    // The text of the page shown, as the user reads it; delivered later.
    virtual void readText(std::function<void(const QString &)> done) = 0;
};

// The module's entry points, looked up by name.
#define ORVELLE_BROWSER_ABI 4
using BrowserAbiFunction = int (*)();
using BrowserCreateFunction = BrowserEngine *(*)(QWidget *parent);
inline constexpr const char *kBrowserAbiSymbol = "orvelle_browser_abi";
inline constexpr const char *kBrowserCreateSymbol = "orvelle_browser_create";
