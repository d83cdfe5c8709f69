#pragma once
// The numbers printed on the faces: the Major Arcana's traditional numbers,
// which differ between the two decks' traditions, in Roman numerals.

#include <QChar>
#include <QHash>
#include <QString>

namespace numbers {

// n in Roman numerals for 1..39; "0" for 0 (The Fool), empty otherwise.
inline QString roman(int n)
{
    if (n == 0)
        return QStringLiteral("0");
    if (n < 0 || n >= 40)
        return {};
    static const char *const tens[] = {"", "X", "XX", "XXX"};
    static const char *const units[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    return QLatin1String(tens[n / 10]) + QLatin1String(units[n % 10]);
}

// The number a Major Arcana card bears in a deck ('r' painted, 'm'
// woodcut); -1 for a name that is not a Major Arcana card.  The painted
// deck's tradition puts Strength at VIII and Justice at XI, the woodcut's
// the other way round.
inline int traditional(QChar deck, const QString &name)
{
    static const QHash<QString, int> order = {
        {QStringLiteral("The Fool"), 0},        {QStringLiteral("The Magician"), 1},
        {QStringLiteral("The High Priestess"), 2}, {QStringLiteral("The Empress"), 3},
        {QStringLiteral("The Emperor"), 4},     {QStringLiteral("The Hierophant"), 5},
        {QStringLiteral("The Lovers"), 6},      {QStringLiteral("The Chariot"), 7},
        {QStringLiteral("Strength"), 8},        {QStringLiteral("The Hermit"), 9},
        {QStringLiteral("Wheel Fortune"), 10},  {QStringLiteral("Justice"), 11},
        {QStringLiteral("The Hanged Man"), 12}, {QStringLiteral("Death"), 13},
        {QStringLiteral("Temperance"), 14},     {QStringLiteral("The Devil"), 15},
        {QStringLiteral("The Tower"), 16},      {QStringLiteral("The Star"), 17},
        {QStringLiteral("The Moon"), 18},       {QStringLiteral("The Sun"), 19},
        {QStringLiteral("Judgement"), 20},      {QStringLiteral("The World"), 21}};
    const int n = order.value(name, -1);
    if (deck == QLatin1Char('m') && (n == 8 || n == 11))
        return 19 - n;
    return n;
}

} // namespace numbers
