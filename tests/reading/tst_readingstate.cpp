/*
 * Checks the global reading record and the CardArray helpers without any widgets. The three
 * clearing functions differ in reach. ClearReadingState zeroes every field. ResetReadingState puts
 * the spread choice, deck letter, option flags and dealt cards to their setup values, but keeps
 * the spread selection, the saved reading and the report name. ResetDeckOptionsForReplay clears
 * the option flags only. CardArray keeps a lower and an upper bound, and tells an array never
 * given bounds from an empty one. LastDealtPosition reads gManualMode to decide whether the last
 * entry is a spare.
 */
#include "reading/ReadingState.h"

#include <QTest>

class TestReadingState : public QObject
{
    Q_OBJECT
private:
    // A record as a finished automatic reading with reversals and an opened
    // file leave it.
    static void fillAsAfterAReading()
    {
        gSpreadName = QStringLiteral("Celtic Cross");
        gSpreadCardCount = 10;
        gSpreadIndex = 4;
        gDeckLetter = QStringLiteral("m");
        gMinorOnly = kTrue;
        gAllowReversed = kTrue;
        gAutoRequested = kTrue;
        gManualRequested = kTrue;
        gManualMode = kTrue;
        gDealtCards = CardArray::of({3, 4, 5});
        gReversedCards = CardArray::of({4});
        gReplaySaved = kTrue;
        gSavedSpreadName = QStringLiteral("Three Cards");
        gSavedCards = CardArray::of({7, 8, 9, 0});
        gSavedReversedCards = CardArray::of({8});
        gReportSpreadName = QStringLiteral("One Card");
    }

private slots:
    // LastDealtPosition and the record's other readers use these globals, so each test starts from
    // the zero record whatever the previous test left.
    void init() { ClearReadingState(); }

    void programStartHoldsZeroValues()
    {
        fillAsAfterAReading();
        ClearReadingState();
        QVERIFY(gSpreadName.isEmpty());
        QCOMPARE(gSpreadCardCount, 0);
        QCOMPARE(gSpreadIndex, 0);
        QVERIFY(gDeckLetter.isEmpty());
        for (Flag f : {gMinorOnly, gMajorOnly, gAllowReversed, gAutoRequested, gManualRequested,
                       gManualMode, gReplaySaved})
            QCOMPARE(f, kFalse);
        for (const CardArray *a : {&gDealtCards, &gReversedCards, &gSavedCards, &gSavedReversedCards})
            QVERIFY(!IsArrayDimensioned(*a));
        QVERIFY(gSavedSpreadName.isEmpty());
        QVERIFY(gReportSpreadName.isEmpty());
    }

    void setupResetClearsChoiceAndCardsOnly()
    {
        fillAsAfterAReading();
        ResetReadingState();
        // The setup values are "-1", -1 and "r", not empty ones. The text tests show that no
        // spread in the catalogue is found under the name "-1".
        QCOMPARE(gSpreadName, QStringLiteral("-1"));
        QCOMPARE(gSpreadCardCount, -1);
        QCOMPARE(gDeckLetter, QStringLiteral("r"));
        for (Flag f : {gMinorOnly, gMajorOnly, gAllowReversed, gAutoRequested, gManualRequested, gManualMode})
            QCOMPARE(f, kFalse);
        QVERIFY(!IsArrayDimensioned(gDealtCards));
        QVERIFY(!IsArrayDimensioned(gReversedCards));
        // Kept: the spread selection, the saved reading and the report name.
        QCOMPARE(gSpreadIndex, 4);
        QCOMPARE(gReplaySaved, kTrue);
        QCOMPARE(gSavedSpreadName, QStringLiteral("Three Cards"));
        QCOMPARE(gSavedCards.values(), (QList<qint32>{7, 8, 9, 0}));
        QCOMPARE(gSavedReversedCards.values(), QList<qint32>{8});
        QCOMPARE(gReportSpreadName, QStringLiteral("One Card"));
    }

    void openingASavedReadingClearsTheOptionsOnly()
    {
        fillAsAfterAReading();
        // Only the six option flags go back to kFalse. The spread name, the deck letter and both
        // card lists stay as the reading left them.
        ResetDeckOptionsForReplay();
        for (Flag f : {gMinorOnly, gMajorOnly, gAllowReversed, gAutoRequested, gManualRequested, gManualMode})
            QCOMPARE(f, kFalse);
        QCOMPARE(gSpreadName, QStringLiteral("Celtic Cross"));
        QCOMPARE(gDeckLetter, QStringLiteral("m"));
        QCOMPARE(gDealtCards.values(), (QList<qint32>{3, 4, 5}));
        QCOMPARE(gReversedCards.values(), QList<qint32>{4});
    }

    void flagsAreExactlyMinusOneOrZero()
    {
        // A true flag is -1 and a false one is 0. isTrue and isFalse test for those exact values,
        // so Flag(1) passes neither.
        QCOMPARE(toFlag(true), Flag(-1));
        QCOMPARE(toFlag(false), Flag(0));
        // Any other value is neither true nor false and selects nothing.
        QVERIFY(!isTrue(Flag(1)));
        QVERIFY(!isFalse(Flag(1)));
        QVERIFY(isTrue(kTrue) && isFalse(kFalse));
    }

