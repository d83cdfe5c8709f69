/*
 * Turns search-box text into a term or needle, tests keys against them case-insensitively, and
 * picks the listed row to open.
 */
#include "dictionary/DictionarySearch.h"
#include "dictionary/DictionaryDatabase.h"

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
    // This is a prefix test: the term "ab" matches the key "Abc" but not "a".
    return key.size() >= term.size() && key.first(term.size()).compare(term, Qt::CaseInsensitive) == 0;
}

bool wildcardMatch(QStringView key, QStringView needle)
{
    // An empty key never matches; an empty needle matches every other key.
    return !key.isEmpty() && key.contains(needle, Qt::CaseInsensitive);
}

qsizetype rowToOpen(const QStringList &listed, const QString &wanted)
{
    for (qsizetype row = 0; row < listed.size(); ++row)
        if (listed.at(row).compare(wanted, Qt::CaseInsensitive) == 0)
            return row;
    // Falls back to the first row when nothing equals the wanted text; -1 only for an empty list.
    return listed.isEmpty() ? -1 : 0;
}
