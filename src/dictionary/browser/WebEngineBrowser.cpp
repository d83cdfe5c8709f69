// The browser module: a BrowserEngine over Qt WebEngine.  Built as a module
// of its own that links Qt alone; the program loads it on first use.

#include "dictionary/BrowserEngine.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <QPointer>

namespace {

// Asks the program before following a link.
class Page : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;
    std::function<bool(const QUrl &)> allow;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override
    {
        return !isMainFrame || !allow || allow(url);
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
        m_view->setPage(m_page);
        QObject::connect(m_view, &QWebEngineView::urlChanged, m_view, [this](const QUrl &url) {
            if (m_events.urlChanged)
                m_events.urlChanged(url);
        });
    }
    ~WebEngineBrowser() override { delete m_view.data(); }

    QWidget *widget() override { return m_view; }
    void setEvents(Events events) override
    {
        m_events = std::move(events);
        m_page->allow = m_events.allow;
    }
    void load(const QUrl &url) override { m_view->load(url); }
    void back() override { m_view->back(); }
    void forward() override { m_view->forward(); }
    void reload() override { m_view->reload(); }
    void stop() override { m_view->stop(); }
    QString title() const override { return m_view->title(); }
    void readText(std::function<void(const QString &)> done) override { m_page->toPlainText(done); }

private:
    QPointer<QWebEngineView> m_view;
    Page *m_page = nullptr;
    Events m_events;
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