    void noBoundsDiffersFromEmpty()
    {
        // A default CardArray has no bounds at all, while withBounds(0, -1) has bounds and holds
        // nothing. The two compare unequal. erase brings an array back to the no-bounds state,
        // which equals the default.
        CardArray never;
        QVERIFY(!IsArrayDimensioned(never));

        const CardArray empty = CardArray::withBounds(0, -1);
        QVERIFY(IsArrayDimensioned(empty));
        QCOMPARE(empty.count(), 0);
        QVERIFY(!ArrayContains(0, empty));
        QVERIFY(never != empty);

        CardArray erased = CardArray::of({1, 2});
        erased.erase();
        QVERIFY(!IsArrayDimensioned(erased));
        QCOMPARE(erased, never);
    }

    void arrayContains_data()
    {
        QTest::addColumn<CardArray>("cards");
        QTest::addColumn<qint32>("value");
        QTest::addColumn<bool>("contains");
        // The trailing 0 sits where an automatic deal keeps its spare entry. ArrayContains still
        // reads it like any other entry, so 0 counts as present.
        const CardArray spare = CardArray::of({5, 9, 12, 0});
        QTest::newRow("never sized, 0") << CardArray() << 0 << false;
        QTest::newRow("never sized, 5") << CardArray() << 5 << false;
        QTest::newRow("first") << spare << 5 << true;
        QTest::newRow("middle") << spare << 9 << true;
        QTest::newRow("last card") << spare << 12 << true;
        QTest::newRow("spare 0 counts") << spare << 0 << true;
        QTest::newRow("absent") << spare << 77 << false;
        QTest::newRow("twice") << CardArray::of({6, 3, 6}) << 6 << true;
        // Bounds 1..2: nothing below the lower bound is read.
        QTest::newRow("lower bound 1, inside") << CardArray::of({40, 41}, 1) << 41 << true;
        // With bounds 1..2, index 0 is never read, so 0 is absent even though at(0) returns 0.
        QTest::newRow("lower bound 1, absent") << CardArray::of({40, 41}, 1) << 0 << false;
    }
    void arrayContains()
    {
        QFETCH(CardArray, cards);
        QFETCH(qint32, value);
        QFETCH(bool, contains);
        QCOMPARE(ArrayContains(value, cards), contains);
    }

    void boundsOfALowerBoundOneArray()
    {
        const CardArray a = CardArray::of({40, 41}, 1);
        QCOMPARE(a.lowerBound(), 1);
        QCOMPARE(a.upperBound(), 2);
        QCOMPARE(a.at(1), 40);
        QCOMPARE(a.at(0), 0);  // outside the bounds
    }

    void automaticShapeHasOneSpareEntry()
    {
        gDealtCards = CardArray::of({70, 71});
        // redim(10) gives bounds 0..10, which is eleven zeroes, and drops 70 and 71. Positions 0
        // to 9 then take 20 to 29, and entry 10 stays the spare 0. In automatic mode the spare is
        // not counted, so the last dealt position is 9.
        gDealtCards.redim(10);  // a Celtic Cross deal: whatever was there goes
        QCOMPARE(gDealtCards.lowerBound(), 0);
        QCOMPARE(gDealtCards.upperBound(), 10);
        QCOMPARE(gDealtCards.values(), QList<qint32>(11, 0));
        for (int i = 0; i < 10; ++i)
            gDealtCards.set(i, 20 + i);
        gManualMode = kFalse;
        QCOMPARE(gDealtCards.at(10), 0);
        QCOMPARE(LastDealtPosition(gDealtCards), 9);
    }

    void manualShapeGrowsOneEntryPerCard()
    {
        // ResetReadingState leaves gDealtCards without bounds. The first append gives bounds 0..0,
        // and each further append raises the upper bound by one. Manual mode keeps no spare, so
        // the last position is the upper bound itself.
        ResetReadingState();
        gManualMode = kTrue;
        for (int i = 0; i < 10; ++i)
            gDealtCards.append(30 + i);
        QCOMPARE(gDealtCards.lowerBound(), 0);
        QCOMPARE(gDealtCards.upperBound(), 9);
        QCOMPARE(gDealtCards.at(0), 30);
        QCOMPARE(gDealtCards.at(9), 39);
        QCOMPARE(LastDealtPosition(gDealtCards), 9);
    }

    void lastDealtPosition_data()
    {
        QTest::addColumn<CardArray>("cards");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<int>("last");
        // Automatic {44, 0} has upper bound 1 and ends on the spare, giving 0. withBounds(0, 0)
        // holds only the spare, giving -1. Manual {1, 2, 3} gives its upper bound, 2. No bounds
        // gives -1.
        QTest::newRow("automatic one card") << CardArray::of({44, 0}) << false << 0;
        QTest::newRow("automatic spare only") << CardArray::withBounds(0, 0) << false << -1;
        QTest::newRow("manual three") << CardArray::of({1, 2, 3}) << true << 2;
        QTest::newRow("no bounds") << CardArray() << true << -1;
    }
    void lastDealtPosition()
    {
        QFETCH(CardArray, cards);
        QFETCH(bool, manual);
        QFETCH(int, last);
        // LastDealtPosition takes the mode from the global, not from an argument, so the row's
        // mode has to be stored there first.
        gManualMode = toFlag(manual);
        QCOMPARE(LastDealtPosition(cards), last);
    }

    void reversedCardsGrowFromNoBounds()
    {
        CardArray reversed;
        // Appending to an array without bounds starts it at 0..0 rather than failing.
        reversed.append(17);
        QCOMPARE(reversed.lowerBound(), 0);
        QCOMPARE(reversed.upperBound(), 0);
        reversed.append(3);
        QCOMPARE(reversed.values(), (QList<qint32>{17, 3}));
    }
};

QTEST_APPLESS_MAIN(TestReadingState)
#include "tst_readingstate.moc"
