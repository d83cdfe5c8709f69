#pragma once
// The comparisons of the search panel, on rows already read.  All of them
// compare lower-cased text character by character.

#include "dictionary/DictionaryDatabase.h"

#include <QStringList>

#include <optional>

// The text without its leading and trailing spaces (other blanks stay).
QString trimSpaces(const QString &text);

// "Exact Search": the box's text without its outer spaces, in lower case.
QString exactTerm(const QString &boxText);
// "Use WildCard (*)": the box's text in lower case with every "*" left out;
// its outer spaces stay.
QString wildcardNeedle(const QString &boxText);

// Whether the key begins with the exact term; an empty term matches every key.
bool exactMatch(const QString &key, const QString &term);
// Whether the key contains the needle; an empty key never matches.
bool wildcardMatch(const QString &key, const QString &needle);

QStringList allKeys(const QList<DictionaryRow> &rows);
QStringList exactMatches(const QList<DictionaryRow> &rows, const QString &term);
QStringList wildcardMatches(const QList<DictionaryRow> &rows, const QString &needle);

// The Link of the first row whose lower-cased Key equals lowerTerm.
std::optional<QString> linkForKey(const QList<DictionaryRow> &rows, const QString &lowerTerm);
