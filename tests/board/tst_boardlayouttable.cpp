#include "board/BoardLayoutTable.h"
#include "platform/Twips.h"
#include "reading/SpreadCatalogue.h"

#include <QTest>

#include <cmath>

class TestBoardLayoutTable : public QObject
{
    Q_OBJECT
private slots:
    void everySpreadHasOneRowPerPosition()
    {
        for (const SpreadEntry &e : SpreadCatalogue::entries()) {
            QCOMPARE(BoardLayoutTable::positionCount(e.index), e.cardCount);
            QVERIFY(BoardPositionOf(e.index, e.cardCount - 1));
            QVERIFY(!BoardPositionOf(e.index, e.cardCount));
        }
        QCOMPARE(BoardLayoutTable::positionCount(13), 0);
    }

    // A face box laid at its point stays on the board, the crossing card
    // with its width and height exchanged.
    void everyCardFitsTheBoard()
    {
        using namespace BoardLayoutTable;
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
                QCOMPARE(p.left, std::round(p.left));
                QCOMPARE(p.top, std::round(p.top));
                const double w = p.turned ? boxHeight : boxWidth;
                const double h = p.turned ? boxWidth : boxHeight;
                QVERIFY2(p.left + w <= kBoardWidth, where);
                QVERIFY2(p.top + h <= kBoardHeight, where);
                maxLeft = qMax(maxLeft, p.left);
                maxTop = qMax(maxTop, p.top);
                turned += p.turned ? 1 : 0;
            }
        }
        QCOMPARE(maxLeft, 13800.f);
        QCOMPARE(maxTop, 23160.f);
        QCOMPARE(turned, 1);
    }

    void positions_data()
    {
        QTest::addColumn<int>("spread");
        QTest::addColumn<int>("position");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::addColumn<bool>("turned");
        QTest::newRow("celtic covering") << 0 << 0 << 3200.f << 3700.f << false;
        QTest::newRow("celtic crossing") << 0 << 1 << 2300.f << 4200.f << true;
        QTest::newRow("celtic outcome") << 0 << 9 << 8500.f << 0.f << false;
        QTest::newRow("eliphas rightmost first") << 4 << 0 << 8900.f << 2500.f << false;
        QTest::newRow("line topmost last") << 5 << 4 << 5000.f << 0.f << false;
        QTest::newRow("chakra root lowest") << 6 << 0 << 4500.f << 22600.f << false;
        QTest::newRow("chakra heart") << 6 << 4 << 4500.f << 7500.f << false;
        QTest::newRow("relationship row 3 right") << 8 << 7 << 6480.f << 12120.f << false;
        QTest::newRow("romany first bottom right") << 9 << 0 << 13800.f << 11040.f << false;
        QTest::newRow("romany present middle") << 9 << 10 << 6921.f << 6180.f << false;
        QTest::newRow("romany last top left") << 9 << 20 << 120.f << 1320.f << false;
        QTest::newRow("zodiac top") << 10 << 9 << 6930.f << 2400.f << false;
        QTest::newRow("tree feet") << 11 << 9 << 5840.f << 23160.f << false;
        QTest::newRow("numerology centre") << 12 << 4 << 5280.f << 4320.f << false;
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
        QCOMPARE(IsCrossingCard(spread, position), turned);
    }

    void positionsOutsideTheTable_data()
    {
        QTest::addColumn<int>("spread");
        QTest::addColumn<int>("position");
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
        QTest::newRow("1 with the reset name") << 1 << "-1" << 1;
        QTest::newRow("8 with empty name") << 8 << "" << 7;
        QTest::newRow("3 lower case") << 3 << "three cards" << 3;
        // Elsewhere the name must match exactly.
        QTest::newRow("celtic lower case") << 10 << "celtic cross" << -1;
        QTest::newRow("celtic trailing blank") << 10 << "Celtic Cross " << -1;
        QTest::newRow("celtic title") << 10 << "Celtic Cross Spread" << -1;
        QTest::newRow("tree with 9") << 9 << "Tree of Life" << -1;
        QTest::newRow("numerology with 10") << 10 << "Numerology Spread" << -1;
        QTest::newRow("eliphas blank before bracket") << 5 << "Eliphas Levy Wheel Spread (Duvevi)" << -1;
        QTest::newRow("romany upper case") << 21 << "THE ROMANY/ GYPSY SPREAD" << -1;
        QTest::newRow("zodiac with 13") << 13 << "Zodiac Spread" << -1;
        QTest::newRow("reset state") << -1 << "-1" << -1;
        QTest::newRow("no cards") << 0 << "" << -1;
        QTest::newRow("four cards") << 4 << "Celtic Cross" << -1;
    }
    void recognition()
    {
        QFETCH(int, count);
        QFETCH(QString, name);
        QFETCH(int, index);
        QCOMPARE(FindBoardLayout(count, name).value_or(-1), index);
    }
};

QTEST_MAIN(TestBoardLayoutTable)
#include "tst_boardlayouttable.moc"
