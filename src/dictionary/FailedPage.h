#pragma once
// The page the result window's browser shows in place of one that could not
// be opened: in the site's look, it names the address and what went wrong and
// offers a home page to go on from.

#include <QString>
#include <QUrl>

namespace failedpage {

// What the browser knows of the failure: the address, the viewer's own
// words for the fault ("" when it gave none), and whether the browser itself
// refused the address as a file outside the dictionaries' folder.
struct Failure {
    QUrl url;
    QString reason;
    bool outsideSite = false;
};

// The sentence that names what failed.
QString explanation(const Failure &failure);

// A link the page offers.
struct Link {
    QUrl url;
    QString caption;
};

// The whole page; home is the page offered instead, siteStyle the style
// sheet of the site's pages ("" for the page's own plain look).
QString html(const Failure &failure, const Link &home, const QString &siteStyle);

// The style sheet of a page of the site, "" when it has none.
QString styleOf(const QString &pageHtml);

} // namespace failedpage
