#pragma once
// The comparisons of the search panel, on the keys already read.  They
// compare without letter case and build no string per key.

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

QStringList exactMatches(const QStringList &keys, const QString &term);
QStringList wildcardMatches(const QStringList &keys, const QString &needle);

// The term a search opens among the keys it listed: the one that equals
// the wanted text ignoring case, else the first.  Empty for no keys.
QString termToOpen(const QStringList &listed, const QString &wanted);
