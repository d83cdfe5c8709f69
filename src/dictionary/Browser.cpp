#include "dictionary/Browser.h"
#include "dictionary/BrowserModule.h"
#include "dictionary/FailedPage.h"
#include "dictionary/SitePages.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

Browser::Browser(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

Browser::~Browser() = default;

QUrl Browser::resolve(const QString &address)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (address.isEmpty())
        return QUrl();
    if (scheme.match(address).hasMatch())
        return QUrl(address);
    if (sitepages::isPageKey(address))
        return QUrl::fromLocalFile(platform::app().programFolder() + QLatin1Char('/') + address);
    return QUrl();
}

bool Browser::isWebAddress(const QUrl &url)
{
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
           && !url.host().isEmpty();
}

namespace {

// The file a path names, as the page viewer reaches it: "." and ".." taken
// away as in an address, then every link followed.  A file that does not
// exist is placed by the nearest folder above it that does; "" where a
// link leads nowhere.
QString realPath(const QString &path)
{
    const QString cleaned = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString existing = cleaned;
    QString rest;
    for (QFileInfo info(existing); !info.exists() && !info.isSymLink(); info.setFile(existing)) {
        const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0)
            return cleaned;
        rest.prepend(existing.mid(slash));
        existing.truncate(slash);
    }
    const QString real = QFileInfo(existing).canonicalFilePath();
    return real.isEmpty() ? QString() : real + rest;
}

// Whether a file address lies inside the site's folder, compared as the
// file system spells names (case counts).  A relative path, a backslash
// (which the page viewer would take for a separator) and a file address
// naming another machine never do.
bool insideSite(const QUrl &url)
{
    if (!url.isValid() || !url.isLocalFile() || !url.host().isEmpty())
        return false;
    const QString file = url.toLocalFile();
    if (!file.startsWith(QLatin1Char('/')) || file.contains(QLatin1Char('\\')))
        return false;
    const QString folder =
        QFileInfo(platform::app().programFolder() + QLatin1Char('/') + sitepages::kSiteFolder).canonicalFilePath();
    return !folder.isEmpty() && realPath(file).startsWith(folder + QLatin1Char('/'));
}

} // namespace

bool Browser::isOwnPage(const QUrl &url)
{
    return insideSite(url);
}

bool Browser::mayRead(const QUrl &url)
{
    return isOwnPage(url) || (isWebAddress(url) && platform::internet().connected());
}

QString Browser::homePage()
{
    return sitepages::kSiteHome;
}

QString Browser::searchPage()
{
    return QStringLiteral("https://www.google.com/");
}

Browser::Request Browser::permit(const QUrl &url)
{
    if (isOwnPage(url))
        return Request::Opened;
    if (!isWebAddress(url))
        return Request::Refused;
    if (!platform::internet().connected()) {
        emit connectionNeeded(url);
        return Request::NeedsConnection;
    }
    return Request::Opened;
}

bool Browser::ensureViewer()
{
    if (m_engine)
        return true;
    if (m_message)
        return false;
    m_engine = browsermodule::create(this);
    if (!m_engine) {
        m_message = makeNotice(messageText());
        layout()->addWidget(m_message);
        m_message->show();
        return false;
    }
    BrowserEngine::Events events;
    events.allow = [this](const QUrl &url) {
        const Request request = permit(url);
        // The viewer is in the middle of a navigation: the page about the
        // refused file follows once it is done.
        if (request == Request::Refused && url.isLocalFile())
            QMetaObject::invokeMethod(this, [this, url] { showRefused(url); }, Qt::QueuedConnection);
        if (request != Request::Opened)
            return false;
        emit pageRequested(url);
        return true;
    };
    events.mayRead = [](const QUrl &url) { return mayRead(url); };
    events.urlChanged = [this](const QUrl &url) {
        if (!url.isEmpty()) {
            m_location = url;
            m_failed.clear();
        }
    };
    events.loadFailed = [this](const QUrl &url, const QString &reason) {
        // Without a process the page about it could not be drawn either.
        if (!processDown())
            showFailure({url, reason});
    };
    events.processEnded = [this](BrowserEngine::ProcessEnd how) {
        if (!m_processEnded) {
            m_processEnded = makeNotice(QString());
            // Drawn by the program itself, over whatever the viewer last showed.
            m_processEnded->setAutoFillBackground(true);
        }
        m_processEnded->setText(processEndedText(how));
        m_processEnded->setGeometry(rect());
        m_processEnded->raise();
        m_processEnded->show();
    };
    m_engine->setEvents(std::move(events));
    layout()->addWidget(m_engine->widget());
    m_engine->widget()->show();
    return true;
}

