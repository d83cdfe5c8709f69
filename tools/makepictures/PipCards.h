#pragma once
// The numbered cards two to ten: their suit signs set out as playing and
// tarot cards set them out, with the ornaments of each deck: a landscape
// under the signs in the painted deck, interlaced blades, crossed staves and
// flowering stems between the signs in the woodcut.

#include "Pips.h"

namespace pipcards {

// Draws a card of count (2..10) signs of a suit into the face's field.
void draw(const Ink &ink, Suit suit, int count, const QRectF &field);

} // namespace pipcards
