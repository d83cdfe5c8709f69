/*
 * Checks the board layout table against a hand-written copy of the designed layout, spread by
 * spread. designedLayout supplies the expected points, which feed both the count check and the
 * data-driven positions test. The catalogue's entries drive the remaining checks: one row per
 * card, every face box inside the board in whole twips, and empty answers outside the table. The
 * recognition rows fix which card counts alone pick a spread and where the list name must match
 * exactly.
 */
#include "board/BoardLayoutTable.h"
#include "platform/Twips.h"
#include "reading/SpreadCatalogue.h"

#include <QTest>

#include <QPoint>

#include <cmath>
#include <vector>

namespace {

struct DesignedSpread {
    int index;
    const char *name;
    // Entry k is compared with BoardPositionOf(index, k), so the order of the points is the order
    // of the positions.
    std::vector<QPoint> places;   // (Left, Top) in twips, position order
};

// The board layout as designed, spread by spread.
const std::vector<DesignedSpread> &designedLayout()
{
    // Built once, on the first call; each index must be the catalogue index of the spread named,
    // which tableCoversEveryPosition checks through listName.
    static const std::vector<DesignedSpread> layout{
        {0, "Celtic Cross",
         {{3200, 3700}, {2300, 4200}, {3200, 7500}, {100, 3700}, {3200, 0}, {6200, 3700},
          {8500, 11300}, {8500, 7500}, {8500, 3700}, {8500, 0}}},
        {1, "One Card", {{5000, 2500}}},
        {2, "Two Cards", {{4000, 2500}, {6200, 2500}}},
        {3, "Three Cards", {{2200, 2500}, {4400, 2500}, {6600, 2500}}},
        {4, "Eliphas Levy Wheel Spread(Duvevi)", {{8900, 2500}, {6700, 2500}, {4500, 2500}, {2300, 2500}, {100, 2500}}},
        {5, "The Line Spread", {{5000, 3800}, {7200, 3800}, {5000, 7600}, {2800, 3800}, {5000, 0}}},
        {6, "Seven Card Chakra Layout",
         {{4500, 22600}, {4500, 18800}, {4500, 15000}, {4500, 11200}, {4500, 7500}, {4500, 3800}, {4500, 0}}},
        {7, "Four Seasons Spread(Rarodor/Zare)",
         {{100, 7600}, {2300, 11400}, {4500, 0}, {2300, 3800}, {8900, 7600}, {6700, 3800}, {4500, 15200},
          {6700, 11400}}},
        {8, "Relationship Spread",
         {{3840, 240}, {6480, 240}, {3840, 4200}, {6480, 4200}, {3840, 8160}, {6480, 8160}, {3840, 12120},
          {6480, 12120}, {3840, 16080}, {6480, 16080}}},
        {9, "The Romany/ Gypsy Spread",
         {{13800, 11040}, {11480, 11040}, {9193, 11040}, {6921, 11040}, {4634, 11040}, {2377, 11040}, {120, 11040},
          {13800, 6180}, {11480, 6180}, {9193, 6180}, {6921, 6180}, {4634, 6180}, {2377, 6180}, {120, 6180},
          {13800, 1320}, {11480, 1320}, {9193, 1320}, {6921, 1320}, {4634, 1320}, {2377, 1320}, {120, 1320}}},
        {10, "Zodiac Spread",
         {{120, 6720}, {2385, 9720}, {4650, 10440}, {6930, 10920}, {9225, 10440}, {11505, 9720}, {13800, 6720},
          {11505, 3480}, {9225, 3000}, {6930, 2400}, {4650, 3000}, {2385, 3480}}},
        {11, "Tree of Life",
         {{5840, 120}, {8120, 3960}, {3560, 3960}, {8120, 7800}, {3560, 7800}, {5840, 11640}, {3560, 15480},
          {8120, 15480}, {5840, 19320}, {5840, 23160}}},
        {12, "Numerology Spread",
         {{2760, 240}, {5280, 240}, {7800, 240}, {2760, 4320}, {5280, 4320}, {7800, 4320}, {2760, 8400},
          {5280, 8400}, {7800, 8400}}},
    };
    return layout;
}

} // namespace

