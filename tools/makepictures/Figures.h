#pragma once
// The figures of the court cards: a page standing, a knight on his horse, a
// queen and a king on their thrones, each holding the suit's sign and
// dressed in the suit's colours.

#include "Pips.h"

namespace figures {

// The court figure of a rank and suit, standing on the bottom of box and
// filling as much of it as keeps the figure's proportions.
void court(const Ink &ink, Court court, Suit suit, const QRectF &box);

} // namespace figures
