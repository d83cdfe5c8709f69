#pragma once
// The pictures of the test's two image lists: list 0 the twelve tarot cards,
// list 1 the twelve sun signs, each numbered 1 to 12 in the order of the
// scenario's item captions, 142 x 250 pixels.

#include <QPixmap>

namespace abilitypictures {

constexpr int kWidth = 142;
constexpr int kHeight = 250;

// Picture `number` (1..12) of image list `list` (0 tarot, 1 sun signs); a
// null pixmap for a number or list that holds none.
QPixmap picture(int list, int number);

// The card number of the tarot deck behind each tarot item (0-based item).
int tarotCard(int item);

} // namespace abilitypictures