class TestBoardLayoutTable : public QObject
{
    Q_OBJECT
private slots:
    void everySpreadHasOneRowPerPosition()
    {
        for (const SpreadEntry &e : SpreadCatalogue::entries()) {
            QCOMPARE(BoardLayoutTable::positionCount(e.index), e.cardCount);
            // Position cardCount - 1 must exist and position cardCount must not, so the rows run
            // exactly from 0 to cardCount - 1.
            QVERIFY(BoardPositionOf(e.index, e.cardCount - 1));
            QVERIFY(!BoardPositionOf(e.index, e.cardCount));
        }
        // Index 13 is one past the last spread, 12, in the designed layout.
        QCOMPARE(BoardLayoutTable::positionCount(13), 0);
    }

    // A face box laid at its point stays on the board, the crossing card
    // with its width and height exchanged.
    void everyCardFitsTheBoard()
    {
        using namespace BoardLayoutTable;
        // The box is the face plus a border on each side, turned from pixels into twips so it can
        // be added to left and top.
        const double boxWidth = twips::tw(kFaceWidthPixels + 2 * kBoxBorderPixels);
        const double boxHeight = twips::tw(kFaceHeightPixels + 2 * kBoxBorderPixels);
        float maxLeft = 0, maxTop = 0;
        int turned = 0;
        for (const SpreadEntry &e : SpreadCatalogue::entries()) {
            QVERIFY(e.cardCount <= kBoxCount);
            for (int k = 0; k < e.cardCount; ++k) {
                const BoardPosition p = *BoardPositionOf(e.index, k);
                const QByteArray where = e.listName.toUtf8() + " position " + QByteArray::number(k);
                QVERIFY2(p.left >= 0 && p.top >= 0, where);
                // A value equal to its own rounding is a whole number of twips.
                QCOMPARE(p.left, std::round(p.left));
                QCOMPARE(p.top, std::round(p.top));
                // A turned card swaps its sides, so the crossing card's right edge is left +
                // boxHeight.
                const double w = p.turned ? boxHeight : boxWidth;
                const double h = p.turned ? boxWidth : boxHeight;
                QVERIFY2(p.left + w <= kBoardWidth, where);
                QVERIFY2(p.top + h <= kBoardHeight, where);
                maxLeft = qMax(maxLeft, p.left);
                maxTop = qMax(maxTop, p.top);
                turned += p.turned ? 1 : 0;
            }
        }
        // 13800 is the rightmost column of the Romany and Zodiac spreads and 23160 the bottom of
        // the Tree of Life; exactly one position in all spreads is turned.
        QCOMPARE(maxLeft, 13800.f);
        QCOMPARE(maxTop, 23160.f);
        QCOMPARE(turned, 1);
    }

    // Every place of every spread, as the layout was designed.
    void tableCoversEveryPosition()
    {
        int places = 0;
        for (const DesignedSpread &d : designedLayout()) {
            // Name and index must agree, so a table row cannot sit under the wrong spread.
            QCOMPARE(SpreadCatalogue::entries().at(d.index).listName, QString::fromUtf8(d.name));
            QCOMPARE(BoardLayoutTable::positionCount(d.index), int(d.places.size()));
            places += int(d.places.size());
        }
        // With the count equal, no catalogue spread lacks a designed entry.
        QCOMPARE(int(designedLayout().size()), int(SpreadCatalogue::entries().size()));
        // The sum is 10+1+2+3+5+5+7+8+10+21+12+10+9 = 103.
        QCOMPARE(places, 103);
    }

