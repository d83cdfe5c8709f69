// The reading board: starting a reading, the choice of the dealing variant,
// the dealing family, the replay of a saved reading and the board's window.
#include "FakePlatform.h"
#include "TarotRoad.h"
#include "board/BoardLayoutTable.h"
#include "board/frmVelquenAuto.h"
#include "platform/Twips.h"
#include "reading/CardCatalogue.h"
#include "reading/ReadingFile.h"
#include "reading/ReadingState.h"
#include "reading/SpreadCatalogue.h"
#include "manual/frmVelquenTarotManual.h"
#include "reading/frmVelquenTarot.h"
#include "reading/frmVelquenTarotFront.h"
#include "reading/frmVelquenTarotOpen.h"
#include "shell/MDIIstrelle.h"
#include "shell/frmMain.h"

#include <QDir>
#include <QImage>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <tuple>

namespace {

// A program folder whose "cards" holds a face for every card of both decks.
// Each face is one colour that names its card (red = 3 x card number, green
// by deck), with a white band across its top quarter, so a test can tell
// from a box's pixels which face it shows and which way it lies.
class FaceFolder
{
public:
    FaceFolder()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("cards"));
        for (const QString &deck : {QStringLiteral("r"), QStringLiteral("m")})
            for (int card = 0; card < CardCatalogue::kCount; ++card)
                face(deck, card).save(file(deck, card), "PNG");   // exact colours; read by content
    }
    QString path() const { return m_dir.path(); }
    QString file(const QString &deck, int card) const
    {
        return CardCatalogue::faceFile(m_dir.path(), deck, card);
    }

    static QColor colourOf(const QString &deck, int card)
    {
        return QColor(card * 3, deck == QLatin1String("m") ? 200 : 40, 90);
    }
    static QImage face(const QString &deck, int card)
    {
        QImage img(BoardLayoutTable::kFaceWidthPixels, BoardLayoutTable::kFaceHeightPixels,
                   QImage::Format_RGB32);
        img.fill(colourOf(deck, card));
        for (int y = 0; y < img.height() / 4; ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, qRgb(255, 255, 255));
        return img;
    }

private:
    QTemporaryDir m_dir;
};

// How a face lies in its box: where its white band has gone.
enum class Lie { Upright, Reversed, Crossed, CrossedReversed, Unknown };

Lie lieOf(const QLabel *box)
{
    const QImage img = box->pixmap().toImage();
    if (img.isNull())
        return Lie::Unknown;
    auto white = [&](double fx, double fy) {
        return img.pixelColor(int(fx * (img.width() - 1)), int(fy * (img.height() - 1))) == Qt::white;
    };
    if (white(0.5, 0.05) && !white(0.5, 0.95))
        return Lie::Upright;
    if (white(0.5, 0.95) && !white(0.5, 0.05))
        return Lie::Reversed;
    if (white(0.95, 0.5) && !white(0.05, 0.5))
        return Lie::Crossed;   // a quarter clockwise takes the top to the right
    if (white(0.05, 0.5) && !white(0.95, 0.5))
        return Lie::CrossedReversed;
    return Lie::Unknown;
}

// The card number a box's face names (-1 when it shows no face of the deck).
int cardShown(const QLabel *box, const QString &deck = QStringLiteral("r"))
{
    const QImage img = box->pixmap().toImage();
    if (img.isNull())
        return -1;
    const QColor c = img.pixelColor(img.width() / 2, img.height() / 2);
    for (int card = 0; card < CardCatalogue::kCount; ++card)
        if (c == FaceFolder::colourOf(deck, card))
            return card;
    return -1;
}

void setChoice(const QString &spread, int count, Flag minor, Flag major, Flag reversed)
{
    ResetReadingState();
    gSpreadName = spread;
    gSpreadCardCount = count;
    gMinorOnly = minor;
    gMajorOnly = major;
    gAllowReversed = reversed;
    gAutoRequested = kTrue;
}

// The positions of an automatic reading, without the spare entry.
QList<qint32> dealtPositions()
{
    QList<qint32> v = gDealtCards.values();
    if (!v.isEmpty())
        v.removeLast();
    return v;
}

QList<int> shownBoxes()
{
    QList<int> shown;
    const frmVelquenAuto &b = form<frmVelquenAuto>();
    for (int i = 0; i < b.p.size(); ++i)
        if (!b.p[i]->isHidden())
            shown << i;
    return shown;
}

QString readingText()
{
    return form<MDIIstrelle>().reading->rtbDisp1->toPlainText();
}

// Which part of the deck and reversal rule each set of deck options deals.
struct Options {
    Flag minor, major, reversed;
};
const Options kWhole{kFalse, kFalse, kFalse}, kMinor{kTrue, kFalse, kFalse}, kMajor{kFalse, kTrue, kFalse},
    kWholeRev{kFalse, kFalse, kTrue}, kMinorRev{kTrue, kFalse, kTrue}, kMajorRev{kFalse, kTrue, kTrue};

void addOptionColumns()
{
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("reversed");
}

void addOptionsRow(const char *name, const Options &o, int first, int last)
{
    QTest::newRow(name) << int(o.minor) << int(o.major) << int(o.reversed) << first << last;
}

void addDeckParts()
{
    addOptionColumns();
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    addOptionsRow("whole deck upright", kWhole, 0, 77);
    addOptionsRow("Minor Arcana upright", kMinor, 22, 77);
    addOptionsRow("Major Arcana upright", kMajor, 0, 21);
    addOptionsRow("whole deck reversals", kWholeRev, 0, 77);
    addOptionsRow("Minor Arcana reversals", kMinorRev, 22, 77);
    addOptionsRow("Major Arcana reversals", kMajorRev, 0, 21);
}

