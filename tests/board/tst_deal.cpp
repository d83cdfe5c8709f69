// The deal on its own, without a window: deck parts, the draw of a new
// card, the two reversal rules and the crossing card.

#include "FakePlatform.h"

#include "board/Deal.h"

#include <QSet>
#include <QTest>

using deal::DeckPart;

Q_DECLARE_METATYPE(deal::DeckPart)

class TestDeal : public QObject
{
    Q_OBJECT
private slots:
    void deckPartFollowsTheOptions_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("major");
        QTest::addColumn<DeckPart>("part");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("no option") << int(kFalse) << int(kFalse) << DeckPart::Whole << 0 << 77;
        QTest::newRow("Minor Arcana") << int(kTrue) << int(kFalse) << DeckPart::Minor << 22 << 77;
        QTest::newRow("Major Arcana") << int(kFalse) << int(kTrue) << DeckPart::Major << 0 << 21;
    }
    void deckPartFollowsTheOptions()
    {
        QFETCH(int, minor);
        QFETCH(int, major);
        QFETCH(DeckPart, part);
        QFETCH(int, first);
        QFETCH(int, last);
        QCOMPARE(deal::deckPartFor(Flag(minor), Flag(major)), part);
        FakePlatform fake;
        // The lowest and the highest draw reach the ends of the part, never past them.
        fake.random->script({0.0f, 0.99999994f});
        QCOMPARE(deal::drawCard(part), first);
        QCOMPARE(deal::drawCard(part), last);
    }

    // A card an earlier position holds is drawn again, with window events
    // let run before every attempt.
    void drawNewCardSkipsEarlierCards()
    {
        FakePlatform fake;
        fake.random->script({0.5f / 78, 1.5f / 78, 0.5f / 78, 2.5f / 78});   // cards 0, 1, 0, 2
        QCOMPARE(deal::drawNewCard(DeckPart::Whole, {0, 1}), 2);
        QCOMPARE(fake.pauses->doEventsCalls, 4);
        QCOMPARE(fake.random->draws, 4);
    }

    void reversalRules_data()
    {
        QTest::addColumn<float>("draw");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<bool>("manual");
        QTest::newRow("0.0") << 0.0f << false << false;
        QTest::newRow("0.05: a half rounds to even") << 0.05f << false << false;
        QTest::newRow("0.1") << 0.1f << false << true;
        QTest::newRow("0.14") << 0.14f << false << true;
        QTest::newRow("0.25: 2.5 to even") << 0.25f << false << false;
        QTest::newRow("0.5: a half rounds to even") << 0.5f << false << true;
        QTest::newRow("0.51") << 0.51f << true << true;
        QTest::newRow("0.7") << 0.7f << true << true;
        QTest::newRow("0.96") << 0.96f << true << false;
    }
    void reversalRules()
    {
        QFETCH(float, draw);
        QFETCH(bool, automatic);
        QFETCH(bool, manual);
        FakePlatform fake;
        fake.random->script({draw, draw});
        QCOMPARE(deal::automaticReversalDraw(), automatic);
        QCOMPARE(deal::manualReversalDraw(), manual);
    }

    // One automatic deal: seeded once, every card drawn first, then one
    // reversal draw per position, in position order.
    void automaticDealOrder()
    {
        FakePlatform fake;
        fake.random->script({0.5f / 78, 0.5f / 78, 10.5f / 78, 20.5f / 78});   // cards 0, (0 again) 10, 20
        fake.random->script({0.9f, 0.1f, 0.9f});
        const QList<deal::DealtCard> dealt = deal::dealSpread(3, DeckPart::Whole, true, -1);
        QCOMPARE(fake.random->randomizeCalls, 1);
        QVERIFY(fake.random->scripted.isEmpty());
        QCOMPARE(dealt.size(), 3);
        QCOMPARE(dealt[0].card, 0);
        QCOMPARE(dealt[1].card, 10);
        QCOMPARE(dealt[2].card, 20);
        QVERIFY(dealt[0].reversed);
        QVERIFY(!dealt[1].reversed);
        QVERIFY(dealt[2].reversed);
        QCOMPARE(fake.random->draws, 7);
    }

    // A Celtic Cross with reversal draws alternating below and above one
    // half, starting below.  The crossing card (position 1) always lies
    // upright.  Over the whole deck it takes the second draw (above a half,
    // unused), so positions 3, 5, 7 and 9 come up reversed; over either
    // Arcana it takes no draw, so positions 2, 4, 6 and 8 do and one draw is
    // left over.  Without reversals nothing is drawn for them at all.
    void celticCrossReversalDraws_data()
    {
        QTest::addColumn<DeckPart>("part");
        QTest::addColumn<bool>("reversals");
        QTest::addColumn<QList<int>>("reversedPositions");
        QTest::addColumn<int>("drawsLeft");
        QTest::newRow("whole deck") << DeckPart::Whole << true << QList<int>{3, 5, 7, 9} << 0;
        QTest::newRow("Minor Arcana") << DeckPart::Minor << true << QList<int>{2, 4, 6, 8} << 1;
        QTest::newRow("Major Arcana") << DeckPart::Major << true << QList<int>{2, 4, 6, 8} << 1;
        QTest::newRow("whole deck upright") << DeckPart::Whole << false << QList<int>{} << 10;
    }
    void celticCrossReversalDraws()
    {
        QFETCH(DeckPart, part);
        QFETCH(bool, reversals);
        QFETCH(QList<int>, reversedPositions);
        QFETCH(int, drawsLeft);
        FakePlatform fake;
        // Ten card draws a tenth apart: ten different cards in every part.
        for (int i = 0; i < 10; ++i)
            fake.random->scripted.enqueue((i + 0.5f) / 10);
        fake.random->script({0.1f, 0.9f, 0.1f, 0.9f, 0.1f, 0.9f, 0.1f, 0.9f, 0.1f, 0.9f});
        const QList<deal::DealtCard> dealt = deal::dealSpread(10, part, reversals, 1);
        QCOMPARE(dealt.size(), 10);
        QList<int> reversed;
        for (int i = 0; i < dealt.size(); ++i)
            if (dealt[i].reversed)
                reversed << i;
        QCOMPARE(reversed, reversedPositions);
        QCOMPARE(fake.random->scripted.size(), drawsLeft);
        QCOMPARE(fake.random->draws, 20 - drawsLeft);
    }

    // A fixed seed gives a fixed deal: the 21 cards of a Romany spread over
    // the Minor Arcana with reversals, pinned.
    void fixedSeedPinsAWholeDeal()
    {
        FakePlatform fake;
        fake.random->seed(2026);
        const QList<deal::DealtCard> dealt = deal::dealSpread(21, DeckPart::Minor, true, -1);
        QList<qint32> cards;
        QList<qint32> reversed;
        for (const deal::DealtCard &d : dealt) {
            cards << d.card;
            if (d.reversed)
                reversed << d.card;
        }
        QCOMPARE(cards, kPinnedCards);
        QCOMPARE(reversed, kPinnedReversed);
        QCOMPARE(QSet<qint32>(cards.begin(), cards.end()).size(), 21);
        for (qint32 c : cards)
            QVERIFY(c >= 22 && c <= 77);
    }

    // A manual position: seeded, drawn against the cards before it, its own
    // reversal rule, and no reversal draw for the crossing card or without
    // reversals.
    void manualPosition_data()
    {
        QTest::addColumn<bool>("reversals");
        QTest::addColumn<bool>("crossing");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<int>("draws");
        QTest::newRow("reversals") << true << false << true << 3;
        QTest::newRow("crossing card") << true << true << false << 2;
        QTest::newRow("no reversals") << false << false << false << 2;
    }
    void manualPosition()
    {
        QFETCH(bool, reversals);
        QFETCH(bool, crossing);
        QFETCH(bool, reversed);
        QFETCH(int, draws);
        FakePlatform fake;
        fake.random->script({0.5f / 22, 3.5f / 22, 0.1f});   // Major: 0 (held), 3; then 0.1 reverses
        const deal::DealtCard dealt = deal::dealPosition({0, 5}, DeckPart::Major, reversals, crossing);
        QCOMPARE(dealt.card, 3);
        QCOMPARE(dealt.reversed, reversed);
        QCOMPARE(fake.random->draws, draws);
        QCOMPARE(fake.random->randomizeCalls, 1);
    }

private:
    static const QList<qint32> kPinnedCards;
    static const QList<qint32> kPinnedReversed;
};

const QList<qint32> TestDeal::kPinnedCards = {39, 58, 49, 64, 36, 60, 38, 73, 24, 46, 42,
                                              40, 22, 67, 54, 34, 51, 32, 50, 77, 72};
const QList<qint32> TestDeal::kPinnedReversed = {49, 60, 67, 54, 51, 50, 72};

QTEST_GUILESS_MAIN(TestDeal)
#include "tst_deal.moc"
