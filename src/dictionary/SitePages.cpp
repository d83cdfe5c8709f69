#include "dictionary/SitePages.h"

#include <QFileInfo>
#include <QRegularExpression>

QString sitepages::folder(const DictionarySource &source)
{
    return QStringLiteral("dictionary/") + source.table;
}

QString sitepages::homePage(const DictionarySource &source)
{
    return folder(source) + QStringLiteral("/index.html");
}

QString sitepages::currentHomePage()
{
    const std::optional<DictionarySource> source = currentDictionary();
    return source ? homePage(*source) : kSiteHome;
}

bool sitepages::isPageKey(const QString &link)
{
    // Anchored at both ends, as "$" would let a final line break through;
    // letter case by hand, as caseless matching takes letters such as the
    // Kelvin sign for their ASCII twins.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("[A-Za-z0-9_][A-Za-z0-9_-]*(/[A-Za-z0-9_][A-Za-z0-9_-]*)*\\.[Hh][Tt][Mm][Ll]")));
    return link.size() <= 260 && pattern.match(link).hasMatch();
}

bool sitepages::isInstalledPage(const QString &link, const QString &programFolder)
{
    return isPageKey(link) && link.startsWith(QStringLiteral("dictionary/"))
           && QFileInfo(programFolder + QLatin1Char('/') + link).isFile();
}
