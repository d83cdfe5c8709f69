#pragma once
// The web browser of the result windows.  It opens the program's own pages
// (a page key of the dictionaries' site, or a file URL inside the site's
// folder dictionary/) with or without a connection, and web addresses
// (http, https) only while the machine is connected; every other address is
// refused, a file outside the site's folder with the page that says so.
// The page viewer comes from the browser module, loaded when the first
// page is asked for; without it the browser says that pages cannot be
// shown, and so it does, over the viewer, while the viewer's page-drawing
// process cannot start or has ended (until the next page is asked for).
// A navigation request returns at once.

#include "dictionary/BrowserEngine.h"
#include "dictionary/FailedPage.h"

#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;

class Browser : public QWidget
{
    Q_OBJECT
public:
    explicit Browser(QWidget *parent = nullptr);
    ~Browser() override;

    enum class Request { Opened, NeedsConnection, Refused };
    Request Navigate(const QString &address);
    void GoBack();
    void GoForward();
    void Refresh();
    // The browser's own home page: the site's home page, not the page the
    // result window opened first.
    void GoHome();
    // The browser's own search page, on the web.
    void GoSearch();
    void Stop();

    // The page shown or being opened ("" before the first one).
    QString LocationURL() const { return m_location.toString(); }
    QString title() const;
    // The text of the page shown, delivered when the viewer has it.
    void readText(std::function<void(const QString &)> done);
    // Puts the page viewer in place, with an empty page when none was asked
    // for yet, so that the window holding it can be shown before any page.
    void prepareViewer();
    // Whether a page viewer is at hand (false until the first page, and
    // where the browser module is missing).
    bool hasViewer() const { return m_engine != nullptr; }
    // What the browser says where it has no viewer.
    QString messageText() const;
    // What it says when the viewer's page-drawing process could not start or ended.
    static QString processEndedText(BrowserEngine::ProcessEnd how);

    // The address a request names, empty when it names nothing we open.
    static QUrl resolve(const QString &address);
    static bool isWebAddress(const QUrl &url);
    // Whether an address is a file of the site's folder.
    static bool isOwnPage(const QUrl &url);
    // Whether a page may open or read an address (a frame, a picture, a
    // style sheet): a file of the site's folder, or the web while connected.
    static bool mayRead(const QUrl &url);
    static QString homePage();
    static QString searchPage();

protected:
    void resizeEvent(QResizeEvent *event) override;

signals:
    // A web page was asked for while the machine is not connected.
    void connectionNeeded(const QUrl &url);
    // A page is being opened.
    void pageRequested(const QUrl &url);

private:
    Request permit(const QUrl &url);
    Request open(const QUrl &url);
    bool ensureViewer();
    // Shows the program's page about a page that could not be opened.
    void showFailure(const failedpage::Failure &failure);
    // Shows it for a file outside the site's folder, in place of that file.
    void showRefused(const QUrl &url);
    // A page is asked for again: the viewer tries with a new process.
    void tryAgain();
    bool processDown() const;
    QLabel *makeNotice(const QString &text);

    std::unique_ptr<BrowserEngine> m_engine;
    QLabel *m_message = nullptr;
    // Over the viewer, while it has no process to draw with.
    QLabel *m_processEnded = nullptr;
    QUrl m_location;
    // The page that failed to load, while the browser shows what failed.
    QUrl m_failed;
};
