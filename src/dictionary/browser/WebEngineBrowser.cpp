// The browser module: a BrowserEngine over Qt WebEngine.  Built as a module
// of its own that links Qt alone; the program loads it on first use.

#include "dictionary/BrowserEngine.h"

#include <QWebEnginePage>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <QPointer>

#include <utility>

namespace {

// Asks the program before following a link or opening a frame.
class Page : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;
    std::function<bool(const QUrl &)> allow;
    std::function<bool(const QUrl &)> mayRead;
    // The program's own page is on its way, and then shown.
    bool ownPagePending = false;
    bool showingOwnPage = false;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override
    {
        // Frames follow the rule of everything else a page reads.
        if (!isMainFrame)
            return mayRead && mayRead(url);
        // The program's own page comes as a data address; nothing else
        // passes on its ticket.
        if (ownPagePending && url.scheme() == QLatin1String("data")) {
            ownPagePending = false;
            return true;
        }
        if (allow && !allow(url))
            return false;
        showingOwnPage = false;
        return true;
    }
};

// Leaves out what a page may not read: pictures, style sheets, frames.
class ReadGuard : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    std::function<bool(const QUrl &)> mayRead;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        if (info.resourceType() != QWebEngineUrlRequestInfo::ResourceTypeMainFrame
            && !(mayRead && mayRead(info.requestUrl())))
            info.block(true);
    }
};

class WebEngineBrowser : public BrowserEngine
{
public:
    explicit WebEngineBrowser(QWidget *parent) : m_view(new QWebEngineView(parent))
    {
        // The program's pages are plain HTML; a page from the web runs no script here.
        m_page = new Page(QWebEngineProfile::defaultProfile(), m_view);
        m_page->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        m_page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        // Without script the engine's own error page is blank: the program shows its own.
        m_page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        m_guard = new ReadGuard(m_page);
        m_page->setUrlRequestInterceptor(m_guard);
        m_view->setPage(m_page);
        QObject::connect(m_view, &QWebEngineView::urlChanged, m_view, [this](const QUrl &url) {
            if (m_events.urlChanged && !m_page->showingOwnPage)
                m_events.urlChanged(url);
        });
        QObject::connect(m_page, &QWebEnginePage::loadingChanged, m_view, [this](const QWebEngineLoadingInfo &info) {
            if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
                m_processDrew = true;
            if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus && !info.isErrorPage()
                && !m_page->showingOwnPage && m_events.loadFailed)
                m_events.loadFailed(info.url(), info.errorString());
        });
        // A process that never drew a page could not start (a sandbox the
        // system refuses, say), however the engine names its end; the next
        // load starts another.
        QObject::connect(m_page, &QWebEnginePage::renderProcessTerminated, m_view,
                         [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                             const bool drew = std::exchange(m_processDrew, false);
                             if (!m_events.processEnded)
                                 return;
                             if (status == QWebEnginePage::KilledTerminationStatus)
                                 m_events.processEnded(ProcessEnd::Killed);
                             else if (!drew)
                                 m_events.processEnded(ProcessEnd::NotStarted);
                             else if (status == QWebEnginePage::CrashedTerminationStatus)
                                 m_events.processEnded(ProcessEnd::Crashed);
                             else
                                 m_events.processEnded(ProcessEnd::Ended);
                         });
    }
    ~WebEngineBrowser() override
    {
        // The process ends with the view: nobody is told any more.
        m_events = {};
        m_page->allow = m_page->mayRead = m_guard->mayRead = {};
        delete m_view.data();
    }

    QWidget *widget() override { return m_view; }
    void setEvents(Events events) override
    {
        m_events = std::move(events);
        m_page->allow = m_events.allow;
        m_page->mayRead = m_events.mayRead;
        m_guard->mayRead = m_events.mayRead;
    }
    void load(const QUrl &url) override
    {
        m_page->showingOwnPage = false;
        m_view->load(url);
    }
    void back() override { m_view->back(); }
    void forward() override { m_view->forward(); }
    void reload() override { m_view->reload(); }
    void stop() override { m_view->stop(); }
    void showHtml(const QString &html, const QUrl &base) override
    {
        m_page->ownPagePending = true;
        m_page->showingOwnPage = true;
        m_view->setHtml(html, base);
    }
    QString title() const override { return m_view->title(); }
    void readText(std::function<void(const QString &)> done) override { m_page->toPlainText(done); }

private:
    QPointer<QWebEngineView> m_view;
    Page *m_page = nullptr;
    ReadGuard *m_guard = nullptr;
    Events m_events;
    // Whether the page-drawing process running now has drawn a page.
    bool m_processDrew = false;
};

} // namespace

extern "C" Q_DECL_EXPORT int orvelle_browser_abi()
{
    return ORVELLE_BROWSER_ABI;
}

extern "C" Q_DECL_EXPORT BrowserEngine *orvelle_browser_create(QWidget *parent)
{
    return new WebEngineBrowser(parent);
}