struct DeckRow {
    Flag minor, major, reversed;
    int first, last;
};
// The current row of a table of addDeckParts().
DeckRow fetchDeckRow()
{
    QFETCH(int, minor);
    QFETCH(int, major);
    QFETCH(int, reversed);
    QFETCH(int, first);
    QFETCH(int, last);
    return {Flag(minor), Flag(major), Flag(reversed), first, last};
}

// The largest value below 1 the generator can give.
constexpr float kTop = 0.99999994f;

} // namespace

class TestBoard : public QObject
{
    Q_OBJECT

    static const FaceFolder &faces()
    {
        static const FaceFolder folder;
        return folder;
    }

private slots:
    void cleanup()
    {
        unloadAllFormsForTest();
        ClearReadingState();
    }

    // ---- the choice of the dealing variant --------------------------------------

    void variantChoice_data()
    {
        addOptionColumns();
        QTest::addColumn<bool>("autoRequested");
        QTest::addColumn<QList<qint32>>("dealt");   // empty: nothing dealt
        QTest::addColumn<bool>("reversals");
        QTest::addColumn<bool>("cleared");          // p(0)..p(9) emptied
        // Card draws 0.999, 0, 0.5 for a Three Cards reading; every reversal draw 0.9.
        QTest::newRow("auto, none") << 0 << 0 << 0 << true << QList<qint32>{77, 0, 39} << false << false;
        QTest::newRow("auto, Minor") << -1 << 0 << 0 << true << QList<qint32>{77, 22, 50} << false << false;
        QTest::newRow("auto, Major") << 0 << -1 << 0 << true << QList<qint32>{21, 0, 11} << false << false;
        QTest::newRow("auto, reversals") << 0 << 0 << -1 << true << QList<qint32>{77, 0, 39} << true << false;
        QTest::newRow("auto, Minor reversals") << -1 << 0 << -1 << true << QList<qint32>{77, 22, 50} << true << false;
        QTest::newRow("auto, Major reversals") << 0 << -1 << -1 << true << QList<qint32>{21, 0, 11} << true << false;
        QTest::newRow("auto, both Arcana") << -1 << -1 << 0 << true << QList<qint32>{} << false << false;
        QTest::newRow("auto, both Arcana reversals") << -1 << -1 << -1 << true << QList<qint32>{} << false << false;
        QTest::newRow("auto, flag stored as 1") << 1 << 0 << 0 << true << QList<qint32>{} << false << false;
        QTest::newRow("manual, none") << 0 << 0 << 0 << false << QList<qint32>{} << false << true;
        QTest::newRow("manual, Major reversals") << 0 << -1 << -1 << false << QList<qint32>{} << false << true;
        QTest::newRow("manual, both Arcana") << -1 << -1 << 0 << false << QList<qint32>{} << false << false;
    }
    void variantChoice()
    {
        QFETCH(int, minor);
        QFETCH(int, major);
        QFETCH(int, reversed);
        QFETCH(bool, autoRequested);
        QFETCH(QList<qint32>, dealt);
        QFETCH(bool, reversals);
        QFETCH(bool, cleared);
        FakePlatform fake(faces().path());
        setChoice(QStringLiteral("Three Cards"), 3, Flag(minor), Flag(major), Flag(reversed));
        gAutoRequested = toFlag(autoRequested);
        gManualRequested = toFlag(!autoRequested);
        fake.random->script({0.999f, 0.0f, 0.5f, 0.9f, 0.9f, 0.9f});

        frmVelquenAuto &board = form<frmVelquenAuto>();

        QCOMPARE(dealtPositions(), dealt);
        QCOMPARE(gReversedCards.values(), reversals ? dealt : QList<qint32>{});
        QCOMPARE(shownBoxes().size(), dealt.size());
        for (int i = 0; i < board.p.size(); ++i)
            QCOMPARE(board.p[i]->pixmap().isNull(), cleared && i <= 9);
        // The load always leaves the spread header in the emptied panel.
        QVERIFY(readingText().contains(QStringLiteral("Spread Type - ")));
    }

    // ---- the deal ------------------------------------------------------------------

    // Both ends of each part of the deck can be dealt, and a card already
    // dealt in the reading is drawn again, with events let run before every draw.
    void deckRange_data() { addDeckParts(); }
    void deckRange()
    {
        const DeckRow row = fetchDeckRow();
        const auto [minor, major, reversed, first, last] = row;
        QTemporaryDir empty;
        FakePlatform fake(empty.path());
        setChoice(QStringLiteral("Three Cards"), 3, minor, major, reversed);
        // 0, then 0 twice more (already dealt), then the top twice (the
        // second already dealt), then the middle.
        fake.random->script({0.0f, 0.0f, 0.0f, kTop, kTop, 0.5f, 0.1f, 0.1f, 0.1f});
        frmVelquenAuto::StartReading();
        const int middle = first + (last - first + 1) / 2;
        QCOMPARE(dealtPositions(), (QList<qint32>{first, last, middle}));
        QCOMPARE(fake.pauses->doEventsCalls, 6);
        QCOMPARE(fake.random->randomizeCalls, 1);
        QCOMPARE(gDealtCards.upperBound(), 3);
        QCOMPARE(gDealtCards.at(3), 0);
    }

