#pragma once
// The spread pictures: each spread's cards laid out as on the reading board,
// numbered from 1, shown beside the spread list of the set-up form.

#include <QImage>
#include <QSize>

namespace spreads {

// The set-up form's picture box: 2175 x 3735 twips.
QSize size();

// The picture of spread index 0..12; a null image for any other index.
QImage draw(int spreadIndex);

} // namespace spreads
