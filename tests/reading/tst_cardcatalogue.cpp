/*
 * Checks the card catalogue as a Qt Test suite: names and major status for every card index,
 * rejection of indices outside the deck, exact wording of chosen meanings, shape rules shared by
 * all meaning texts, and the path built for a card face image. Expected names come from two
 * hand-written tables that together cover every index from zero to kCount minus one. Each test
 * reaches the catalogue only through its static functions. Each data function feeds rows to its
 * matching test by column name. entryOf stops the whole run if a card inside the deck has no
 * entry.
 */
#include "reading/CardCatalogue.h"

#include <QRegularExpression>
#include <QTest>

#include <climits>

namespace {

// The index in this list is the card number, so Death is card 0, The Fool is card 6 and Wheel
// Fortune is card 21; the catalogue must match this list order.
const QStringList kMajorNames = {
    "Death", "The Hermit", "Judgement", "Justice", "Strength", "Temperance",
    "The Fool", "The Chariot", "The Devil", "The Emperor", "The Empress",
    "The Hanged Man", "The Hierophant", "The High Priestess", "The Lovers",
    "The Magician", "The Moon", "The Star", "The Sun", "The Tower", "The World",
    "Wheel Fortune",
};

// Cards 22..77 written out one by one.
const QStringList kMinorNames = {
    "Two of Cups", "Two of Swords", "Two of Wands",
    "Three of Cups", "Three of Pentacles", "Three of Swords", "Three of Wands",
    "Four of Cups", "Four of Pentacles", "Four of Swords", "Four of Wands",
    "Five of Cups", "Five of Pentacles", "Five of Swords", "Five of Wands",
    "Six of Cups", "Six of Pentacles", "Six of Swords", "Six of Wands",
    "Seven of Cups", "Seven of Pentacles", "Seven of Swords", "Seven of Wands",
    "Eight of Cups", "Eight of Pentacles", "Eight of Swords", "Eight of Wands",
    "Nine of Cups", "Nine of Pentacles", "Nine of Swords", "Nine of Wands",
    "Ten of Cups", "Ten of Pentacles", "Ten of Swords", "Ten of Wands",
    "Ace of Cups", "Ace of Pentacles", "Ace of Swords", "Ace of Wands",
    "King of Cups", "King of Pentacles", "King of Swords", "King of Wands",
    "Knight of Cups", "Knight of Pentacles", "Knight of Swords", "Knight of Wands",
    "Page of Cups", "Page of Pentacles", "Page of Swords", "Page of Wands",
    "Queen of Cups", "Queen of Pentacles", "Queen of Swords", "Queen of Wands",
    "Two of Pentacles",
};

// A meaning's sentences: split after a full stop, exclamation or question mark
// followed by one or more blanks.
QStringList sentencesOf(const QString &text)
{
    // The lookbehind keeps each mark with its sentence and removes only the run of spaces after
    // it, so "One.  Two?" gives "One." and "Two?"; tabs and line breaks do not split. Static so
    // the pattern is built once for all calls.
    static const QRegularExpression end(QStringLiteral("(?<=[.!?]) +"));
    // An empty text yields an empty list rather than one empty sentence, which the sentence-count
    // rule later reports.
    return text.split(end, Qt::SkipEmptyParts);
}

// Unwraps the catalogue's optional entry; qFatal aborts the whole run instead of failing one
// check, and callers pass only numbers inside the deck.
CardEntry entryOf(int card)
{
    const auto e = CardCatalogue::entry(card);
    if (!e)
        qFatal("card %d has no entry", card);
    return *e;
}

} // namespace

class TestCardCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void names_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("name");
        const QStringList all = kMajorNames + kMinorNames;
        // Guards the tables themselves: 22 major plus 56 minor names must equal kCount, or every
        // row below would pair cards with wrong names.
        QCOMPARE(all.size(), CardCatalogue::kCount);
        // Row tags combine number and name, e.g. "6 The Fool", so a failure points straight at the
        // card.
        for (int card = 0; card < all.size(); ++card)
            QTest::addRow("%d %s", card, qPrintable(all[card])) << card << all[card];
    }
    void names()
    {
        QFETCH(int, card);
        QFETCH(QString, name);
        QCOMPARE(CardCatalogue::name(card), name);
        const CardEntry e = entryOf(card);
        QCOMPARE(e.name, name);
        // The reversed heading is derived from the name, e.g. "The Fool - Reversed".
        QCOMPARE(e.reversedHeading, name + " - Reversed");
        // Majors are exactly cards 0 to 21, matching the length of kMajorNames.
        QCOMPARE(CardCatalogue::isMajor(card), card <= 21);
    }

    // Cards 25..76 run through the ranks, each rank through the four suits.
    void minorArcanaFollowRankAndSuit()
    {
        const QStringList ranks = {"Three", "Four", "Five", "Six", "Seven", "Eight", "Nine",
                                   "Ten", "Ace", "King", "Knight", "Page", "Queen"};
        const QStringList suits = {"Cups", "Pentacles", "Swords", "Wands"};
        for (int k = 0; k < ranks.size(); ++k) {
            for (int s = 0; s < suits.size(); ++s) {
                // Rank k and suit s map to 25 + 4k + s: Three of Cups is 25, and Queen of Wands is
                // 25 + 48 + 3 = 76. Cards 22 to 24 and 77 hold the twos and fall outside this
                // pattern.
                const int card = 25 + 4 * k + s;
                const QString expected = ranks[k] + " of " + suits[s];
                // Checks the local table too, so names() and this test agree on one list.
                QCOMPARE(kMinorNames[card - 22], expected);
                QCOMPARE(CardCatalogue::name(card), expected);
            }
        }
    }

    void noCardOutsideTheDeck_data()
    {
        QTest::addColumn<int>("card");
        // Covers both numbers next to the deck and the extremes of int.
        QTest::newRow("-1") << -1;
        QTest::newRow("78") << 78;
        QTest::newRow("100") << 100;
        QTest::newRow("INT_MIN") << INT_MIN;
        QTest::newRow("INT_MAX") << INT_MAX;
    }
    void noCardOutsideTheDeck()
    {
        QFETCH(int, card);
        // For every one of these numbers, all three lookups must give their empty answer.
        QVERIFY(!CardCatalogue::entry(card).has_value());
        QVERIFY(CardCatalogue::name(card).isEmpty());
        QVERIFY(!CardCatalogue::isMajor(card));
    }

    void sharedReversedMeanings_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        // Card 11 is The Hanged Man and card 20 is The World; cards 26 and 27 are Three of
        // Pentacles and Three of Swords.
        QTest::newRow("Hanged Man and World") << 11 << 20;
        QTest::newRow("Three of Pentacles and Three of Swords") << 26 << 27;
    }
    void sharedReversedMeanings()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        const CardEntry a = entryOf(first);
        const CardEntry b = entryOf(second);
        // Checked for emptiness first, so two missing texts cannot pass as equal.
        QVERIFY(!a.reversed.isEmpty());
        QCOMPARE(b.reversed, a.reversed);
        // Only the reversed text is shared; the upright text and the heading stay distinct for
        // each card.
        QVERIFY(a.upright != b.upright);
        QVERIFY(a.reversedHeading != b.reversedHeading);
    }

    void quotedMeanings_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<QString>("text");
        QTest::newRow("0 upright") << 0 << false << QString(
            "This is the beginning of a new life. You have to start from scratch. You won't get "
            "anything easily. Do not give up hope nor wallow in self pity. Give up old habits that "
            "you don't like and start a new life. There may be a lot of changes in your life.");
        QTest::newRow("0 reversed") << 0 << true << QString(
            "The changes in your life may not be pleasant. You may not be ready to face them. This "
            "may leave you exhausted mentally as well as physically. This may be a period of "
            "stagnation. You may be lethargic and make excuses for your actions.");
        QTest::newRow("6 reversed") << 6 << true << QString(
            "You may be making a bad or rash decision. Your impulsiveness will be the cause of your "
            "downfall. Not a good time to start a new venture. You need to exercise patience and "
            "discretion.");
        // One string serves both rows, so the rows also state that the shared text matches word
        // for word.
        const QString hangedWorld(
            "You may feel dissatisfied with life. A feeling of disappointment depresses you. There "
            "is a lack of achievement that troubles you. Things may be delayed just when they are "
            "about to be completed. Try to overcome frustration and lead a normal life.");
        QTest::newRow("11 reversed") << 11 << true << hangedWorld;
        QTest::newRow("20 reversed") << 20 << true << hangedWorld;
        QTest::newRow("21 upright") << 21 << false << QString(
            "You may have some special gains. Your destiny may be changing and you may face "
            "advancement in life. You will have good luck and easy progress. Old problems will end "
            "and new beginnings will happen.");
        QTest::newRow("21 reversed") << 21 << true << QString(
            "Your time may not be so good now. You may face a bout of failures and bad luck. "
            "Unexpected events may be responsible for your bad fate. There will be lots of "
            "difficulties and unwanted delays.");
        const QString threes(
            "Skillful work is neglected at the cost of cutting costs. Quality of work may be low. "
            "Ambitions may be common place. You may not be sure of the path you have chosen. You "
            "may be suffering from low confidence and enthusiasm. The results are disappointing.");
        QTest::newRow("26 reversed") << 26 << true << threes;
        QTest::newRow("27 reversed") << 27 << true << threes;
        // Card 77 is Two of Pentacles, the last entry in kMinorNames.
        QTest::newRow("77 upright") << 77 << false << QString(
            "There is a need for maintaining a good budget and taking care of finances. You may be "
            "good at handling multiple tasks. This is the beginning of a new venture where a lot of "
            "effort is required. You need to be flexible and highly energetic. This is a symbol of "
            "fun and good times.");
        QTest::newRow("77 reversed") << 77 << true << QString(
            "You may not be able to handle multiple matters. You may spend beyond your means as "
            "there is no proper planning. You need to recognize the signs indicating trouble. You "
            "may reckless and rash. Projects may not be completed.");
    }
    void quotedMeanings()
    {
        QFETCH(int, card);
        QFETCH(bool, reversed);
        QFETCH(QString, text);
        const CardEntry e = entryOf(card);
        QCOMPARE(reversed ? e.reversed : e.upright, text);
    }

    void foolUprightOpensTheJourney()
    {
        // Card 6 is The Fool; only its opening sentence is pinned.
        const QString upright = entryOf(6).upright;
        QVERIFY2(upright.startsWith("This signifies the beginning of a new journey. "),
                 qPrintable(upright));
    }

    // Every card reads as one short paragraph to the querent, each its own.
    void everyMeaningIsOneParagraphOfItsOwn()
    {
        // Sanity checks of the splitter: Death upright has six sentences, and a double space still
        // splits into four.
        QCOMPARE(sentencesOf(entryOf(0).upright).size(), 6);
        QCOMPARE(sentencesOf("One.  Two? Three! Four.").size(), 4);

        QStringList problems;
        QHash<QString, QStringList> owners;  // text -> "11 reversed", ...
        int sentences = 0;
        int toQuerent = 0;
        for (int card = 0; card < CardCatalogue::kCount; ++card) {
            const CardEntry e = entryOf(card);
            for (bool reversed : {false, true}) {
                const QString text = reversed ? e.reversed : e.upright;
                const QString where = QString::number(card) + (reversed ? " reversed" : " upright");
                // owners maps each text to the cards that use it; with two shared reversed texts,
                // 156 texts collapse to 154 keys.
                owners[text] << where;
                const QStringList parts = sentencesOf(text);
                // Length, sentence count, final full stop and printable ASCII from space to tilde
                // are checked for each text. Problems are gathered rather than failing at once, so
                // one run lists them all.
                if (text.size() < 122 || text.size() > 344)
                    problems << where + QString(": %1 characters").arg(text.size());
                if (parts.size() < 3 || parts.size() > 8)
                    problems << where + QString(": %1 sentences").arg(parts.size());
                if (!text.endsWith('.'))
                    problems << where + ": does not end with a full stop";
                for (QChar c : text) {
                    if (c.unicode() < 0x20 || c.unicode() > 0x7e) {
                        problems << where + QString(": character %1").arg(c.unicode());
                        // One bad character per text is enough to report.
                        break;
                    }
                }
                // When a reversed text already has an earlier owner, its sentences were counted
                // with that owner, so each distinct text weighs once in the You/Your tally.
                if (reversed && owners[text].size() > 1)
                    continue;  // a shared text counts once
                for (const QString &sentence : parts) {
                    ++sentences;
                    // Only a capitalised You or Your followed by a space counts; "Yours" does not.
                    if (sentence.startsWith("You ") || sentence.startsWith("Your "))
                        ++toQuerent;
                }
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        // Strictly more than half: 50 of 100 sentences would fail.
        QVERIFY2(2 * toQuerent > sentences,
                 qPrintable(QString("%1 of %2 sentences begin with You or Your")
                                .arg(toQuerent).arg(sentences)));

        // Only the two shared reversed texts belong to more than one card.
        QStringList shared;
        // Each shared entry lists its owners in insertion order, e.g. "11 reversed = 20 reversed",
        // since cards are walked in ascending order; sorting removes the hash's iteration order.
        for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
            if (it.value().size() > 1)
                shared << it.value().join(" = ");
        }
        shared.sort();
        QCOMPARE(shared, QStringList({"11 reversed = 20 reversed", "26 reversed = 27 reversed"}));
        // 78 cards times two sides is 156, less the two duplicates.
        QCOMPARE(owners.size(), 154);

        // No sentence of more than a few words is said twice, in one text or in two.
        QHash<QString, QString> firstSaidIn;
        QStringList repeats;
        // Walks distinct texts, so a shared reversed text is not flagged against itself, while a
        // sentence repeated inside one text is still caught.
        for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
            for (const QString &sentence : sentencesOf(it.key())) {
                // Sentences under four words are exempt.
                if (sentence.split(' ', Qt::SkipEmptyParts).size() < 4)
                    continue;
                // Lower-casing makes the match ignore case only; punctuation and spacing must
                // still agree.
                const QString key = sentence.toLower();
                if (firstSaidIn.contains(key))
                    repeats << it.value().first() + " and " + firstSaidIn[key] + ": " + sentence;
                else
                    firstSaidIn.insert(key, it.value().first());
            }
        }
        QVERIFY2(repeats.isEmpty(), qPrintable(repeats.join('\n')));
    }

    void faceFile_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("deck");
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("file");
        QTest::newRow("Death, Rider Waite") << "/opt/zeph" << "r" << 0 << "/opt/zeph/cards/r0.jpg";
        QTest::newRow("Chariot, Marseilles") << "/opt/zeph" << "m" << 7 << "/opt/zeph/cards/m7.jpg";
        QTest::newRow("Two of Cups, Rider Waite") << "/home/u/zeph" << "r" << 22
                                                  << "/home/u/zeph/cards/r22.jpg";
        QTest::newRow("last card, Marseilles") << "/p" << "m" << 77 << "/p/cards/m77.jpg";
        // faceFile builds folder + "/cards/" + deck + number + ".jpg" without checking the number,
        // so 78 still gives r78.jpg.
        QTest::newRow("number not checked") << "/p" << "r" << 78 << "/p/cards/r78.jpg";
    }
    void faceFile()
    {
        QFETCH(QString, folder);
        QFETCH(QString, deck);
        QFETCH(int, card);
        QFETCH(QString, file);
        QCOMPARE(CardCatalogue::faceFile(folder, deck, card), file);
    }
};

// The appless main runs the tests with no application object; the moc include supplies the
// meta-object code that a Q_OBJECT class declared in a .cpp file needs.
QTEST_APPLESS_MAIN(TestCardCatalogue)
#include "tst_cardcatalogue.moc"