QLabel *Browser::makeNotice(const QString &text)
{
    auto *notice = new QLabel(text, this);
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notice->setMargin(12);
    return notice;
}

bool Browser::processDown() const
{
    return m_processEnded && !m_processEnded->isHidden();
}

void Browser::tryAgain()
{
    if (m_processEnded)
        m_processEnded->hide();
}

void Browser::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_processEnded)
        m_processEnded->setGeometry(rect());
}

void Browser::showRefused(const QUrl &url)
{
    m_location = url;
    emit pageRequested(url);
    if (ensureViewer())
        showFailure({url, QString(), true});
}

void Browser::showFailure(const failedpage::Failure &failure)
{
    const QUrl &url = failure.url;
    const QString folder = platform::app().programFolder() + QLatin1Char('/');
    // The dictionary's home page, or the site's when that is the page that failed.
    failedpage::Link home{resolve(sitepages::currentHomePage()), QStringLiteral("Go to the dictionary's home page")};
    if (home.url == url)
        home = {resolve(sitepages::kSiteHome), QStringLiteral("Go to the home page of the dictionaries")};
    // The site's look, from its home page when that can be read.
    QString style;
    for (const QString &page : {sitepages::kSiteHome, sitepages::currentHomePage()}) {
        QFile file(folder + page);
        if (style.isEmpty() && file.open(QIODevice::ReadOnly))
            style = failedpage::styleOf(QString::fromUtf8(file.readAll()));
    }
    m_failed = url;
    tryAgain();
    m_engine->showHtml(failedpage::html(failure, home, style),
                       QUrl::fromLocalFile(folder + sitepages::kSiteFolder + QLatin1Char('/')));
}

void Browser::prepareViewer()
{
    if (!m_engine && ensureViewer())
        m_engine->showHtml(QString(), QUrl());
}

namespace {
const char *const kCannotShow = "Pages cannot be shown in this window";
}

QString Browser::messageText() const
{
    const QString reason = browsermodule::unavailableReason();
    return QLatin1String(kCannotShow) + QLatin1Char('.') + (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason);
}

QString Browser::processEndedText(BrowserEngine::ProcessEnd how)
{
    using End = BrowserEngine::ProcessEnd;
    const QString why = how == End::NotStarted ? QStringLiteral("could not start")
                        : how == End::Crashed  ? QStringLiteral("crashed")
                        : how == End::Killed   ? QStringLiteral("was stopped by the system, perhaps for want of memory")
                                               : QStringLiteral("has ended");
    return QStringLiteral("%1: the process that draws them %2.").arg(QLatin1String(kCannotShow), why);
}

Browser::Request Browser::Navigate(const QString &address)
{
    return open(resolve(address));
}

Browser::Request Browser::open(const QUrl &url)
{
    const Request request = permit(url);
    // A file outside the site gets the page that says so, as a missing one does.
    if (request == Request::Refused && url.isLocalFile())
        showRefused(url);
    if (request != Request::Opened)
        return request;
    m_location = url;
    emit pageRequested(url);
    if (ensureViewer()) {
        tryAgain();
        m_engine->load(url);
    }
    return request;
}

void Browser::GoBack()
{
    if (!m_engine)
        return;
    tryAgain();
    m_engine->back();
}

void Browser::GoForward()
{
    if (!m_engine)
        return;
    tryAgain();
    m_engine->forward();
}

void Browser::Refresh()
{
    // On the page about a failed load, Refresh tries the failed page again.
    if (m_engine && !m_failed.isEmpty()) {
        open(QUrl(m_failed));
    } else if (m_engine) {
        tryAgain();
        m_engine->reload();
    }
}

void Browser::GoHome()
{
    Navigate(homePage());
}

void Browser::GoSearch()
{
    Navigate(searchPage());
}

void Browser::Stop()
{
    if (m_engine)
        m_engine->stop();
}

QString Browser::title() const
{
    return m_engine ? m_engine->title() : QString();
}

void Browser::readText(std::function<void(const QString &)> done)
{
    if (processDown())
        done(m_processEnded->text());
    else if (m_engine)
        m_engine->readText(std::move(done));
    else
        done(m_message ? m_message->text() : QString());
}
