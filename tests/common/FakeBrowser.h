#pragma once
// A page viewer for the tests in place of the browser module: a plain text
// browser that shows the program's own pages (files) at once and keeps its
// own history.  A missing file or a web address (it never goes online) is a
// page that fails to load.  A test ends its page-drawing process with
// endProcess(); the next page starts it again.  FakePlatform installs
// it; a test of the real module restores the module with
// browsermodule::install({}).

#include "dictionary/BrowserEngine.h"
#include "dictionary/BrowserModule.h"

#include <QFileInfo>
#include <QLabel>
#include <QTextBrowser>

namespace fake {

class BrowserEngine : public ::BrowserEngine
{
public:
    explicit BrowserEngine(QWidget *parent) : m_view(new QTextBrowser(parent))
    {
        latest = this;
        m_view->setOpenLinks(false);
        QObject::connect(m_view, &QTextBrowser::anchorClicked, m_view, [this](const QUrl &link) {
            const QUrl url = m_view->source().resolved(link);
            if (!m_events.allow || m_events.allow(url))
                load(url);
        });
    }
    ~BrowserEngine() override
    {
        if (latest == this)
            latest = nullptr;
    }
    // The engine made last, while it lives.
    static inline BrowserEngine *latest = nullptr;
    // Pages shown so far: loaded, or gone back, forward or reloaded to.
    int pagesShown = 0;

    // The process that draws the pages ends: what it drew goes.
    void endProcess(ProcessEnd how)
    {
        m_view->clear();
        if (m_events.processEnded)
            m_events.processEnded(how);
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
        ++pagesShown;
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

// The words a page area shows in place of a page, "" while it shows none:
// what the user sees in its middle, when that is a label over all of it.
inline QString wordsShown(QWidget *pageArea)
{
    auto *label = qobject_cast<QLabel *>(pageArea->childAt(pageArea->rect().center()));
    return label && label->isVisible() && label->geometry().contains(pageArea->rect()) ? label->text() : QString();
}

inline std::unique_ptr<::BrowserEngine> makeBrowserEngine(QWidget *parent)
{
    return std::make_unique<BrowserEngine>(parent);
}

} // namespace fake
