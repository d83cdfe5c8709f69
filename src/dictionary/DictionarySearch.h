#pragma once
// The comparisons of the search panel, made on each key as the dictionary
// is read.  They compare without letter case and build no string per key.

#include "platform/Text.h"

#include <QStringList>

// "Exact Search": the box's text without its outer spaces, in lower case.
QString exactTerm(const QString &boxText);
// "Use WildCard (*)": the box's text in lower case with every "*" left out;
// its outer spaces stay.
QString wildcardNeedle(const QString &boxText);

// Whether the key begins with the exact term; an empty term matches every key.
bool exactMatch(QStringView key, QStringView term);
// Whether the key contains the needle; an empty key never matches.
bool wildcardMatch(QStringView key, QStringView needle);

// The row of the term a search opens among the keys it listed: the first
// that equals the wanted text ignoring case, else the first.  -1 for no keys.
qsizetype rowToOpen(const QStringList &listed, const QString &wanted);
