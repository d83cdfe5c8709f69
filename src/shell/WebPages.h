#pragma once
// The publisher's pages, one routine per page key.  Each hands its fixed
// address to the user's default browser and returns at once.

#include <QString>

namespace webpages {
// Scheme and host of the publisher's site.
inline const QString kSite = QStringLiteral("https://www.quorvale.example");
inline const QString kSiteHost = QStringLiteral("www.quorvale.example");
// The address of a page key: site, program path, "?page=" and the key.
QString address(const QString &pageKey);
} // namespace webpages

void OpenWebPage(const QString &address);

void GoToHelpWebPage();
void GoToFullBrandPage();
void GoToCoBrandPage();
void GoToHomePage();
void GoToDownloadWebPage();
void GoToSoftwaresPage();