    // Over many deals of the Romany spread, every card of the part turns up,
    // no reading holds a card twice, and none lies outside the part.
    void deckRangeOverManyDeals_data() { addDeckParts(); }
    void deckRangeOverManyDeals()
    {
        const DeckRow row = fetchDeckRow();
        const auto [minor, major, reversed, first, last] = row;
        QTemporaryDir empty;
        FakePlatform fake(empty.path());
        setChoice(QStringLiteral("The Romany/ Gypsy Spread"), 21, minor, major, reversed);
        frmVelquenAuto::StartReading();
        QSet<qint32> seen;
        for (int n = 0; n < 40; ++n) {
            form<MDIIstrelle>().reading->rtbDisp1->clear();
            qint32 count = 21;
            frmVelquenAuto &board = form<frmVelquenAuto>();
            if (minor == kTrue)
                reversed == kTrue ? board.DONE5(count) : board.DONE2(count);
            else if (major == kTrue)
                reversed == kTrue ? board.DONE6(count) : board.DONE3(count);
            else if (reversed == kTrue)
                board.DONE4(count);
            else {
                qint16 count16 = 21;
                board.DONE1(count16);
            }
            QCOMPARE(count, 21);
            const QList<qint32> cards = dealtPositions();
            QCOMPARE(cards.size(), 21);
            QCOMPARE(QSet<qint32>(cards.begin(), cards.end()).size(), 21);
            for (qint32 c : cards) {
                QVERIFY2(c >= first && c <= last, qPrintable(QString::number(c)));
                seen.insert(c);
            }
            QCOMPARE(gDealtCards.at(21), 0);
        }
        QCOMPARE(seen.size(), last - first + 1);
    }

    void reversalThreshold_data()
    {
        QTest::addColumn<float>("draw");
        QTest::addColumn<bool>("reversed");
        QTest::newRow("0") << 0.0f << false;
        QTest::newRow("just under a half") << 0.49999997f << false;
        QTest::newRow("a half") << 0.5f << false;
        QTest::newRow("just over a half") << 0.50000006f << true;
        QTest::newRow("top") << kTop << true;
    }
    void reversalThreshold()
    {
        QFETCH(float, draw);
        QFETCH(bool, reversed);
        FakePlatform fake(faces().path());
        setChoice(QStringLiteral("One Card"), 1, kFalse, kFalse, kTrue);
        fake.random->script({0.5f, draw});   // card 39
        frmVelquenAuto::StartReading();
        QCOMPARE(gReversedCards.isDimensioned(), reversed);
        if (reversed)
            QCOMPARE(gReversedCards.values(), QList<qint32>{39});
        const QLabel *box = form<frmVelquenAuto>().p[0];
        QCOMPARE(cardShown(box), 39);
        QCOMPARE(lieOf(box), reversed ? Lie::Reversed : Lie::Upright);
        QCOMPARE(readingText().contains(CardCatalogue::name(39) + QStringLiteral(" - Reversed")), reversed);
    }

    // The reversed cards are recorded by card number, in position order; the
    // upright variants leave the record as they find it.
    void reversedCardsRecord_data()
    {
        addOptionColumns();
        QTest::addColumn<QList<qint32>>("recorded");
        QTest::addColumn<bool>("dimensioned");
        // Cards 39, 7, 70, 0 (whole deck); reversal draws 0.9, 0.1, 0.9, 0.6.
        QTest::newRow("whole deck reversals") << 0 << 0 << -1 << QList<qint32>{39, 70, 0} << true;
        QTest::newRow("Major reversals") << 0 << -1 << -1 << QList<qint32>{11, 19, 0} << true;
        QTest::newRow("whole deck upright") << 0 << 0 << 0 << QList<qint32>{5} << true;
        QTest::newRow("Major upright") << 0 << -1 << 0 << QList<qint32>{5} << true;
    }
    void reversedCardsRecord()
    {
        QFETCH(int, minor);
        QFETCH(int, major);
        QFETCH(int, reversed);
        QFETCH(QList<qint32>, recorded);
        QFETCH(bool, dimensioned);
        FakePlatform fake(faces().path());
        setChoice(QStringLiteral("Seven Card Chakra Layout"), 7, Flag(minor), Flag(major), Flag(reversed));
        gReversedCards = CardArray::of({5});   // left by something earlier
        fake.random->script({0.5f, 0.1f, 0.9f, 0.0f, 0.2f, 0.3f, 0.4f,   // cards
                             0.9f, 0.1f, 0.9f, 0.6f, 0.2f, 0.3f, 0.4f}); // reversals
        frmVelquenAuto::StartReading();
        QCOMPARE(gReversedCards.isDimensioned(), dimensioned);
        QCOMPARE(gReversedCards.values(), recorded);
        QCOMPARE(gReversedCards.lowerBound(), 0);
        const frmVelquenAuto &board = form<frmVelquenAuto>();
        for (int i = 0; i < 7; ++i) {
            const bool down = reversed == kTrue && QList<int>{0, 2, 3}.contains(i);
            QCOMPARE(lieOf(board.p[i]), down ? Lie::Reversed : Lie::Upright);
            QCOMPARE(cardShown(board.p[i]), gDealtCards.at(i));
        }
    }

    void noCardReversed()
    {
        FakePlatform fake(faces().path());
        setChoice(QStringLiteral("Zodiac Spread"), 12, kFalse, kFalse, kTrue);
        for (int i = 0; i < 12; ++i)
            fake.random->scripted.enqueue((i + 0.5f) / 78);   // cards 0..11
        for (int i = 0; i < 12; ++i)
            fake.random->scripted.enqueue(i % 2 ? 0.5f : 0.0f);
        frmVelquenAuto::StartReading();
        QVERIFY(!gReversedCards.isDimensioned());
        QVERIFY(!readingText().contains(QStringLiteral(" - Reversed")));
    }

