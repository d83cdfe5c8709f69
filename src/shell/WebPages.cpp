/*
 * Builds every page address from one site prefix and a page key, and opens it through the
 * platform's web service; the GoTo routines differ only in their key.
 */
#include "shell/WebPages.h"
#include "platform/Platform.h"

QString webpages::address(const QString &pageKey)
{
    // The key is appended as it stands, so it must be safe inside a query, as the fixed keys below
    // are.
    return kSite + QStringLiteral("/zeph-free-orvelle/ssd.php?page=") + pageKey;
}

void OpenWebPage(const QString &address)
{
    platform::web().open(address);
}

void GoToHelpWebPage() { OpenWebPage(webpages::address(QStringLiteral("help-web-page"))); }
void GoToFullBrandPage() { OpenWebPage(webpages::address(QStringLiteral("fully-branded"))); }
void GoToCoBrandPage() { OpenWebPage(webpages::address(QStringLiteral("co-brand"))); }
void GoToHomePage() { OpenWebPage(webpages::address(QStringLiteral("home-page"))); }
void GoToDownloadWebPage() { OpenWebPage(webpages::address(QStringLiteral("download-web-page"))); }
void GoToSoftwaresPage() { OpenWebPage(webpages::address(QStringLiteral("quorvalesoftwares"))); }
