#pragma once
// The tarot tool's own pictures, drawn rather than shipped: the intro form's
// splash and the faded card collage behind the querent and set-up forms.

#include <QPixmap>

namespace tarotart {
// 500 x 334 pixels.
QPixmap splash();
// 600 x 400 pixels, pale enough to read text over.
QPixmap collage();
} // namespace tarotart
