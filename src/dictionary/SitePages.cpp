#include "dictionary/SitePages.h"

#include <QFile>

#include <sys/stat.h>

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
    // Names of ASCII letters, digits, "_" and "-" (never first), joined by
    // "/", the last one followed by ".html" in any case; nothing before or
    // after (no line break).  Compared code by code: letters such as the
    // Kelvin sign are no twins of ASCII ones here.
    const qsizetype stem = link.size() - 5;
    if (link.size() > 260 || stem < 1)
        return false;
    static constexpr char16_t kHtml[] = u".html";
    for (qsizetype i = 0; i < 5; ++i) {
        const char16_t c = link.at(stem + i).unicode();
        if ((c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c) != kHtml[i])
            return false;
    }
    bool nameStarts = true;
    for (qsizetype i = 0; i < stem; ++i) {
        const char16_t c = link.at(i).unicode();
        if (c == u'/' && !nameStarts) {
            nameStarts = true;
            continue;
        }
        const bool word = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
        if (!word && (c != u'-' || nameStarts))
            return false;
        nameStarts = false;
    }
    return !nameStarts;
}

sitepages::InstalledPages::InstalledPages(const QString &programFolder)
    : m_folder(QFile::encodeName(programFolder + QLatin1Char('/')))
{
}

bool sitepages::InstalledPages::contains(const QString &link) const
{
    if (!isPageKey(link) || !link.startsWith(QStringLiteral("dictionary/")))
        return false;
    // A page key is ASCII; one plain stat per link.
    struct stat status;
    return ::stat((m_folder + link.toLatin1()).constData(), &status) == 0 && S_ISREG(status.st_mode);
}
