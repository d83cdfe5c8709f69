#include "dictionary/Browser.h"
#include "platform/Platform.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTextBrowser>
#include <QVBoxLayout>

#ifdef ORVELLE_HAVE_WEBENGINE
#include <QWebEngineView>
#endif

Browser::Browser(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
#ifdef ORVELLE_HAVE_WEBENGINE
    // The engine needs a real display; headless runs use the text browser.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        m_web = new QWebEngineView(this);
        connect(m_web, &QWebEngineView::urlChanged, this, [this](const QUrl &url) {
            if (!url.isEmpty())
                m_location = url;
        });
        layout->addWidget(m_web);
        return;
    }
#endif
    m_text = new QTextBrowser(this);
    m_text->setOpenLinks(true);
    m_text->setOpenExternalLinks(false);
    layout->addWidget(m_text);
}

QUrl Browser::resolve(const QString &address)
{
    if (address.isEmpty())
        return QUrl();
    const QUrl url(address);
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    const QString local = platform::app().programFolder() + QLatin1Char('/') + address;
    if (QFileInfo(local).isFile())
        return QUrl::fromLocalFile(local);
    return QUrl::fromUserInput(address);
}

QString Browser::homePage()
{
    return QStringLiteral("about:blank");
}

QString Browser::searchPage()
{
    return QStringLiteral("https://www.google.com/");
}

void Browser::Navigate(const QString &address)
{
    const QUrl url = resolve(address);
    if (url.isValid())
        open(url);
}

void Browser::open(const QUrl &url)
{
    m_location = url;
#ifdef ORVELLE_HAVE_WEBENGINE
    if (m_web) {
        m_web->load(url);
        return;
    }
#endif
    while (m_history.size() > m_index + 1)
        m_history.removeLast();
    m_history << url;
    m_index = int(m_history.size()) - 1;
    showInTextBrowser(url);
}

void Browser::showInTextBrowser(const QUrl &url)
{
    m_location = url;
    // Only the program's own pages can be shown without the engine.
    if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile())
        m_text->setSource(url);
    else
        m_text->clear();
}

void Browser::GoBack()
{
#ifdef ORVELLE_HAVE_WEBENGINE
    if (m_web) {
        m_web->back();
        return;
    }
#endif
    if (m_index > 0)
        showInTextBrowser(m_history.at(--m_index));
}

void Browser::GoForward()
{
#ifdef ORVELLE_HAVE_WEBENGINE
    if (m_web) {
        m_web->forward();
        return;
    }
#endif
    if (m_index + 1 < m_history.size())
        showInTextBrowser(m_history.at(++m_index));
}

void Browser::Refresh()
{
#ifdef ORVELLE_HAVE_WEBENGINE
    if (m_web) {
        m_web->reload();
        return;
    }
#endif
    if (m_index >= 0)
        showInTextBrowser(m_history.at(m_index));
}

void Browser::GoHome()
{
    open(QUrl(homePage()));
}

void Browser::GoSearch()
{
    open(QUrl(searchPage()));
}

void Browser::Stop()
{
#ifdef ORVELLE_HAVE_WEBENGINE
    if (m_web)
        m_web->stop();
#endif
}