    void positions_data()
    {
        QTest::addColumn<int>("spread");
        QTest::addColumn<int>("position");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::addColumn<bool>("turned");
        for (const DesignedSpread &d : designedLayout())
            for (int k = 0; k < int(d.places.size()); ++k) {
                // x holds Left and y holds Top; both become float to compare exactly with the
                // BoardPosition fields.
                const QPoint at = d.places[size_t(k)];
                // Only the Celtic Cross's second card lies across the first.
                const bool turned = d.index == 0 && k == 1;
                // Row names count cards from 1, so "Celtic Cross, card 2" is position 1, the
                // turned one.
                QTest::addRow("%s, card %d", d.name, k + 1) << d.index << k << float(at.x()) << float(at.y()) << turned;
            }
    }
    void positions()
    {
        QFETCH(int, spread);
        QFETCH(int, position);
        QFETCH(float, left);
        QFETCH(float, top);
        QFETCH(bool, turned);
        const auto p = BoardPositionOf(spread, position);
        QVERIFY(p);
        QCOMPARE(p->left, left);
        QCOMPARE(p->top, top);
        QCOMPARE(p->turned, turned);
        // IsCrossingCard must agree with the turned flag at every position, not only at the
        // crossing card.
        QCOMPARE(IsCrossingCard(spread, position), turned);
    }

    void positionsOutsideTheTable_data()
    {
        QTest::addColumn<int>("spread");
        QTest::addColumn<int>("position");
        // The rows cover both sides of each bound: a negative spread, spread 13, a negative
        // position, and one past the last position of the Celtic Cross (10 cards) and the Romany
        // spread (21 cards).
        QTest::newRow("spread -1") << -1 << 0;
        QTest::newRow("spread 13") << 13 << 0;
        QTest::newRow("position -1") << 0 << -1;
        QTest::newRow("celtic 10") << 0 << 10;
        QTest::newRow("romany 21") << 9 << 21;
    }
    void positionsOutsideTheTable()
    {
        QFETCH(int, spread);
        QFETCH(int, position);
        QVERIFY(!BoardPositionOf(spread, position));
        // Outside the table the crossing-card query answers false rather than failing.
        QVERIFY(!IsCrossingCard(spread, position));
    }

    void recognition_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");  // -1: none
        // Every spread by its own count and list name.
        for (const SpreadEntry &e : SpreadCatalogue::entries())
            QTest::newRow(qPrintable(e.listName)) << e.cardCount << e.listName << e.index;
        // The count alone decides for 1, 2, 3, 7 and 8 cards.
        QTest::newRow("7 with another name") << 7 << "Tree of Life" << 6;
        // The name "-1", as after a reset, does not matter when one card already decides.
        QTest::newRow("1 with the reset name") << 1 << "-1" << 1;
        // An empty name still finds spread 7, since only that spread has eight cards.
        QTest::newRow("8 with empty name") << 8 << "" << 7;
        QTest::newRow("3 lower case") << 3 << "three cards" << 3;
        // Elsewhere the name must match exactly.
        QTest::newRow("celtic lower case") << 10 << "celtic cross" << -1;
        QTest::newRow("celtic trailing blank") << 10 << "Celtic Cross " << -1;
        QTest::newRow("celtic title") << 10 << "Celtic Cross Spread" << -1;
        // Nine cards belong to the Numerology Spread, yet the Tree of Life name with nine gives
        // none: neither count nor name decides alone here.
        QTest::newRow("tree with 9") << 9 << "Tree of Life" << -1;
        QTest::newRow("numerology with 10") << 10 << "Numerology Spread" << -1;
        QTest::newRow("eliphas blank before bracket") << 5 << "Eliphas Levy Wheel Spread (Duvevi)" << -1;
        QTest::newRow("romany upper case") << 21 << "THE ROMANY/ GYPSY SPREAD" << -1;
        QTest::newRow("zodiac with 13") << 13 << "Zodiac Spread" << -1;
        // A count of -1 with the name "-1" matches nothing.
        QTest::newRow("reset state") << -1 << "-1" << -1;
        QTest::newRow("no cards") << 0 << "" << -1;
        QTest::newRow("four cards") << 4 << "Celtic Cross" << -1;
    }
    void recognition()
    {
        QFETCH(int, count);
        QFETCH(QString, name);
        QFETCH(int, index);
        // value_or(-1) turns an empty answer into -1, the index column's value for none.
        QCOMPARE(FindBoardLayout(count, name).value_or(-1), index);
    }
};

// QTEST_MAIN runs each private slot as a test; each _data slot first fills the rows of its
// namesake.
QTEST_MAIN(TestBoardLayoutTable)
#include "tst_boardlayouttable.moc"
