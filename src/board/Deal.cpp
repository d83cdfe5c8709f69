/*
 * Turns the deck options into a card range and draws cards from it through the platform's random
 * service. dealSpread draws every card before any reversal, which keeps the order of random draws
 * fixed.
 */
#include "board/Deal.h"

#include "platform/Platform.h"
#include "reading/CardCatalogue.h"

#include <QtGlobal>

#include <cmath>

namespace deal {

DeckPart deckPartFor(Flag minorOnly, Flag majorOnly)
{
    // Major is tested first, so when both flags are true the deal uses the Major Arcana.
    if (isTrue(majorOnly))
        return DeckPart::Major;
    if (isTrue(minorOnly))
        return DeckPart::Minor;
    return DeckPart::Whole;
}

CardRange rangeOf(DeckPart part)
{
    switch (part) {
    case DeckPart::Major: return {CardCatalogue::kFirstMajor, CardCatalogue::kLastMajor};
    case DeckPart::Minor: return {CardCatalogue::kFirstMinor, CardCatalogue::kLastMinor};
    case DeckPart::Whole: break;
    }
    return {CardCatalogue::kFirstMajor, CardCatalogue::kLastMinor};
}

int drawCard(DeckPart part)
{
    const CardRange range = rangeOf(part);
    return range.first + platform::randomIndex(range.last - range.first + 1);
}

int drawNewCard(DeckPart part, const QList<qint32> &earlier)
{
    int card = 0;
    do {
        platform::doEvents();
        card = drawCard(part);
    } while (earlier.contains(card));
    return card;
}

bool automaticReversalDraw()
{
    return platform::rnd() > 0.5f;
}

bool manualReversalDraw()
{
    const float tenfold = 10.0f * platform::rnd();
    // With rnd 0.31, 3.1 rounds to 3, which is odd, so the card is reversed; with 0.25, 2.5 rounds
    // to even 2, so it stays upright.
    return (static_cast<long>(std::nearbyint(tenfold)) & 1) != 0;
}

QList<DealtCard> dealSpread(int count, DeckPart part, bool reversals, int crossingPosition)
{
    QList<DealtCard> dealt;
    if (count <= 0)
        return dealt;
    platform::randomize();
    QList<qint32> cards;
    cards.reserve(count);
    for (int i = 0; i < count; ++i)
        cards.append(drawNewCard(part, cards));
    dealt.reserve(count);
    for (int i = 0; i < count; ++i) {
        const bool crossing = i == crossingPosition;
        const bool draws = reversals && (!crossing || part == DeckPart::Whole);
        const bool reversed = draws && automaticReversalDraw() && !crossing;
        dealt.append({cards.at(i), reversed});
    }
    return dealt;
}

DealtCard dealPosition(const QList<qint32> &earlier, DeckPart part, bool reversals, bool crossing)
{
    platform::randomize();
    DealtCard dealt;
    dealt.card = drawNewCard(part, earlier);
    // Short-circuiting skips manualReversalDraw for a crossing position or no reversals, so no
    // random draw is consumed.
    dealt.reversed = reversals && !crossing && manualReversalDraw();
    return dealt;
}

} // namespace deal
