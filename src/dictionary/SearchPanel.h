#pragma once
// The messages of the dictionaries' search panel and update.

#include "platform/Platform.h"

#include <QString>

class MDIIstrelle;

namespace dictionary {

inline const QString kEnterSearchTerm = QStringLiteral("Please Enter Search Term");
inline const QString kKeywordNotFound = QStringLiteral(
    "Keyword not found - Please search in google\rOr write to us so that we can add the term in our dictionary");

// A message box with the application title, then the focus to the search box.
void notice(MDIIstrelle &m, const QString &text, platform::Icon icon = platform::Icon::Information);

} // namespace dictionary
