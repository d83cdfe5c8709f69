#pragma once
// The program's icons, drawn rather than shipped: the program icon (a star in
// a crystal ball) and one icon per tool of the launcher.

#include <QPixmap>

namespace icons {
QPixmap program(int size = 32);
// 0 psychic terms, 1 ability test, 2 tarot terms, 3 tarot reading
QPixmap tool(int index, int size = 32);
// A transparent square of size pixels to draw a picture on.
QPixmap canvas(int size);
} // namespace icons