    // The crossing card of the Celtic Cross lies across and upright.  Over
    // the whole deck it takes a reversal draw that goes unused; over either
    // Arcana it takes none, so the next draw is the third card's.
    void crossingCard_data()
    {
        addOptionColumns();
        QTest::addColumn<int>("reversedPosition");   // -1: none
        QTest::addColumn<int>("drawsLeft");
        // Reversal draws 0.1, 0.9, then 0.1 seven times, then 0.9.
        for (const auto &[name, o, position, left] :
             {std::tuple{"whole deck upright", kWhole, -1, 10}, {"Minor Arcana upright", kMinor, -1, 10},
              {"Major Arcana upright", kMajor, -1, 10}, {"whole deck reversals", kWholeRev, 9, 0},
              {"Minor Arcana reversals", kMinorRev, 2, 1}, {"Major Arcana reversals", kMajorRev, 2, 1}})
            QTest::newRow(name) << int(o.minor) << int(o.major) << int(o.reversed) << position << left;
    }
    void crossingCard()
    {
        QFETCH(int, minor);
        QFETCH(int, major);
        QFETCH(int, reversed);
        QFETCH(int, reversedPosition);
        QFETCH(int, drawsLeft);
        FakePlatform fake(faces().path());
        setChoice(QStringLiteral("Celtic Cross"), 10, Flag(minor), Flag(major), Flag(reversed));
        fake.random->script({0.0f, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.45f});
        fake.random->script({0.1f, 0.9f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.9f});
        frmVelquenAuto::StartReading();
        QCOMPARE(fake.random->scripted.size(), drawsLeft);
        const frmVelquenAuto &board = form<frmVelquenAuto>();
        const QLabel *cross = board.p[1];
        QCOMPARE(lieOf(cross), Lie::Crossed);
        QCOMPARE(cardShown(cross), gDealtCards.at(1));
        QVERIFY(cross->width() > cross->height());
        QCOMPARE(cross->pos(), QPoint(twips::px(2300), twips::px(4200)));
        for (int i : {0, 2, 3, 4, 5, 6, 7, 8, 9})
            QCOMPARE(lieOf(board.p[i]), i == reversedPosition ? Lie::Reversed : Lie::Upright);
        QCOMPARE(gReversedCards.values(),
                 reversedPosition < 0 ? QList<qint32>{} : QList<qint32>{gDealtCards.at(reversedPosition)});
        QVERIFY(!readingText().contains(CardCatalogue::name(gDealtCards.at(1)) + QStringLiteral(" - Reversed")));
    }

    // Every spread lays its boxes out at its places and shows only its own.
    void spreadShape_data()
    {
        QTest::addColumn<int>("spread");
        for (int i = 0; i < SpreadCatalogue::kCount; ++i)
            QTest::newRow(qPrintable(SpreadCatalogue::byIndex(i)->listName)) << i;
    }
    void spreadShape()
    {
        QFETCH(int, spread);
        QTemporaryDir empty;
        FakePlatform fake(empty.path());
        const int count = BoardLayoutTable::positionCount(spread);
        setChoice(SpreadCatalogue::byIndex(spread)->listName, count, kFalse, kFalse, kTrue);
        frmVelquenAuto::StartReading();
        const frmVelquenAuto &board = form<frmVelquenAuto>();
        QList<int> expected;
        for (int i = 0; i < count; ++i) {
            expected << i;
            const BoardPosition at = *BoardPositionOf(spread, i);
            QCOMPARE(board.p[i]->pos(), QPoint(twips::px(at.left), twips::px(at.top)));
            QVERIFY(!board.lbl[i]->isHidden());
            QVERIFY(board.lbl[i]->isEnabled());
            QCOMPARE(board.lbl[i]->parentWidget(), board.p[i]);
        }
        QCOMPARE(shownBoxes(), expected);
        QCOMPARE(gDealtCards.upperBound(), count);
        QCOMPARE(gDealtCards.at(count), 0);
        QVERIFY(readingText().contains(QStringLiteral("Spread Type - ") + SpreadCatalogue::byIndex(spread)->title));
    }

