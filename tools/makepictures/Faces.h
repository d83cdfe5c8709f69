#pragma once
// The card faces of the two picture decks.

#include <QImage>
#include <QSize>
#include <QString>

namespace faces {

// The size of a face: what the board's picture boxes show.
constexpr QSize kSize(145, 250);

// Draws the face of a card in a deck ('r' painted, 'm' woodcut) from the
// card's name and number.  A null image when the name is not that of a card.
QImage draw(QChar deck, int card, const QString &name);

} // namespace faces
