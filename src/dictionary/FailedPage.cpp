/*
 * Builds the page shown in place of one that failed to open. explanation picks a sentence from the
 * failure: a local file is either refused as outside the folder, missing or unreadable, and any
 * other address is a site that did not answer. html puts that sentence and the home link,
 * HTML-escaped, into a fixed page, and styleOf takes a site page's style sheet to pass in.
 */
#include "dictionary/FailedPage.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

// Where the site's pages cannot be read either: its font and its violet.
const char *const kPlainStyle = "body { font-family: Verdana, sans-serif; margin: 0 22px; } h1 { color: #4a1db4; }\n";

QString failedpage::explanation(const Failure &failure)
{
    // A reason given by the viewer is added in brackets, so "timeout" becomes " (timeout)"; only
    // the unreadable-file and no-answer sentences use it.
    const QString reason = failure.reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(failure.reason);
    if (failure.url.isLocalFile()) {
        const QString path = QDir::cleanPath(failure.url.toLocalFile());
        if (failure.outsideSite)
            return QStringLiteral("The file %1 lies outside the dictionaries' folder and is not shown.").arg(path);
        // A path that is not a regular file, such as an absent one or a folder, counts as missing.
        if (!QFileInfo(path).isFile())
            return QStringLiteral("The page file %1 is missing from the program folder.").arg(path);
        return QStringLiteral("The page file %1 could not be read%2.").arg(path, reason);
    }
    return QStringLiteral("The page %1 could not be opened: the site did not answer%2.")
        .arg(failure.url.toDisplayString(), reason);
}

QString failedpage::html(const Failure &failure, const Link &home, const QString &siteStyle)
{
    // An empty sheet, as styleOf returns for a page with none, falls back to the plain look.
    const QString style = siteStyle.isEmpty() ? QString::fromLatin1(kPlainStyle) : siteStyle;
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<title>This page cannot be shown</title>\n<style>\n%1</style>\n</head>\n<body>\n"
                          "<header>Zeph Orvelle</header>\n<main>\n<h1>This page cannot be shown</h1>\n"
                          "<p>%2</p>\n<p><a href=\"%3\">%4</a></p>\n"
                          "</main>\n</body>\n</html>\n")
        .arg(style, explanation(failure).toHtmlEscaped(), home.url.toString(QUrl::FullyEncoded).toHtmlEscaped(),
             home.caption.toHtmlEscaped());
}

QString failedpage::styleOf(const QString &pageHtml)
{
    static const QRegularExpression style(QStringLiteral("<style>(.*?)</style>"),
                                          QRegularExpression::DotMatchesEverythingOption
                                              | QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = style.match(pageHtml);
    // The match is non-greedy and spans lines, so only the first style block counts; the newline
    // puts the template's closing tag on its own line.
    return m.hasMatch() ? m.captured(1).trimmed() + QLatin1Char('\n') : QString();
}
