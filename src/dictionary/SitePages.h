#pragma once
// The dictionaries' site: pages kept in the program folder under
// dictionary/, addressed by their path relative to that folder (the Link of
// a term).  dictionary/index.html is the site's home page and
// dictionary/<table>/index.html the home page of one dictionary.

#include "dictionary/DictionaryDatabase.h"

#include <QByteArray>
#include <QString>

namespace sitepages {

// The folder of the site's pages, and its home page.
inline const QString kSiteFolder = QStringLiteral("dictionary");
inline const QString kSiteHome = QStringLiteral("dictionary/index.html");

// The folder of a dictionary's pages.
QString folder(const DictionarySource &source);
// The home page of a dictionary: what it holds and its terms from A to Z.
QString homePage(const DictionarySource &source);
// The home page of the dictionary that is open, else the site's.
QString currentHomePage();

// Whether a link names a page of the site: a relative path of plain ASCII
// names ending in ".html", exactly (no line break after it), no scheme, no
// "..", nothing hidden.
bool isPageKey(const QString &link);
// The pages installed in the site's folder (dictionary/) of a program
// folder, asked one link at a time (an update asks for each of its rows).
class InstalledPages
{
public:
    explicit InstalledPages(const QString &programFolder);
    bool contains(const QString &link) const;

private:
    QByteArray m_folder;   // the program folder and a separator, as the file system spells it
};

} // namespace sitepages
