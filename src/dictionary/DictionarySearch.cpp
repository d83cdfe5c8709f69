#include "dictionary/DictionarySearch.h"
#include "shell/TellAFriend.h"

namespace {
template <class Match>
QStringList keysWhere(const QList<DictionaryRow> &rows, Match match)
{
    QStringList out;
    for (const DictionaryRow &r : rows)
        if (match(r.key))
            out << r.key;
    return out;
}
} // namespace

QString trimSpaces(const QString &text)
{
    return tellafriend::trimSpaces(text);
}

QString exactTerm(const QString &boxText)
{
    return trimSpaces(boxText).toLower();
}

QString wildcardNeedle(const QString &boxText)
{
    return RemoveWildcards(boxText.toLower());
}

bool exactMatch(const QString &key, const QString &term)
{
    return key.left(term.size()).toLower() == term;
}

bool wildcardMatch(const QString &key, const QString &needle)
{
    for (qsizetype j = 0; j < key.size(); ++j)
        if (key.mid(j, needle.size()).toLower() == needle)
            return true;
    return false;
}

QStringList allKeys(const QList<DictionaryRow> &rows)
{
    return keysWhere(rows, [](const QString &) { return true; });
}

QStringList exactMatches(const QList<DictionaryRow> &rows, const QString &term)
{
    return keysWhere(rows, [&](const QString &key) { return exactMatch(key, term); });
}

QStringList wildcardMatches(const QList<DictionaryRow> &rows, const QString &needle)
{
    return keysWhere(rows, [&](const QString &key) { return wildcardMatch(key, needle); });
}

std::optional<QString> linkForKey(const QList<DictionaryRow> &rows, const QString &lowerTerm)
{
    for (const DictionaryRow &r : rows)
        if (r.key.toLower() == lowerTerm)
            return r.link;
    return std::nullopt;
}
