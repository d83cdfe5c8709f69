// The manual reading: the face-down deck and its picks, the position texts,
// the deal onto the board, the placement of every spread and the way back.
#include "FakePlatform.h"
#include "TarotRoad.h"
#include "board/BoardLayoutTable.h"
#include "board/frmVelquenAuto.h"
#include "manual/frmVelquenTarotManual.h"
#include "platform/Twips.h"
#include "reading/CardCatalogue.h"
#include "reading/PictureTurning.h"
#include "reading/ReadingFile.h"
#include "reading/ReadingState.h"
#include "reading/SpreadCatalogue.h"
#include "reading/frmVelquenTarot.h"
#include "reading/frmVelquenTarotFront.h"
#include "reading/frmVelquenTarotOpen.h"
#include "shell/MDIIstrelle.h"
#include "shell/frmMain.h"
#include "shell/frmNagScreen.h"
#include "shell/frmNagScreen2.h"

#include <QApplication>
#include <QDir>
#include <QSet>
#include <QTest>

namespace {

// The three check boxes of the set-up form. Every field defaults to false, so `{}` opens a
// whole-deck, upright reading.
struct Options {
    bool major = false;
    bool minor = false;
    bool reversed = false;
};

// The user's road: launcher, Velquen, Continue, Next, then the set-up form
// with the spread and options chosen, and "Manual".
frmVelquenTarotManual &openByTheRoad(int spread, Options o)
{
    reachQuerentForm().cmdNext->click();
    frmVelquenTarot &setUp = form<frmVelquenTarot>();
    // The list row is used as the catalogue index. The tests compare it with
    // SpreadCatalogue::byIndex(spread), so they rely on the list and the catalogue sharing one
    // order.
    setUp.lstOption->setCurrentRow(spread);
    setUp.chkHA->setChecked(o.major);
    setUp.chkLA->setChecked(o.minor);
    setUp.chkRev->setChecked(o.reversed);
    setUp.cmdManual->click();
    return form<frmVelquenTarotManual>();
}

// The form opened straight from a reading state (for choices the set-up
// form cannot make, such as both Arcana options).
frmVelquenTarotManual &openWithState(int spread, Flag major, Flag minor, Flag reversed)
{
    // The spread must be a catalogue index, because the entry is used without a check.
    const SpreadEntry *entry = SpreadCatalogue::byIndex(spread);
    // Loaded as on the user's road, where the start-up form and the exit screen draw at their load.
    form<frmNagScreen>();
    form<frmNagScreen2>();
    // The globals are cleared first, then set to what the set-up form would set, with
    // gManualRequested raised before Open. This lets a test request states the check boxes cannot
    // make, such as major and minor both kTrue.
    ResetReadingState();
    gSpreadIndex = spread;
    gSpreadName = entry->listName;
    gSpreadCardCount = entry->cardCount;
    gMajorOnly = major;
    gMinorOnly = minor;
    gAllowReversed = reversed;
    gManualRequested = kTrue;
    frmVelquenTarotManual::Open();
    return form<frmVelquenTarotManual>();
}

// Returns the backs still offered, meaning those both visible inside fraPictures and enabled, in
// ascending index order. So constFirst() is the lowest offered back.
QList<int> shownBacks(const frmVelquenTarotManual &f)
{
    QList<int> shown;
    for (int i = 0; i < f.p.size(); ++i)
        if (f.p[i]->isVisibleTo(f.fraPictures) && f.p[i]->isEnabled())
            shown << i;
    return shown;
}

// Clicks `count` backs that are still offered, from the end of the deck.
void pick(frmVelquenTarotManual &f, int count)
{
    // The loop stops when `count` reaches zero or the deck runs out. If fewer backs are offered
    // than asked, fewer are picked and nothing reports it.
    for (int i = f.p.size() - 1; i >= 0 && count > 0; --i)
        if (f.p[i]->isEnabled() && f.p[i]->isVisibleTo(f.fraPictures)) {
            f.p[i]->click();
            --count;
        }
}

// toPlainText gives "\n" line ends, so expected strings written with "\r\n" are normalised. For
// example, "Card 9: The Inside\r\nCard 10: The Outcome" becomes two lines joined by a single "\n".
QString shown(const QString &text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Builds the expected position text: the heading, then the meaning on the next line. When
// meaningOnHeadingLine is set, the meaning follows the heading with no newline between them.
QString positionText(int spread, int position)
{
    const SpreadEntry *entry = SpreadCatalogue::byIndex(spread);
    const SpreadPosition texts = *SpreadCatalogue::position(*entry, position);
    return texts.heading + (entry->meaningOnHeadingLine ? QString() : QStringLiteral("\n")) + texts.meaning;
}

// Both images go to RGB32 so a comparison ignores any difference in pixel format between the
// label's pixmap and the file read from disk.
QImage imageOf(const QLabel *box)
{
    return box->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage faceOf(const QString &folder, const QString &deck, int card)
{
    return QImage(CardCatalogue::faceFile(folder, deck, card)).convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Drives the manual reading end to end through FakePlatform, which scripts the random draws,
// records pauses, and answers file dialogs and messages.
class TestManual : public QObject
{
    Q_OBJECT

private slots:
    // init clears the shared reading globals before every test. cleanup unloads every form, so
    // form<>() in the next test starts from freshly loaded forms.
    void init() { ClearReadingState(); }
    void cleanup() { unloadAllFormsForTest(); }

    // ---- the deck and the picks ------------------------------------------------

    void picksCountThePositions_data()
    {
        QTest::addColumn<int>("spread");
        QTest::addColumn<bool>("major");
        QTest::addColumn<bool>("minor");
        QTest::addColumn<int>("backs");
        // The expected offered backs for each deck part: 78 for the whole deck, 22 for Major
        // Arcana only, 56 for Minor Arcana only.
        QTest::newRow("Celtic Cross, whole deck") << 0 << false << false << 78;
        QTest::newRow("One Card") << 1 << false << false << 78;
        QTest::newRow("Romany, Major Arcana") << 9 << true << false << 22;
        QTest::newRow("Tree of Life, Minor Arcana") << 11 << false << true << 56;
    }
    // Each of the first n-1 picks moves the text to the next position, then hides and disables the
    // picked back, without dealing. The last pick starts the deal: it records one pause, hides the
    // form while leaving it loaded, and fills gDealtCards with n cards.
    void picksCountThePositions()
    {
        QFETCH(int, spread);
        QFETCH(bool, major);
        QFETCH(bool, minor);
        QFETCH(int, backs);
        FakePlatform fake;
        frmVelquenTarotManual &f = openByTheRoad(spread, {major, minor, false});
        const int n = SpreadCatalogue::byIndex(spread)->cardCount;
        QVERIFY(f.isVisible());
        QCOMPARE(gManualMode, kTrue);
        QCOMPARE(shownBacks(f).size(), backs);

        // The final pick is kept out of the loop because it triggers the deal. For One Card, n is
        // 1, so the loop body never runs.
        for (int k = 0; k < n - 1; ++k) {
            QCOMPARE(f.txtDisp->toPlainText(), positionText(spread, k));
            const int back = shownBacks(f).constFirst();
            f.p[back]->click();
            QVERIFY(!f.p[back]->isVisibleTo(f.fraPictures));
            QVERIFY(!f.p[back]->isEnabled());
            // A disabled button ignores click(), so the handler is called directly. This checks
            // that p_Click itself refuses a back already picked, and pickCount must stay at k + 1.
            f.p_Click(back);   // a picked back cannot be picked again
            QCOMPARE(int(f.pickCount), k + 1);
            QVERIFY(f.isVisible());
            QVERIFY(!IsArrayDimensioned(gDealtCards));
        }
        QCOMPARE(f.txtDisp->toPlainText(), positionText(spread, n - 1));
        QVERIFY(fake.pauses->paused.isEmpty());

        f.p[shownBacks(f).constFirst()]->click();
        // The deal records exactly one pause, of 3000, and no pause happens before the last pick.
        QCOMPARE(fake.pauses->paused, QList<int>{3000});
        QVERIFY(isLoaded<frmVelquenTarotManual>());
        QVERIFY(!f.isVisible());
        QCOMPARE(gDealtCards.count(), n);
        // Backs picked earlier stay hidden after the deal, so the offer shrinks by n, for example
        // 78 - 10 = 68 for Celtic Cross.
        QCOMPARE(shownBacks(f).size(), backs - n);
    }

    void deckOptionsChooseTheBacks_data()
    {
        QTest::addColumn<Flag>("major");
        QTest::addColumn<Flag>("minor");
        QTest::addColumn<int>("last");
        QTest::newRow("whole deck") << kFalse << kFalse << 77;
        QTest::newRow("Major Arcana") << kTrue << kFalse << 21;
        QTest::newRow("Minor Arcana") << kFalse << kTrue << 55;
        QTest::newRow("both: Major Arcana") << kTrue << kTrue << 21;
    }
    // Offered backs are always a run starting at index 0. A Minor Arcana deck offers backs 0..55,
    // not the card numbers 22..77. With both options set, the Major Arcana wins, giving 0..21.
    // Every back past `last` is hidden and disabled.
    void deckOptionsChooseTheBacks()
    {
        QFETCH(Flag, major);
        QFETCH(Flag, minor);
        QFETCH(int, last);
        FakePlatform fake;
        // This uses openWithState, because the "both" row is a state the set-up form cannot
        // produce.
        frmVelquenTarotManual &f = openWithState(0, major, minor, kFalse);
        QList<int> expected;
        for (int i = 0; i <= last; ++i)
            expected << i;
        QCOMPARE(shownBacks(f), expected);
        for (int i = last + 1; i < 78; ++i)
            QVERIFY(!f.p[i]->isEnabled() && !f.p[i]->isVisibleTo(f.fraPictures));
    }

    // ---- the position texts ------------------------------------------------------

    void everySpreadShowsItsPositions_data()
    {
        QTest::addColumn<int>("spread");
        QTest::addColumn<QStringList>("titles");
        // Builds bare headings "Card 1" .. "Card n", for spreads whose headings carry no title.
        auto numbered = [](int n) {
            QStringList t;
            for (int i = 1; i <= n; ++i)
                t << QStringLiteral("Card %1").arg(i);
            return t;
        };
        QTest::newRow("Celtic Cross") << 0 << QStringList{
            "Card 1: The Covering", "Card 2: The Crossing", "Card 3: The Root", "Card 4: The Past",
            "Card 5: The Crown", "Card 6: The Future", "Card 7: The Questioner", "Card 8: The House",
            "Card 9: The Inside", "Card 10: The Outcome"};
        QTest::newRow("Three Cards") << 3 << QStringList{"Card 1 - Past", "Card 2 - Present", "Card 3 - Future"};
        QTest::newRow("Eliphas Levy Wheel") << 4 << QStringList{
            "Card 1 - The Present", "Card 2 - Waning Influences", "Card 3 - Hidden or Unconscious Influences",
            "Card 4 - Emerging Influences", "Card 5 - Synthesis"};
        QTest::newRow("Chakra") << 6 << QStringList{
            "Card 1 - The Root", "Card 2 - Sexual Center", "Card 3 - Power Center", "Card 4 - The Heart",
            "Card 5 - The Throat", "Card 6 - The Third Eye", "Card 7 - The Crown"};
        // In Four Seasons only the odd-numbered cards carry a season name. Cards 2, 4, 6 and 8
        // have bare headings.
        QTest::newRow("Four Seasons") << 7 << QStringList{
            "Card 1 - The Spring", "Card 2", "Card 3 - The Summer", "Card 4", "Card 5 - Autumn", "Card 6",
            "Card 7 - Winter", "Card 8"};
        QTest::newRow("Relationship") << 8 << numbered(10);
        QTest::newRow("Romany") << 9 << numbered(21);
        QTest::newRow("Zodiac") << 10 << numbered(12);
        QTest::newRow("Tree of Life") << 11 << QStringList{
            "Card 1 - Top card:", "Card 2 - Right temple:", "Card 3 - Left temple:", "Card 4 - Right shoulder:",
            "Card 5 - Left shoulder:", "Card 6 - Heart/ centre position:", "Card 7 - Right hip:",
            "Card 8 - Left hip:", "Card 9 - Groin:", "Card 10 - feet:"};
        QTest::newRow("Numerology") << 12 << numbered(9);
    }
    // Every spread here shows its heading, a newline, then the catalogue meaning. The loop picks
    // one back to move from position k to k+1. It never picks at the last position, so no deal
    // starts.
    void everySpreadShowsItsPositions()
    {
        QFETCH(int, spread);
        QFETCH(QStringList, titles);
        FakePlatform fake;
        frmVelquenTarotManual &f = openByTheRoad(spread, {});
        // Guards the table itself: a row with too few or too many titles fails here instead of
        // comparing the wrong positions.
        QCOMPARE(titles.size(), SpreadCatalogue::byIndex(spread)->cardCount);
        for (int k = 0; k < titles.size(); ++k) {
            const QString meaning = SpreadCatalogue::byIndex(spread)->positions.at(k).meaning;
            QCOMPARE(f.txtDisp->toPlainText(), titles.at(k) + "\n" + meaning);
            if (k < titles.size() - 1)
                pick(f, 1);
        }
    }

    // These spreads put heading and meaning on one line with no newline. In the Line spread, "03"
    // reaches position 3 just as "3" would, so the position text is read as a number with leading
    // zeros allowed.
    void oneLineTexts_data()
    {
        QTest::addColumn<int>("spread");
        QTest::addColumn<QString>("i");
        QTest::addColumn<QString>("text");
        QTest::newRow("One Card") << 1 << "0"
            << "Card 1:  This represents the most important factor that affects the issue in hand.";
        QTest::newRow("Two Cards 0") << 2 << "0"
            << "Card 1: This card signifies what can happen if you carry out the solution that this card represents.";
        QTest::newRow("Two Cards 1") << 2 << "1"
            << "Card 2: This card signifies what can happen if you carry out the solution that this card represents.";
        QTest::newRow("Line 0") << 5 << "0" << "Card 1 - This card represents the distant past.";
        QTest::newRow("Line 3, as 03") << 5 << "03" << "Card 4 - This card represents the near future.";
        QTest::newRow("Line 4") << 5 << "4" << "Card 5 - This card represents the distant future.";
    }
    void oneLineTexts()
    {
        QFETCH(int, spread);
        QFETCH(QString, i);
        QFETCH(QString, text);
        FakePlatform fake;
        frmVelquenTarotManual &f = openByTheRoad(spread, {});
        // ShowCardInfo takes the position as text, not as an integer.
        f.ShowCardInfo(i);
        QCOMPARE(f.txtDisp->toPlainText(), text);
    }

    // The spread name must match exactly, including case and trailing blanks. The position must
    // parse as a number within 0..cardCount-1. Any other input leaves the text as it was.
    void unknownSpreadOrPositionChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("i");
        QTest::newRow("past the last position") << "Celtic Cross" << "10";
        QTest::newRow("Three Cards, 3") << "Three Cards" << "3";
        QTest::newRow("negative") << "Three Cards" << "-1";
        QTest::newRow("lower case") << "celtic cross" << "0";
        QTest::newRow("trailing blank") << "Celtic Cross " << "0";
        QTest::newRow("not a number") << "Celtic Cross" << "x";
    }
    void unknownSpreadOrPositionChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, i);
        FakePlatform fake;
        frmVelquenTarotManual &f = openByTheRoad(0, {});
        f.txtDisp->setPlainText(QStringLiteral("before"));
        // spreadName is overwritten directly, so ShowCardInfo looks the spread up by this name
        // rather than by the index chosen when the form opened.
        f.spreadName = name;
        f.ShowCardInfo(i);
        QCOMPARE(f.txtDisp->toPlainText(), QString("before"));
    }

    // ---- the deal ------------------------------------------------------------------

    void dealFollowsTheDrawsAndTheDeckPart_data()
    {
        QTest::addColumn<int>("spread");
        QTest::addColumn<Flag>("major");
        QTest::addColumn<Flag>("minor");
        QTest::addColumn<Flag>("reversed");
        QTest::addColumn<QList<float>>("draws");
        QTest::addColumn<QList<qint32>>("cards");
        // Each card takes one draw to pick it, then one reversal draw when reversals are on. A
        // card already dealt is drawn again at once, without a reversal draw. For example, 0.5
        // picks card 39 of 78 in the whole deck, and card 22 + 28 = 50 in the Minor part. 0.999
        // picks the last card of each part.
        QTest::addColumn<QList<qint32>>("reversedCards");
        // Reversed when 10 x draw, rounded half to even, is odd: 0.1 and 0.3
        // reverse, 0.25 (2.5 -> 2) and 0.0 do not.
        QTest::newRow("whole deck, reversals, a repeat drawn again") << 3 << kFalse << kFalse << kTrue
            << QList<float>{0.0f, 0.1f, 0.0f, 0.5f, 0.25f, 0.999f, 0.3f}
            << QList<qint32>{0, 39, 77} << QList<qint32>{0, 77};
        // Trace: 0.0 deals 22, the next 0.0 repeats it, 0.999 deals 77 and 0.5 deals 50. That
        // makes four draws and no reversal draws.
        QTest::newRow("Minor Arcana, upright") << 3 << kFalse << kTrue << kFalse
            << QList<float>{0.0f, 0.0f, 0.999f, 0.5f}
            << QList<qint32>{22, 77, 50} << QList<qint32>{};
        QTest::newRow("Major Arcana, upright") << 3 << kTrue << kFalse << kFalse
            << QList<float>{0.999f, 0.0f, 0.5f}
            << QList<qint32>{21, 0, 11} << QList<qint32>{};
        QTest::newRow("both options deal the Major Arcana") << 2 << kTrue << kTrue << kFalse
            << QList<float>{0.999f, 0.999f, 0.5f}
            << QList<qint32>{21, 11} << QList<qint32>{};
        // Trace: 0.5 deals 11, and 0.1 reverses it. Then 0.5 repeats 11, 0.0 deals 0, and 0.1
        // reverses it. So gReversedCards lists 11 then 0, in deal order.
        QTest::newRow("Major Arcana, reversed in the order dealt") << 2 << kTrue << kFalse << kTrue
            << QList<float>{0.5f, 0.1f, 0.5f, 0.0f, 0.1f}
            << QList<qint32>{11, 0} << QList<qint32>{11, 0};
        QTest::newRow("Minor Arcana, reversals, none comes up") << 2 << kFalse << kTrue << kTrue
            << QList<float>{0.0f, 0.0f, 0.999f, 0.25f}
            << QList<qint32>{22, 77} << QList<qint32>{};
    }
    void dealFollowsTheDrawsAndTheDeckPart()
    {
        QFETCH(int, spread);
        QFETCH(Flag, major);
        QFETCH(Flag, minor);
        QFETCH(Flag, reversed);
        QFETCH(QList<float>, draws);
        QFETCH(QList<qint32>, cards);
        QFETCH(QList<qint32>, reversedCards);
        FakePlatform fake;
        frmVelquenTarotManual &f = openWithState(spread, major, minor, reversed);
        // All picks but the last come first, and the script is queued only then, so the scripted
        // draws feed only the deal made by the final pick.
        pick(f, cards.size() - 1);
        for (float d : draws)
            fake.random->scripted.enqueue(d);
        const int drawsBefore = fake.random->draws;
        const int seedsBefore = fake.random->randomizeCalls;
        // The draw and seed counters are read just before the final pick, so anything drawn while
        // opening is left out of the count.
        pick(f, 1);

        // The manual shape: one entry per position, no spare.
        QVERIFY(IsArrayDimensioned(gDealtCards));
        // gDealtCards is zero-based with one entry per position. For Three Cards the expected list
        // is exactly 0, 39, 77.
        QCOMPARE(gDealtCards.lowerBound(), 0);
        QCOMPARE(gDealtCards.values(), cards);
        QCOMPARE(gReversedCards.values(), reversedCards);
        // gReversedCards is dimensioned only when at least one card came up reversed.
        QCOMPARE(IsArrayDimensioned(gReversedCards), !reversedCards.isEmpty());
        QCOMPARE(fake.random->draws - drawsBefore, draws.size());
        // The generator is reseeded once for each card dealt, however many repeat draws that card
        // needed.
        QCOMPARE(fake.random->randomizeCalls - seedsBefore, cards.size());
        // drawnCard is left holding the last card dealt.
        QCOMPARE(f.drawnCard, cards.constLast());
    }

    void randomDealsStayInTheirPart_data()
    {
        QTest::addColumn<Flag>("major");
        QTest::addColumn<Flag>("minor");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("whole deck") << kFalse << kFalse << 0 << 77;
        QTest::newRow("Major Arcana") << kTrue << kFalse << 0 << 21;
        QTest::newRow("Minor Arcana") << kFalse << kTrue << 22 << 77;
    }
    // Twelve seeded Romany deals of 21 positions each. Every deal must give 21 distinct cards
    // inside the chosen part, and its reversed cards must be among those dealt.
    void randomDealsStayInTheirPart()
    {
        QFETCH(Flag, major);
        QFETCH(Flag, minor);
        QFETCH(int, first);
        QFETCH(int, last);
        QSet<qint32> seen;
        for (quint64 seed = 1; seed <= 12; ++seed) {
            FakePlatform fake;
            fake.random->seed(seed);
            // Reversals are on, so the reversed list is filled and the check in the inner loop has
            // something to check.
            frmVelquenTarotManual &f = openWithState(9, major, minor, kTrue);   // 21 positions
            pick(f, 21);
            const QList<qint32> dealt = gDealtCards.values();
            QCOMPARE(dealt.size(), 21);
            QCOMPARE(QSet<qint32>(dealt.begin(), dealt.end()).size(), 21);
            for (qint32 card : dealt) {
                QVERIFY(card >= first && card <= last);
                seen.insert(card);
            }
            for (qint32 card : gReversedCards.values())
                QVERIFY(dealt.contains(card));
            // The forms are unloaded between seeds, so each iteration loads a fresh manual form
            // and board under its own FakePlatform.
            unloadAllFormsForTest();
        }
        // Over a dozen deals both ends of the part come up.
        QVERIFY(seen.contains(first));
        // This holds only for the sequences these twelve seeds produce. It shows that the bounds
        // are reachable, not merely allowed.
        QVERIFY(seen.contains(last));
    }

    // ---- the board -------------------------------------------------------------------

    void everySpreadLandsInItsShape_data()
    {
        QTest::addColumn<int>("spread");
        // One row for each catalogue spread, named by its list name.
        for (int k = 0; k < SpreadCatalogue::kCount; ++k)
            QTest::newRow(qPrintable(SpreadCatalogue::byIndex(k)->listName)) << k;
    }
    void everySpreadLandsInItsShape()
    {
        QFETCH(int, spread);
        FakePlatform fake;
        // A larger reading first, so a smaller one must not leave its boxes.
        pick(openByTheRoad(9, {}), 21);
        // Reversals are on, so the placement is checked with reversed faces possible.
        frmVelquenTarotManual &f = openByTheRoad(spread, {false, false, true});
        const int n = SpreadCatalogue::byIndex(spread)->cardCount;
        pick(f, n);

        frmVelquenAuto &board = form<frmVelquenAuto>();
        for (int i = 0; i < board.p.size(); ++i) {
            QLabel *box = board.p[i];
            const bool used = i < n;
            // Exactly the first n boxes and their labels are visible on the board. Every later
            // index must be hidden.
            QCOMPARE(box->isVisibleTo(&board), used);
            QCOMPARE(board.lbl[i]->isVisibleTo(&board), used);
            if (!used)
                continue;
            QVERIFY(box->isEnabled() && board.lbl[i]->isEnabled());
            const BoardPosition at = *BoardPositionOf(spread, i);
            // The expected left and top are the layout value passed through twips::px and scaled
            // back by kPerPixel before comparing with the box.
            QCOMPARE(twips::left(box), double(twips::px(at.left) * twips::kPerPixel));
            QCOMPARE(twips::top(box), double(twips::px(at.top) * twips::kPerPixel));
            // Landscape only for the crossing card.
            QCOMPARE(box->width() > box->height(), IsCrossingCard(spread, i));
        }
    }

    // Celtic Cross with reversals: it checks that a reversed face is turned 180 degrees, the
    // crossing card 90 degrees, and the rest left as in the file.
    void facesShowTheirCardTheRightWayUp()
    {
        FakePlatform fake;
        const QString folder = fake.app->folder;
        frmVelquenTarotManual &f = openByTheRoad(0, {false, false, true});
        pick(f, 9);
        // Position 0 reversed; the crossing card takes no reversal draw and lies upright across.
        fake.random->script({0.0f, 0.1f, 0.5f});
        // Positions 2..9 each take a card draw, 0.62 .. 0.69 (which gives cards 48 .. 53), then a
        // 0.0 reversal draw that leaves them upright. With the three draws queued just above, the
        // script holds 19 draws, and all of them must be used.
        for (int k = 2; k < 10; ++k)
            fake.random->script({0.01f * float(k) + 0.6f, 0.0f});
        pick(f, 1);

        QVERIFY(fake.random->scripted.isEmpty());
        QCOMPARE(gDealtCards.at(0), 0);
        QCOMPARE(gDealtCards.at(1), 39);
        QCOMPARE(gReversedCards.values(), QList<qint32>{0});
        frmVelquenAuto &board = form<frmVelquenAuto>();
        QCOMPARE(imageOf(board.p[0]), Rotate180(faceOf(folder, "r", 0)));
        // The crossing card is shown turned 90 degrees, but it is never reversed: its name must
        // not appear with " - Reversed" in the reading text.
        QCOMPARE(imageOf(board.p[1]), Rotate90(faceOf(folder, "r", 39)));
        QCOMPARE(imageOf(board.p[2]), faceOf(folder, "r", gDealtCards.at(2)));
        const QString text = form<MDIIstrelle>().reading->rtbDisp1->toPlainText();
        QVERIFY(text.contains(CardCatalogue::name(0) + " - Reversed"));
        QVERIFY(!text.contains(CardCatalogue::name(39) + " - Reversed"));
    }

    // The program folder is a copy of the built faces without r5.jpg, plus an empty "pic" folder.
    // The test checks that a face which fails to load shows the card back, not whatever the box
    // held before.
    void aFaceThatCannotBeReadShowsNoOtherCard()
    {
        // A program folder whose faces are those of the build, less card 5.
        QTemporaryDir folder;
        QDir(folder.path()).mkpath("cards");
        QDir(folder.path()).mkpath("pic");
        const QString built = FakePlatform::builtProgramFolder();
        for (const QString &name : QDir(built + "/cards").entryList(QDir::Files))
            if (name != "r5.jpg")
                QVERIFY(QFile::copy(built + "/cards/" + name, folder.path() + "/cards/" + name));
        FakePlatform fake(folder.path());

        frmVelquenTarotManual &first = openByTheRoad(3, {});
        pick(first, 2);
        // This reading is upright, so each card takes a single draw: 0.0, 0.5 and 0.999 deal 0, 39
        // and 77.
        fake.random->script({0.0f, 0.5f, 0.999f});
        pick(first, 1);
        const QImage earlier = imageOf(form<frmVelquenAuto>().p[0]);
        QCOMPARE(earlier, faceOf(folder.path(), "r", 0));

        // A second reading in the same run deals card 5 first.
        frmVelquenTarotManual &f = openByTheRoad(3, {});
        // A second manual form in the same run offers the whole deck again and starts back at
        // position 0.
        QCOMPARE(shownBacks(f).size(), 78);
        QCOMPARE(f.txtDisp->toPlainText(), positionText(3, 0));
        pick(f, 2);
        // The draw 5.5 / 78 scales to 5.5 of 78, which deals card 5, the one whose file is
        // missing.
        fake.random->script({5.5f / 78.0f, 0.5f, 0.999f});
        pick(f, 1);
        QCOMPARE(gDealtCards.values(), (QList<qint32>{5, 39, 77}));
        // The box the first reading filled with card 0 must now show cardBack().
        QCOMPARE(imageOf(form<frmVelquenAuto>().p[0]),
                 frmVelquenAuto::cardBack().toImage().convertToFormat(QImage::Format_RGB32));
    }

    void textWhileDealing_data()
    {
        QTest::addColumn<int>("spread");
        QTest::addColumn<QString>("last");
        // After the deal, Celtic Cross shows its last two headings together. One Card keeps its
        // position text, while Romany and Numerology end with empty text.
        QTest::newRow("Celtic Cross") << 0 << "Card 9: The Inside\r\nCard 10: The Outcome";
        QTest::newRow("One Card keeps its text")
            << 1 << "Card 1:  This represents the most important factor that affects the issue in hand.";
        QTest::newRow("Three Cards") << 3 << positionText(3, 2);
        QTest::newRow("Relationship") << 8 << "Card 10 tells the ways your partner can improve your relationship.";
        QTest::newRow("Romany") << 9 << "";
        QTest::newRow("Zodiac") << 10 << "Card 12 is Related to Pisces which represents your strengths and weaknesses.";
        QTest::newRow("Tree of Life") << 11 << "Card 10 - feet: Reveals our basic nature.";
        QTest::newRow("Numerology") << 12 << "";
    }
    void textWhileDealing()
    {
        QFETCH(int, spread);
        QFETCH(QString, last);
        FakePlatform fake;
        frmVelquenTarotManual &f = openByTheRoad(spread, {});
        QStringList texts;
        // The hook runs at each pause and records the text shown at that moment. This captures
        // texts that the deal replaces before it finishes.
        fake.pauses->onDoEvents = [&] { texts << f.txtDisp->toPlainText(); };
        pick(f, SpreadCatalogue::byIndex(spread)->cardCount);
        QCOMPARE(f.txtDisp->toPlainText(), shown(last));
        // The crossing card's text has a blank line between heading and title, unlike the single
        // newline used while picking.
        if (spread == 0)   // after the first card, the crossing card is dealt
            QVERIFY(texts.contains(QStringLiteral("Card 2\n\nThe Crossing")));
    }

    void placementByPosition_data()
    {
        QTest::addColumn<int>("spread");
        QTest::addColumn<int>("picIndex");
        // The text expected after placing that board index can name a later card. For example,
        // Romany index 0 shows "Card 2 represents the past", and Four Seasons index 0 shows the
        // text of position 1.
        QTest::addColumn<QString>("text");   // "-" when the text stays
        QTest::newRow("Romany 0") << 9 << 0 << "Card 2 represents the past";
        QTest::newRow("Romany 6") << 9 << 6 << "Card 8 represents the present";
        QTest::newRow("Romany 19") << 9 << 19 << "Card 21 reflects the future";
        QTest::newRow("Celtic Cross 7") << 0 << 7 << "Card 9: The Inside\r\nCard 10: The Outcome";
        QTest::newRow("Celtic Cross 9") << 0 << 9 << "-";
        QTest::newRow("Four Seasons 0") << 7 << 0 << positionText(7, 1);
        QTest::newRow("Two Cards 3, not its position") << 2 << 3 << "-";
    }
    void placementByPosition()
    {
        QFETCH(int, spread);
        QFETCH(int, picIndex);
        QFETCH(QString, text);
        FakePlatform fake;
        frmVelquenTarotManual &f = openByTheRoad(spread, {});
        frmVelquenAuto &board = form<frmVelquenAuto>();
        const QPoint before = board.p[picIndex]->pos();
        f.txtDisp->setPlainText("before");
        using Placement = void (frmVelquenTarotManual::*)(qint16);
        // Member pointers indexed by spread number. Only spreads 0, 2, 7 and 9 have an entry, and
        // every row uses one of these.
        const Placement placements[] = {
            &frmVelquenTarotManual::SetPicPlacement0, nullptr, &frmVelquenTarotManual::SetPicPlacement2,
            nullptr, nullptr, nullptr, nullptr, &frmVelquenTarotManual::SetPicPlacement7, nullptr,
            &frmVelquenTarotManual::SetPicPlacement9};
        (f.*placements[spread])(qint16(picIndex));

        // "-" means the placement leaves the text alone, as for Celtic Cross index 9 and for Two
        // Cards index 3.
        QCOMPARE(f.txtDisp->toPlainText(), text == "-" ? QString("before") : shown(text));
        // Every placement call shows the box and its label, even for an index the spread has no
        // position for.
        QVERIFY(board.p[picIndex]->isVisibleTo(&board) && board.lbl[picIndex]->isVisibleTo(&board));
        // Where the layout table has a position for the index, the box is moved there. Where it
        // has none, such as Two Cards index 3, the box stays where it was.
        if (const auto at = BoardPositionOf(spread, picIndex))
            QCOMPARE(twips::left(board.p[picIndex]), double(twips::px(at->left) * twips::kPerPixel));
        else
            QCOMPARE(board.p[picIndex]->pos(), before);
    }

    // ---- after the deal -----------------------------------------------------------------

    void readingIsWrittenAndShown()
    {
        FakePlatform fake;
        frmVelquenTarotManual &f = openByTheRoad(3, {false, false, true});
        pick(f, 2);
        fake.random->script({0.0f, 0.1f, 0.5f, 0.0f, 0.999f, 0.25f});
        pick(f, 1);

        MDIIstrelle &m = form<MDIIstrelle>();
        QVERIFY(m.isVisible());
        QVERIFY(m.reading->picRight1->isVisibleTo(&m));
        QVERIFY(form<frmVelquenAuto>().isVisible());
        QVERIFY(!f.isVisible());
        QVERIFY(!form<frmMain>().isVisible());
        const QString text = m.reading->rtbDisp1->toPlainText();
        const qsizetype header = text.indexOf(SpreadCatalogue::byIndex(3)->description);
        const qsizetype first = text.indexOf("Card 1 - Past");
        const qsizetype reversed = text.indexOf(CardCatalogue::name(0) + " - Reversed");
        const qsizetype second = text.indexOf("Card 2 - Present");
        const qsizetype third = text.indexOf("Card 3 - Future");
        QVERIFY(header >= 0);
        // The text runs in this order: the spread description, card 1's heading, the reversed name
        // of card 0, then the headings of cards 2 and 3.
        QVERIFY(header < first && first < reversed && reversed < second && second < third);
        QVERIFY(text.indexOf(CardCatalogue::name(39), second) > second);
        QVERIFY(!text.contains(CardCatalogue::name(39) + " - Reversed"));
        QVERIFY(!text.contains(CardCatalogue::name(77) + " - Reversed"));
        QVERIFY(text.indexOf(CardCatalogue::name(77), third) > third);
        // The cursor is left at the start of the text.
        QCOMPARE(m.reading->rtbDisp1->textCursor().position(), 0);
        QCOMPARE(text.count("Card 1 - Past"), 1);

        // Save writes the reading on screen: every card of it, the first reversed.
        const QString path = fake.temp.filePath("manual.orv");
        fake.fileDialogs->saveAnswers << path;
        m.reading->cmdSave->click();
        QVERIFY(fake.messages->shown.isEmpty());
        // The file read back holds the spread name, deck "r" (the deck whose faces are shown), the
        // dealt cards in order, and the reversed card 0.
        QCOMPARE(readingfile::read(path), std::optional<SavedReading>({"Three Cards", "r", {0, 39, 77}, {0}}));
    }

    // After a manual reading the strip shows the querent the querent form
    // holds, and no window's menu bar offers "Make Money Online".
    void afterTheReadingStripAndMenus()
    {
        FakePlatform fake;
        // The querent is given no date of birth, yet the strip must show the non-empty date that
        // front.querent() holds.
        frmVelquenTarotFront &front = reachQuerentForm({"Mrs Jones", {}, "Wales", "Will the move go well?"});
        front.cmdNext->click();
        form<frmVelquenTarot>().lstOption->setCurrentRow(1);
        form<frmVelquenTarot>().cmdManual->click();
        pick(form<frmVelquenTarotManual>(), 1);

        const TarotReadingPanel &strip = *form<MDIIstrelle>().reading;
        QCOMPARE(strip.txtName->text(), QString("Mrs Jones"));
        QCOMPARE(strip.txtDOB->text(), front.querent().dateOfBirth);
        QVERIFY(!strip.txtDOB->text().isEmpty());
        QCOMPARE(strip.txtCountry->text(), QString("Wales"));
        QCOMPARE(strip.txtQ->toPlainText(), QString("Will the move go well?"));

        MDIIstrelle &m = form<MDIIstrelle>();
        // Collects the text of every visible action on every visible menu bar of every top-level
        // window.
        auto offered = [] {
            QStringList items;
            for (QWidget *w : QApplication::topLevelWidgets())
                for (QMenuBar *bar : w->findChildren<QMenuBar *>())
                    for (QAction *a : bar->actions())
                        if (a->isVisible() && bar->isVisibleTo(w))
                            items << a->text();
            return items;
        };
        QVERIFY(!offered().isEmpty());
        QVERIFY(!offered().join('|').contains("Make Money"));
        // Nor once the board is no longer the main window's active child.
        m.mdiArea->setActiveSubWindow(nullptr);
        QVERIFY(!offered().join('|').contains("Make Money"));
    }

    void inputDuringTheDealIsHeldOff()
    {
        FakePlatform fake;
        // A One Card reading is dealt first, so the reading window is already on screen when the
        // second reading starts.
        pick(openByTheRoad(1, {}), 1);   // an earlier reading leaves the main window on screen
        frmVelquenTarotManual &f = openByTheRoad(0, {});
        pick(f, 9);
        QVERIFY(form<MDIIstrelle>().isVisible());
        // A back still offered when the last pick is made. It must still be enabled after the
        // deal.
        const int spare = shownBacks(f).constFirst();
        bool noticeShown = false;
        // While the deal pauses, every way of leaving or picking is tried. The deal must ignore
        // all of them and finish normally.
        fake.pauses->onDoEvents = [&] {
            // The notice counts as shown only when picMessage is visible at a pause after two
            // pauses have been recorded.
            noticeShown = noticeShown || (f.picMessage->isVisibleTo(&f) && fake.pauses->paused.size() == 2);
            f.p_Click(spare);
            f.cmdBack->click();
            f.cmdCancel->click();
            f.close();
            form<MDIIstrelle>().close();
            frmVelquenTarotManual::Open();
        };
        pick(f, 1);
        fake.pauses->onDoEvents = nullptr;

        QVERIFY(noticeShown);
        // Only the ten Celtic Cross cards are dealt: the extra pick during the deal added nothing.
        QCOMPARE(gDealtCards.count(), 10);
        QVERIFY(f.p[spare]->isEnabled());
        QVERIFY(isLoaded<frmVelquenTarotManual>() && !f.isVisible());
        QVERIFY(!f.picMessage->isVisibleTo(&f));
        QVERIFY(isLoaded<MDIIstrelle>() && form<MDIIstrelle>().isVisible());
        QVERIFY(!form<frmMain>().isVisible());
        QVERIFY(!form<frmVelquenTarotFront>().isVisible());
        const QString text = form<MDIIstrelle>().reading->rtbDisp1->toPlainText();
        // The reopen attempted during the deal must not add a second copy of the reading.
        QCOMPARE(text.count("Card 10: The Outcome"), 1);
        QVERIFY(text.contains(SpreadCatalogue::byIndex(0)->description));
        // The keys go to the reading.
        QTRY_COMPARE(QApplication::activeWindow(), &form<MDIIstrelle>());
    }

    void leavingShowsTheLauncher_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("querentForm");
        QTest::newRow("Exit") << "Exit" << false;
        QTest::newRow("File, Exit") << "menu" << false;
        QTest::newRow("close box") << "close" << false;
        QTest::newRow("Back") << "Back" << true;
    }
    // All four ways out unload the manual form, show the launcher, keep the querent's name and
    // clear the deal. Only Back also shows the querent form.
    void leavingShowsTheLauncher()
    {
        QFETCH(QString, how);
        QFETCH(bool, querentForm);
        FakePlatform fake;
        frmVelquenTarotManual &f = openByTheRoad(0, {});
        form<frmVelquenTarotFront>().txtName->setText("Ann");
        // Two backs are picked first, so leaving happens partway through a reading.
        pick(f, 2);
        QVERIFY(!form<frmMain>().isVisible());
        if (how == "Exit")
            f.cmdCancel->click();
        else if (how == "menu")
            f.mnuExit->trigger();
        else if (how == "close")
            f.close();
        else
            f.cmdBack->click();
        QVERIFY(!isLoaded<frmVelquenTarotManual>());
        QVERIFY(form<frmMain>().isVisible());
        QCOMPARE(form<frmVelquenTarotFront>().isVisible(), querentForm);
        QCOMPARE(form<frmVelquenTarotFront>().txtName->text(), QString("Ann"));
        QVERIFY(!IsArrayDimensioned(gDealtCards));
    }

    // The Line spread has five positions, so pickedSlots is sized with an upper bound of 4. The
    // Manual button unloads the set-up form and shows neither the launcher nor the start-up form.
    void manualButtonLeavesNoLauncher()
    {
        FakePlatform fake;
        frmVelquenTarotManual &f = openByTheRoad(5, {});
        QVERIFY(f.isVisible());
        QVERIFY(!isLoaded<frmVelquenTarot>());
        QVERIFY(!form<frmMain>().isVisible());
        QVERIFY(!form<frmNagScreen>().isVisible());
        QCOMPARE(f.spreadName, QString("The Line Spread"));
        QCOMPARE(int(f.spreadIndex), 5);
        QCOMPARE(f.pickedSlots.upperBound(), 4);
    }
};

// QTEST_MAIN supplies main(), and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(TestManual)
#include "tst_manual.moc"
