#include "dictionary/DictionarySearch.h"
#include "dictionary/DictionaryDatabase.h"

namespace {
template <class Match>
QStringList keysWhere(const QStringList &keys, Match match)
{
    QStringList out;
    for (const QString &key : keys)
        if (match(QStringView(key)))
            out << key;   // shares the key's text, no copy
    return out;
}
} // namespace

QString exactTerm(const QString &boxText)
{
    return trimSpaces(boxText).toLower();
}

QString wildcardNeedle(const QString &boxText)
{
    return RemoveWildcards(boxText.toLower());
}

bool exactMatch(QStringView key, QStringView term)
{
    return key.size() >= term.size() && key.first(term.size()).compare(term, Qt::CaseInsensitive) == 0;
}

bool wildcardMatch(QStringView key, QStringView needle)
{
    return !key.isEmpty() && key.contains(needle, Qt::CaseInsensitive);
}

QStringList exactMatches(const QStringList &keys, const QString &term)
{
    return keysWhere(keys, [&](QStringView key) { return exactMatch(key, term); });
}

QStringList wildcardMatches(const QStringList &keys, const QString &needle)
{
    return keysWhere(keys, [&](QStringView key) { return wildcardMatch(key, needle); });
}

QString termToOpen(const QStringList &listed, const QString &wanted)
{
    for (const QString &key : listed)
        if (key.compare(wanted, Qt::CaseInsensitive) == 0)
            return key;
    return listed.isEmpty() ? QString() : listed.first();
}
