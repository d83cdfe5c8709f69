#include "dictionary/SitePages.h"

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
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_-]*(/[A-Za-z0-9_][A-Za-z0-9_-]*)*\\.html$"),
        QRegularExpression::CaseInsensitiveOption);
    return link.size() <= 260 && pattern.match(link).hasMatch();
}
