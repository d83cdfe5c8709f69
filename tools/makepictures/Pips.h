#pragma once
// The four suit signs of the Minor Arcana and where they stand on a card.

#include "Ink.h"

enum class Suit { Cups, Pentacles, Swords, Wands };
enum class Court { None, Page, Knight, Queen, King };

namespace pips {
// One suit sign centred on c, h tall.
void draw(const Ink &ink, Suit suit, QPointF c, qreal h);
// Where n signs (1..10) stand in a unit box, x and y in 0..1.
QList<QPointF> layout(int n);
} // namespace pips
