#pragma once
// The web browser of the result windows.  Pages are shown by Qt WebEngine
// when the program has it and runs on a real display; otherwise (headless,
// or built without WebEngine) a plain text browser shows the program's own
// local pages.  A navigation request returns at once.

#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QWebEngineView;

class Browser : public QWidget
{
    Q_OBJECT
public:
    explicit Browser(QWidget *parent = nullptr);

    // Opens an address.  A path without a scheme names a page beside the
    // program; an empty address is ignored.
    void Navigate(const QString &address);
    void GoBack();
    void GoForward();
    void Refresh();
    // The browser's own home page, a blank page: not the site the
    // result window opened.
    void GoHome();
    // The browser's own search page.
    void GoSearch();
    void Stop();

    // The page shown or being opened ("" before the first navigation).
    QString LocationURL() const { return m_location.toString(); }

    static QUrl resolve(const QString &address);
    static QString homePage();
    static QString searchPage();

private:
    void open(const QUrl &url);
    void showInTextBrowser(const QUrl &url);

    QWebEngineView *m_web = nullptr;
    QTextBrowser *m_text = nullptr;
    QUrl m_location;
    // The text browser's history (WebEngine keeps its own).
    QList<QUrl> m_history;
    int m_index = -1;
};
