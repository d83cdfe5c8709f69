#pragma once
// A page viewer for the tests in place of the browser module: a plain text
// browser that shows the program's own pages (files) at once and keeps its
// own history.  A missing file or a web address (it never goes online) is a
// page that fails to load.  FakePlatform installs
// it; a test of the real module restores the module with
// browsermodule::install({}).

#include "dictionary/BrowserEngine.h"
#include "dictionary/BrowserModule.h"

#include <QFileInfo>
#include <QTextBrowser>

namespace fake {

class BrowserEngine : public ::BrowserEngine
{
public:
    explicit BrowserEngine(QWidget *parent) : m_view(new QTextBrowser(parent))
    {
        m_view->setOpenLinks(false);
        QObject::connect(m_view, &QTextBrowser::anchorClicked, m_view, [this](const QUrl &link) {
            const QUrl url = m_view->source().resolved(link);
            if (!m_events.allow || m_events.allow(url))
                load(url);
        });
    }
    QWidget *widget() override { return m_view; }
    void setEvents(Events events) override { m_events = std::move(events); }
    void load(const QUrl &url) override
    {
        while (m_history.size() > m_index + 1)
            m_history.removeLast();
        m_history << url;
        m_index = int(m_history.size()) - 1;
        show(url);
    }
    void back() override
    {
        if (m_index > 0)
            show(m_history.at(--m_index));
    }
    void forward() override
    {
        if (m_index + 1 < m_history.size())
            show(m_history.at(++m_index));
    }
    void reload() override
    {
        if (m_index >= 0)
            show(m_history.at(m_index));
    }
    void stop() override {}
    void showHtml(const QString &html, const QUrl &) override { m_view->setHtml(html); }
    QString title() const override { return m_view->documentTitle(); }
    void readText(std::function<void(const QString &)> done) override { done(m_view->toPlainText()); }

private:
    void show(const QUrl &url)
    {
        const bool opens = url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile();
        if (opens)
            m_view->setSource(url);
        else
            m_view->clear();
        if (m_events.urlChanged)
            m_events.urlChanged(url);
        if (!opens && m_events.loadFailed)
            m_events.loadFailed(url, QString());
    }

    QTextBrowser *m_view;
    Events m_events;
    QList<QUrl> m_history;
    int m_index = -1;
};

inline std::unique_ptr<::BrowserEngine> makeBrowserEngine(QWidget *parent)
{
    return std::make_unique<BrowserEngine>(parent);
}

} // namespace fake
