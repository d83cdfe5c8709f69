#pragma once
// The deal: which part of the deck a reading draws from, the draw of a card
// that no earlier position of the reading holds, and the reversal draws.
// The automatic board and the manual reading both deal through here; the
// forms only place and show what it dealt.  Every draw comes from the
// platform's random service, and window events run before every card draw,
// repeated draws included, as the program has always let them.

#include "reading/ReadingState.h"

#include <QList>

namespace deal {

enum class DeckPart { Whole, Major, Minor };

// The part of the deck the deck options choose.
DeckPart deckPartFor(Flag minorOnly, Flag majorOnly);

// The card numbers of a part: first..last, both included.
struct CardRange {
    int first;
    int last;
};
CardRange rangeOf(DeckPart part);

// One card number of the part from one random draw.
int drawCard(DeckPart part);

// Draws until the card is none of `earlier`, letting window events run
// before every attempt.
int drawNewCard(DeckPart part, const QList<qint32> &earlier);

// The two reversal rules: the automatic deal rounds the draw to the nearest
// whole number (a half to even), so a card lies reversed above one half; the
// manual deal takes ten times the draw, rounded the same way, and reverses
// on an odd result.
bool automaticReversalDraw();
bool manualReversalDraw();

struct DealtCard {
    qint32 card = 0;
    bool reversed = false;
};

// An automatic deal of `count` positions: the generator is seeded, every
// position's card is drawn in order, then, when reversals are allowed, each
// position takes its reversal draw in order.  The crossing position (-1 for
// none) always lies upright across: over the whole deck it still takes its
// draw, which goes unused, so the later positions draw as they always have;
// over either Arcana it takes none.
QList<DealtCard> dealSpread(int count, DeckPart part, bool reversals, int crossingPosition);

// One position of a manual deal: the generator is seeded, the card drawn
// against the cards dealt before it, then, when reversals are allowed and
// the position is not the crossing one, its reversal draw.
DealtCard dealPosition(const QList<qint32> &earlier, DeckPart part, bool reversals, bool crossing);

} // namespace deal