    // Counts and names that no spread answers deal nothing, show nothing, and
    // still write the reading text of the zero-filled cards.
    void spreadNotRecognised_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("dealt");
        QTest::newRow("5, unknown name") << 5 << "Five Cards" << false;
        QTest::newRow("10, letter case") << 10 << "celtic cross" << false;
        QTest::newRow("10, trailing blank") << 10 << "Celtic Cross " << false;
        QTest::newRow("9, another spread's name") << 9 << "Tree of Life" << false;
        QTest::newRow("12, no name") << 12 << "" << false;
        QTest::newRow("21, letter case") << 21 << "The Romany/ gypsy Spread" << false;
        QTest::newRow("4, no spread") << 4 << "Three Cards" << false;
        QTest::newRow("0") << 0 << "One Card" << false;
        QTest::newRow("7, any name") << 7 << "Tree of Life" << true;
        QTest::newRow("2, any name") << 2 << "whatever" << true;
        QTest::newRow("8, no name") << 8 << "" << true;
    }
    void spreadNotRecognised()
    {
        QFETCH(int, count);
        QFETCH(QString, name);
        QFETCH(bool, dealt);
        QTemporaryDir empty;
        FakePlatform fake(empty.path());
        setChoice(name, count, kFalse, kFalse, kTrue);
        fake.random->script({0.5f});
        frmVelquenAuto::StartReading();
        QCOMPARE(gDealtCards.upperBound(), count);
        QCOMPARE(shownBoxes().size(), dealt ? count : 0);
        QCOMPARE(dealtPositions().contains(39), dealt);
        if (!dealt) {
            QCOMPARE(dealtPositions(), QList<qint32>(count, 0));
            QCOMPARE(fake.random->randomizeCalls, 0);
            QCOMPARE(fake.pauses->doEventsCalls, 0);
        }
        QCOMPARE(form<MDIIstrelle>().reading->rtbDisp1->textCursor().position(), 0);
    }

    // The reading text after a deal: the header, then every position with
    // its card in order, reversed ones so named, the caret at the start.
    void readingTextAfterDeal()
    {
        FakePlatform fake(faces().path());
        setChoice(QStringLiteral("Three Cards"), 3, kTrue, kFalse, kTrue);
        fake.random->script({0.1f, 0.5f, 0.9f, 0.1f, 0.9f, 0.1f});   // cards 27, 50, 72; the second reversed
        frmVelquenAuto::StartReading();
        QCOMPARE(dealtPositions(), (QList<qint32>{27, 50, 72}));
        const QString text = readingText();
        const int header = text.indexOf(QStringLiteral("Spread Type - "));
        const int first = text.indexOf(CardCatalogue::name(27));
        const int second = text.indexOf(CardCatalogue::name(50) + QStringLiteral(" - Reversed"));
        const int third = text.indexOf(CardCatalogue::name(72));
        QVERIFY(header >= 0);
        QVERIFY(header < first && first < second && second < third);
        QCOMPARE(text.count(QStringLiteral(" - Reversed")), 1);
        QVERIFY(text.contains(CardCatalogue::entry(50)->reversed));
        QVERIFY(text.contains(CardCatalogue::entry(27)->upright));
        QCOMPARE(form<MDIIstrelle>().reading->rtbDisp1->textCursor().position(), 0);
    }

    // ---- faults mended ------------------------------------------------------------

    // A reading started on a board that is already loaded is dealt too, and
    // leaves no box of the earlier reading behind.
    void everyStartDeals()
    {
        FakePlatform fake(faces().path());
        setChoice(QStringLiteral("The Romany/ Gypsy Spread"), 21, kFalse, kTrue, kFalse);
        frmVelquenAuto::StartReading();
        QCOMPARE(shownBoxes().size(), 21);

        setChoice(QStringLiteral("Three Cards"), 3, kFalse, kFalse, kFalse);
        fake.random->script({0.1f, 0.2f, 0.3f});
        frmVelquenAuto::StartReading();
        QCOMPARE(dealtPositions(), (QList<qint32>{7, 15, 23}));
        QCOMPARE(shownBoxes(), (QList<int>{0, 1, 2}));
        const QString text = readingText();
        QCOMPARE(text.count(QStringLiteral("Spread Type - ")), 1);
        QVERIFY(text.contains(CardCatalogue::name(15)));
        QVERIFY(!form<frmVelquenAuto>().isHidden());
    }

    // A face that cannot be read shows the card's back, never the face of
    // another card (on the reversed path, not the face staged before).
    void missingFaceShowsBack_data()
    {
        QTest::addColumn<float>("secondReversal");
        QTest::addColumn<int>("lie");
        QTest::newRow("upright") << 0.1f << int(Lie::Upright);
        QTest::newRow("reversed") << 0.9f << int(Lie::Reversed);
    }
    void missingFaceShowsBack()
    {
        QFETCH(float, secondReversal);
        QFETCH(int, lie);
        const FaceFolder faces;   // its own: one face goes missing
        FakePlatform fake(faces.path());
        QFile::remove(faces.file(QStringLiteral("r"), 50));
        setChoice(QStringLiteral("Two Cards"), 2, kFalse, kFalse, kTrue);
        fake.random->script({0.1f, 50.5f / 78, 0.9f, secondReversal});   // cards 7 reversed, then 50
        frmVelquenAuto::StartReading();
        const frmVelquenAuto &board = form<frmVelquenAuto>();
        QCOMPARE(cardShown(board.p[0]), 7);
        QCOMPARE(cardShown(board.p[1]), -1);
        QImage back = frmVelquenAuto::cardBack().toImage();
        if (Lie(lie) == Lie::Reversed)
            back = back.mirrored(true, true);
        QCOMPARE(board.p[1]->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 back.convertToFormat(QImage::Format_RGB32));
        QVERIFY(!board.p[1]->isHidden());
        QCOMPARE(dealtPositions(), (QList<qint32>{7, 50}));
        QVERIFY(readingText().contains(CardCatalogue::name(50)));
    }

    // Window events run inside the deal: a second start of a reading, a
    // direct deal, and closing the board or the main window are refused
    // until the deal ends; Save waits too.
    void nothingInterruptsADeal()
    {
        FakePlatform fake(faces().path());
        setChoice(QStringLiteral("Three Cards"), 3, kFalse, kFalse, kFalse);
        fake.random->script({0.1f, 0.2f, 0.3f});
        bool saveOffed = false, tried = false;
        fake.pauses->onDoEvents = [&] {
            if (tried)
                return;
            tried = true;
            MDIIstrelle &m = form<MDIIstrelle>();
            saveOffed = !m.reading->cmdSave->isEnabled() && !m.reading->cmdPrint->isEnabled();
            frmVelquenAuto &board = form<frmVelquenAuto>();
            frmVelquenAuto::StartReading();
            qint32 one = 1;
            board.DONE4(one);   // would have re-sized the cards and dealt one
            QVERIFY(!board.Unload());
            QVERIFY(!m.Unload());
            board.mnuExit->trigger();
            // A saved reading opened now is not replayed, and its request
            // does not stay behind for a later reading.
            gSavedSpreadName = QStringLiteral("One Card");
            gSavedCards = CardArray::of({60, 0});
            gReplaySaved = kTrue;
            qint16 saved = 1;
            board.DONE1(saved);
        };
        MDIIstrelle &m = form<MDIIstrelle>();
        frmVelquenAuto::StartReading();
        QVERIFY(tried);
        QVERIFY(saveOffed);
        QVERIFY(isLoaded<frmVelquenAuto>());
        QVERIFY(isLoaded<MDIIstrelle>());
        QCOMPARE(dealtPositions(), (QList<qint32>{7, 15, 23}));
        QCOMPARE(shownBoxes(), (QList<int>{0, 1, 2}));
        QVERIFY(m.reading->cmdSave->isEnabled());
        QVERIFY(m.reading->cmdPrint->isEnabled());
        QCOMPARE(readingText().count(QStringLiteral("Spread Type - ")), 1);
        QCOMPARE(gReplaySaved, kFalse);
        QVERIFY(!readingText().contains(CardCatalogue::name(60)));
    }

    // A click on "AutoCast" or "Manual" that waited in the queue through the
    // pause is handled inside the deal: it starts nothing and changes nothing
    // of the reading being dealt.
    void setUpButtonsDuringADeal_data()
    {
        QTest::addColumn<bool>("manual");
        QTest::newRow("AutoCast") << false;
        QTest::newRow("Manual") << true;
    }
    void setUpButtonsDuringADeal()
    {
        QFETCH(bool, manual);
        FakePlatform fake(faces().path());
        reachQuerentForm().cmdNext->click();
        frmVelquenTarot &setUp = form<frmVelquenTarot>();
        setUp.lstOption->setCurrentRow(3);   // Three Cards
        setUp.chkRev->setChecked(false);     // the set-up form pauses before this deal
        fake.random->script({0.1f, 0.2f, 0.3f});
        bool clicked = false;
        fake.pauses->onDoEvents = [&] {
            if (clicked)
                return;
            clicked = true;
            setUp.lstOption->setCurrentRow(1);   // One Card
            (manual ? setUp.cmdManual : setUp.cmdAuto)->click();
        };
        setUp.cmdAuto->click();
        QVERIFY(clicked);
        QCOMPARE(fake.pauses->paused, QList<int>{3000});
        QVERIFY(!isLoaded<frmVelquenTarotManual>());
        QCOMPARE(gManualMode, kFalse);
        QCOMPARE(gSpreadName, QStringLiteral("Three Cards"));
        QCOMPARE(dealtPositions(), (QList<qint32>{7, 15, 23}));
        const QString text = readingText();
        QVERIFY(text.contains(QStringLiteral("Card 3 - Future")));
        QVERIFY(text.contains(CardCatalogue::name(23)));
        QVERIFY(!isLoaded<frmVelquenTarot>());
    }

    // ---- the replay of a saved reading ----------------------------------------------

    // Deal, save, open and replay: the same cards, faces, reversals and text;
    // and Save after the replay writes the same file again.
    void replayGivesBackTheReading_data()
    {
        addOptionColumns();
        QTest::addColumn<QString>("spread");
        QTest::addColumn<QString>("deck");
        QTest::newRow("Celtic Cross, reversals") << 0 << 0 << -1 << "Celtic Cross" << "r";
        QTest::newRow("Romany, Major reversals, deck m")
            << 0 << -1 << -1 << "The Romany/ Gypsy Spread" << "m";
        QTest::newRow("Three Cards, upright") << 0 << 0 << 0 << "Three Cards" << "r";
        QTest::newRow("Tree of Life, Minor reversals") << -1 << 0 << -1 << "Tree of Life" << "m";
    }
    void replayGivesBackTheReading()
    {
        QFETCH(int, minor);
        QFETCH(int, major);
        QFETCH(int, reversed);
        QFETCH(QString, spread);
        QFETCH(QString, deck);
        FakePlatform fake(faces().path());
        const int count = SpreadCatalogue::byName(spread)->cardCount;
        setChoice(spread, count, Flag(minor), Flag(major), Flag(reversed));
        gDeckLetter = deck;
        fake.random->seed(20260612);
        frmVelquenAuto::StartReading();
        const CardArray dealt = gDealtCards;
        const CardArray reversedCards = gReversedCards;
        const QString text = readingText();
        QList<Lie> lies;
        for (int i = 0; i < count; ++i)
            lies << lieOf(form<frmVelquenAuto>().p[i]);

        const QString first = fake.temp.filePath(QStringLiteral("first.orv"));
        fake.fileDialogs->saveAnswers << first;
        form<MDIIstrelle>().reading->cmdSave->click();
        QVERIFY(QFile::exists(first));

        // A new run: the main window and the board are gone, the deck differs.
        unloadAllFormsForTest();
        ClearReadingState();
        gDeckLetter = QStringLiteral("r") == deck ? QStringLiteral("m") : QStringLiteral("r");
        fake.fileDialogs->openAnswers << first;
        std::optional<qint16> saved = OpenReading(nullptr);
        QVERIFY(saved);
        const int drawsBefore = fake.random->draws;
        form<frmVelquenAuto>().DONE1(*saved);

        QCOMPARE(gReplaySaved, kFalse);
        QCOMPARE(gDealtCards, dealt);
        QCOMPARE(gReversedCards.values(), reversedCards.values());
        QCOMPARE(gSpreadName, spread);
        QCOMPARE(readingText(), text);
        QCOMPARE(fake.random->draws, drawsBefore);
        const frmVelquenAuto &board = form<frmVelquenAuto>();
        QVERIFY(!board.isHidden());
        for (int i = 0; i < count; ++i) {
            QCOMPARE(cardShown(board.p[i], deck), dealt.at(i));
            QCOMPARE(lieOf(board.p[i]), lies.at(i));
        }
        QCOMPARE(shownBoxes().size(), count);

        const QString second = fake.temp.filePath(QStringLiteral("second.orv"));
        fake.fileDialogs->saveAnswers << second;
        form<MDIIstrelle>().reading->cmdSave->click();
        QFile a(first), b(second);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), a.readAll());
    }

    // A saved reading listing the crossing card as reversed shows it crossed
    // and reversed, as the text says; another reversed card lies upside down.
    void replayedCrossingCardReversed()
    {
        FakePlatform fake(faces().path());
        readingfile::takeIntoReadingState(
            {QStringLiteral("Celtic Cross"), QStringLiteral("r"), {12, 40, 5, 77, 0, 21, 22, 60, 3, 9}, {40, 0}});
        qint16 no = 10;
        form<frmVelquenAuto>().DONE1(no);
        const frmVelquenAuto &board = form<frmVelquenAuto>();
        QCOMPARE(lieOf(board.p[1]), Lie::CrossedReversed);
        QCOMPARE(cardShown(board.p[1]), 40);
        QCOMPARE(lieOf(board.p[4]), Lie::Reversed);
        QCOMPARE(cardShown(board.p[4]), 0);
        QCOMPARE(lieOf(board.p[0]), Lie::Upright);
        QVERIFY(readingText().contains(CardCatalogue::name(40) + QStringLiteral(" - Reversed")));
        QVERIFY(readingText().contains(CardCatalogue::name(0) + QStringLiteral(" - Reversed")));
        // The caret stays after the text, as a replay leaves it.
        QCOMPARE(form<MDIIstrelle>().reading->rtbDisp1->textCursor().position(), readingText().size());
    }

    // Whatever the replay finds, its flag does not outlive it, and the next
    // start of a reading deals.
    void replayFlagNeverStays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("minor");
        QTest::newRow("replayed") << "Three Cards" << 3 << 0;
        QTest::newRow("no spread matches") << "Five Cards" << 5 << 0;
        QTest::newRow("deck option left set") << "Three Cards" << 3 << -1;
    }
    void replayFlagNeverStays()
    {
        QFETCH(QString, name);
        QFETCH(int, count);
        QFETCH(int, minor);
        FakePlatform fake(faces().path());
        gSavedSpreadName = name;
        gSavedCards = CardArray::of(QList<qint32>(count, 0) + QList<qint32>{0});
        for (int i = 0; i < count; ++i)
            gSavedCards.set(i, 60 + i);
        gReplaySaved = kTrue;
        gMinorOnly = Flag(minor);
        qint16 no = qint16(count);
        form<frmVelquenAuto>().DONE1(no);
        QCOMPARE(gReplaySaved, kFalse);

        setChoice(QStringLiteral("Two Cards"), 2, kFalse, kFalse, kFalse);
        fake.random->script({0.0f, kTop});
        frmVelquenAuto::StartReading();
        QCOMPARE(dealtPositions(), (QList<qint32>{0, 77}));
    }

    // ---- the board's window --------------------------------------------------------

    void boardInMainWindow()
    {
        QTemporaryDir empty;
        FakePlatform fake(empty.path());
        setChoice(QStringLiteral("Seven Card Chakra Layout"), 7, kFalse, kFalse, kFalse);
        frmVelquenAuto::StartReading();
        MDIIstrelle &m = form<MDIIstrelle>();
        m.resize(1000, 700);
        QCoreApplication::processEvents();
        frmVelquenAuto &board = form<frmVelquenAuto>();
        auto *sub = qobject_cast<QMdiSubWindow *>(board.parentWidget());
        QVERIFY(sub);
        QCOMPARE(sub->pos(), QPoint(0, 0));
        QVERIFY(sub->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(board.client()->width(), twips::px(16110));
        QCOMPARE(board.windowTitle(), QStringLiteral("Zeph Velquen"));

        // While the board is active the main menu bar carries its menus, and
        // the main window's own come back when it is not.
        auto visibleMenus = [&m] {
            QStringList visible;
            for (QAction *a : m.menuBar()->actions())
                if (a->isVisible())
                    visible << a->text();
            return visible;
        };
        QCOMPARE(visibleMenus(), (QStringList{"File", "&Help"}));
        m.mdiArea->setActiveSubWindow(nullptr);
        QCOMPARE(visibleMenus(), (QStringList{"&File", "&Help"}));
        m.mdiArea->setActiveSubWindow(sub);
        QCOMPARE(visibleMenus(), (QStringList{"File", "&Help"}));
        QVERIFY(!board.mnuStart->isEnabled());

        board.mnuExit->trigger();
        QVERIFY(!isLoaded<frmVelquenAuto>());
        QVERIFY(!isLoaded<MDIIstrelle>());
    }

    // The board scrolls itself, down to a margin below the spread's lowest
    // card and no further, with its scroll bar at its right edge (the
    // layout's width) rather than beside the reading panel; the middle area
    // around it never scrolls.  On a 1920 x 1200 window the four spreads
    // whose lowest card lies deeper than about 1080 pixels scroll: the
    // Chakra and the Tree of Life (near 1800), the Relationship (about 1330)
    // and the Four Seasons (about 1270).
    void boardScrollsToItsSpread_data()
    {
        QTest::addColumn<int>("spread");
        QTest::addColumn<bool>("scrolls");
        const QList<int> tall{6, 7, 8, 11};
        for (int i = 0; i < SpreadCatalogue::kCount; ++i)
            QTest::newRow(qPrintable(SpreadCatalogue::byIndex(i)->listName)) << i << tall.contains(i);
    }
    void boardScrollsToItsSpread()
    {
        QFETCH(int, spread);
        QFETCH(bool, scrolls);
        QTemporaryDir empty;
        FakePlatform fake(empty.path());
        // A tall reading first, so the board has to shrink to this one.
        setChoice(QStringLiteral("Seven Card Chakra Layout"), 7, kFalse, kFalse, kTrue);
        frmVelquenAuto::StartReading();
        setChoice(SpreadCatalogue::byIndex(spread)->listName, BoardLayoutTable::positionCount(spread), kFalse,
                  kFalse, kTrue);
        frmVelquenAuto::StartReading();
        MDIIstrelle &m = form<MDIIstrelle>();
        // The window of the issue: the test screen is smaller than 1920 x 1200.
        m.showNormal();
        m.resize(1920, 1200);
        QCoreApplication::processEvents();

        frmVelquenAuto &board = form<frmVelquenAuto>();
        const QLabel *lowest = nullptr;
        for (int i : shownBoxes())
            if (!lowest || board.p[i]->geometry().bottom() > lowest->geometry().bottom())
                lowest = board.p[i];
        QVERIFY(lowest);
        const int foot = lowest->geometry().bottom() + 1;
        auto *area = board.findChild<QScrollArea *>();
        QVERIFY(area);
        QScrollBar *bar = area->verticalScrollBar();
        QCOMPARE(m.mdiArea->verticalScrollBar()->maximum(), 0);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(bar->isVisible(), scrolls);
        if (!scrolls) {
            QCOMPARE(bar->maximum(), 0);
            QVERIFY(foot <= area->viewport()->height());
            return;
        }
        // The range reaches the lowest card and at most 32 pixels below it.
        const int reach = bar->maximum() + bar->pageStep();
        QVERIFY2(reach >= foot && reach <= foot + 32, qPrintable(QStringLiteral("%1 %2").arg(reach).arg(foot)));
        bar->setValue(bar->maximum());
        QVERIFY(lowest->mapTo(area->viewport(), QPoint(0, lowest->height())).y() <= area->viewport()->height());
        // The bar stands at the board's right edge and down the middle area's height.
        QWidget *middle = m.mdiArea->viewport();
        const QRect barAt(bar->mapTo(middle, QPoint(0, 0)), bar->size());
        QVERIFY2(qAbs(barAt.left() - twips::px(16110)) <= 3, qPrintable(QString::number(barAt.left())));
        QCOMPARE(barAt.top(), 0);
        QCOMPARE(barAt.bottom(), middle->height() - 1);
    }

    // A reading laid on a board the user has scrolled down shows the board
    // from its top, a replay of a saved reading as a deal.
    void newReadingShowsTheBoardFromItsTop_data()
    {
        QTest::addColumn<bool>("replay");
        QTest::newRow("deal") << false;
        QTest::newRow("replay") << true;
    }
    void newReadingShowsTheBoardFromItsTop()
    {
        QFETCH(bool, replay);
        QTemporaryDir empty;
        FakePlatform fake(empty.path());
        setChoice(QStringLiteral("Seven Card Chakra Layout"), 7, kFalse, kFalse, kTrue);
        frmVelquenAuto::StartReading();
        MDIIstrelle &m = form<MDIIstrelle>();
        m.showNormal();
        m.resize(1920, 1200);
        QCoreApplication::processEvents();
        QScrollBar *bar = form<frmVelquenAuto>().findChild<QScrollArea *>()->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());

        // The Tree of Life is tall too: the board still scrolls.
        if (replay) {
            readingfile::takeIntoReadingState(
                {QStringLiteral("Tree of Life"), QStringLiteral("r"), {12, 40, 5, 77, 0, 21, 22, 60, 3, 9}, {}});
            qint16 no = 10;
            form<frmVelquenAuto>().DONE1(no);
            QVERIFY(readingText().contains(CardCatalogue::name(77)));
        } else {
            setChoice(QStringLiteral("Tree of Life"), 10, kFalse, kFalse, kTrue);
            frmVelquenAuto::StartReading();
        }
        QCoreApplication::processEvents();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), 0);
    }

    void labelsAndClearPicBox()
    {
        QTemporaryDir empty;
        FakePlatform fake(empty.path());
        frmVelquenAuto &board = form<frmVelquenAuto>();
        for (int i = 0; i < 21; ++i) {
            QCOMPARE(board.lbl[i]->text(), QString::number(i + 1));
            QCOMPARE(board.lbl[i]->x(), i == 6 ? twips::px(120) : 0);
            QVERIFY(board.p[i]->isHidden() && !board.p[i]->pixmap().isNull());
        }
        board.Clear_PicBox();
        for (int i = 0; i < 21; ++i)
            QCOMPARE(board.p[i]->pixmap().isNull(), i <= 9);
    }

};

QTEST_MAIN(TestBoard)
#include "tst_board.moc"
