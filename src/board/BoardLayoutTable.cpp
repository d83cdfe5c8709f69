#include "board/BoardLayoutTable.h"

#include <QList>

namespace {

using Row = QList<BoardPosition>;

// Positions in order 0, 1, 2, ..., by spread index.
const QList<Row> &rows()
{
    static const QList<Row> table = [] {
        QList<Row> t(13);
        // Celtic Cross: a cross of six around position 0 and a column of four
        // on the right, read from the bottom up.
        t[0] = {{3200, 3700}, {2300, 4200, true}, {3200, 7500}, {100, 3700}, {3200, 0},
                {6200, 3700}, {8500, 11300}, {8500, 7500}, {8500, 3700}, {8500, 0}};
        t[1] = {{5000, 2500}};
        t[2] = {{4000, 2500}, {6200, 2500}};
        t[3] = {{2200, 2500}, {4400, 2500}, {6600, 2500}};
        // Eliphas Levy: one row, read from right to left.
        t[4] = {{8900, 2500}, {6700, 2500}, {4500, 2500}, {2300, 2500}, {100, 2500}};
        // The Line Spread: centre, then right, below, left and above.
        t[5] = {{5000, 3800}, {7200, 3800}, {5000, 7600}, {2800, 3800}, {5000, 0}};
        // Chakra: one column, from the root at the bottom to the crown.
        t[6] = {{4500, 22600}, {4500, 18800}, {4500, 15000}, {4500, 11200},
                {4500, 7500}, {4500, 3800}, {4500, 0}};
        // Four Seasons: a ring of eight.
        t[7] = {{100, 7600}, {2300, 11400}, {4500, 0}, {2300, 3800},
                {8900, 7600}, {6700, 3800}, {4500, 15200}, {6700, 11400}};
        // Relationship: five rows of two, the querent left, the partner right.
        for (int row = 0; row < 5; ++row) {
            const float top = 240 + 3960 * row;
            t[8] << BoardPosition{3840, top} << BoardPosition{6480, top};
        }
        // Romany: three rows of seven from the bottom up, each right to left.
        for (float top : {11040.f, 6180.f, 1320.f})
            for (float left : {13800.f, 11480.f, 9193.f, 6921.f, 4634.f, 2377.f, 120.f})
                t[9] << BoardPosition{left, top};
        // Zodiac: an oval from its left end along the bottom and back along the top.
        t[10] = {{120, 6720}, {2385, 9720}, {4650, 10440}, {6930, 10920}, {9225, 10440},
                 {11505, 9720}, {13800, 6720}, {11505, 3480}, {9225, 3000}, {6930, 2400},
                 {4650, 3000}, {2385, 3480}};
        // Tree of Life: three columns, seven levels from the top card to the feet.
        t[11] = {{5840, 120}, {8120, 3960}, {3560, 3960}, {8120, 7800}, {3560, 7800},
                 {5840, 11640}, {3560, 15480}, {8120, 15480}, {5840, 19320}, {5840, 23160}};
        // Numerology: three rows of three from the top, each left to right.
        for (float top : {240.f, 4320.f, 8400.f})
            for (float left : {2760.f, 5280.f, 7800.f})
                t[12] << BoardPosition{left, top};
        return t;
    }();
    return table;
}

struct Recognition {
    int cardCount;
    const char *name;  // null: the count alone decides
    int spreadIndex;
};

// Tried in this order; the first that holds decides.
constexpr Recognition kRecognitions[] = {
    {1, nullptr, 1},
    {2, nullptr, 2},
    {3, nullptr, 3},
    {5, "Eliphas Levy Wheel Spread(Duvevi)", 4},
    {5, "The Line Spread", 5},
    {7, nullptr, 6},
    {8, nullptr, 7},
    {10, "Celtic Cross", 0},
    {10, "Relationship Spread", 8},
    {10, "Tree of Life", 11},
    {9, "Numerology Spread", 12},
    {12, "Zodiac Spread", 10},
    {21, "The Romany/ Gypsy Spread", 9},
};

} // namespace

int BoardLayoutTable::positionCount(int spreadIndex)
{
    if (spreadIndex < 0 || spreadIndex >= rows().size())
        return 0;
    return int(rows().at(spreadIndex).size());
}

std::optional<int> FindBoardLayout(int cardCount, const QString &spreadName)
{
    for (const Recognition &r : kRecognitions) {
        if (r.cardCount != cardCount)
            continue;
        if (!r.name || spreadName == QLatin1String(r.name))
            return r.spreadIndex;
    }
    return std::nullopt;
}

std::optional<BoardPosition> BoardPositionOf(int spreadIndex, int position)
{
    if (position < 0 || position >= BoardLayoutTable::positionCount(spreadIndex))
        return std::nullopt;
    return rows().at(spreadIndex).at(position);
}

bool IsCrossingCard(int spreadIndex, int position)
{
    const auto p = BoardPositionOf(spreadIndex, position);
    return p && p->turned;
}

int CrossingPositionOf(int spreadIndex)
{
    for (int i = 0; i < BoardLayoutTable::positionCount(spreadIndex); ++i)
        if (IsCrossingCard(spreadIndex, i))
            return i;
    return -1;
}
