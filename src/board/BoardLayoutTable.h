#pragma once
// Where every card of every spread lies on the reading board, and how a deal
// recognises the spread it is dealing.  The one source of card positions:
// the automatic deals and the manual reading place a given position of a
// given spread at the same point.
//
// Left and Top are twips from the top-left corner of the board's inner area;
// they are the top-left corner of the position's picture box.  The boxes keep
// the size their picture gives them; the table sets no size.

#include <QString>

#include <optional>

struct BoardPosition {
    float left = 0;    // twips, a whole number
    float top = 0;     // twips, a whole number
    bool turned = false;  // shown turned a quarter clockwise (the Celtic Cross crossing card)
};

namespace BoardLayoutTable {

// The board's designed inner area, which holds every position of the table.
// The board keeps its width and reaches down only as far as its spread.
constexpr int kBoardWidth = 16110;   // twips
constexpr int kBoardHeight = 27225;  // twips
// The board's 21 picture boxes, one per position; no spread has more.
constexpr int kBoxCount = 21;
// A card face is about 145 x 250 pixels; its box adds a one-pixel border.
constexpr int kFaceWidthPixels = 145;
constexpr int kFaceHeightPixels = 250;
constexpr int kBoxBorderPixels = 1;

// Number of positions laid out for spread index 0..12; 0 for any other index.
int positionCount(int spreadIndex);

} // namespace BoardLayoutTable

// The spread a deal of `cardCount` cards lays out for the spread name of the
// reading.  The count alone decides for 1, 2, 3, 7 and 8 cards; for 5, 9,
// 10, 12 and 21 cards the name must equal the list name exactly.  Nothing
// when no spread matches.
std::optional<int> FindBoardLayout(int cardCount, const QString &spreadName);

// Left, Top and the turned mark of a position; nothing when the spread index
// lies outside 0..12 or the position outside the spread.
std::optional<BoardPosition> BoardPositionOf(int spreadIndex, int position);

// Whether this position of this spread is the turned crossing card.
bool IsCrossingCard(int spreadIndex, int position);
// The position of the spread's crossing card; -1 when it has none.
int CrossingPositionOf(int spreadIndex);
