/*
 * Checks the spread catalogue's contents and lookups. byIndex and byName return pointers into the
 * stored entries() list, and a null pointer for any index or name that misses. position returns a
 * spread's heading and meaning at a place, or nothing outside it. Table-driven rows pin the list
 * names, card counts, titles, description openings and chosen positions. The invariant tests run
 * over every entry to check heading numbering, the layout flags, the position and meaning counts
 * and the style of the texts. pictureName and pictureFile derive picture paths from an index.
 */
#include "reading/SpreadCatalogue.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

class TestSpreadCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void entriesByIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("listName");
        QTest::addColumn<int>("cards");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("descriptionStart");
        // One row per entry in index order. The loop below numbers the rows from 0, so a row's
        // place in this list is the index it tests.
        const struct {
            const char *name;
            int cards;
            const char *title;
            const char *start;
        } rows[] = {
            {"Celtic Cross", 10, "Celtic Cross Spread", "This is one of the most common spreads."},
            {"One Card", 1, "One Card", "This is the simplest spread of all."},
            {"Two Cards", 2, "Two Cards", "This spread needs certain knowledge before a reading is done."},
            {"Three Cards", 3, "Three Cards",
             "This spread is good for someone who wants know how his/her life will be in general."},
            {"Eliphas Levy Wheel Spread(Duvevi)", 5, "Eliphas Levy Wheel Spread(Duvevi)",
             "This layout is based on the Eliphas Levy Wheel."},
            {"The Line Spread", 5, "The Line Spread",
             "All cards in this layout are in a straight horizontal line in a descending order."},
            {"Seven Card Chakra Layout", 7, "Seven Card Chakra Spread", "This is a more meditative spread."},
            {"Four Seasons Spread(Rarodor/Zare)", 8, "Four Seasons Spread",
             "This spread can be used to look into the near future or coming year season by season."},
            {"Relationship Spread", 10, "Relationship Spread", "As the name of the spread itself implies,"},
            {"The Romany/ Gypsy Spread", 21, "The Romany/ Gypsy Spread",
             "This spread is being practiced by people for more than 200 years."},
            {"Zodiac Spread", 12, "Zodiac Spread",
             "In the Zodiac spread, the cards are led out corresponding to the 12 houses of the zodiac."},
            {"Tree of Life", 10, "Tree of Life",
             "Among all the other spreads, the Qabalistic Tree of Life spread is one of the best spreads"},
            {"Numerology Spread", 9, "Numerology Spread",
             "Numerology Spread is also one of the mostly used spread"},
        };
        int i = 0;
        for (const auto &r : rows) {
            // The list name doubles as the row tag.
            QTest::newRow(r.name) << i << QString(r.name) << r.cards << QString(r.title) << QString(r.start);
            ++i;
        }
    }
    void entriesByIndex()
    {
        QFETCH(int, index);
        QFETCH(QString, listName);
        QFETCH(int, cards);
        QFETCH(QString, title);
        QFETCH(QString, descriptionStart);
        const SpreadEntry *e = SpreadCatalogue::byIndex(index);
        QVERIFY(e);
        QCOMPARE(e->index, index);
        QCOMPARE(e->listName, listName);
        QCOMPARE(e->cardCount, cards);
        // A spread has one position per card.
        QCOMPARE(e->positions.size(), qsizetype(cards));
        QCOMPARE(e->title, title);
        QVERIFY2(e->description.startsWith(descriptionStart), qPrintable(e->description));
        // Both lookups return the same pointer, the address of the entry inside entries(), so
        // callers can compare entries by address.
        QCOMPARE(SpreadCatalogue::byName(listName), e);
        QCOMPARE(&SpreadCatalogue::entries().at(index), e);
    }

    void indexOutsideTheListFindsNothing()
    {
        // -1 and 13 lie just outside the indices 0 to 12.
        QVERIFY(!SpreadCatalogue::byIndex(-1));
        QVERIFY(!SpreadCatalogue::byIndex(13));
        QCOMPARE(SpreadCatalogue::entries().size(), qsizetype(SpreadCatalogue::kCount));
    }

    void nearMissNamesFindNothing_data()
    {
        QTest::addColumn<QString>("name");
        // Names are compared whole and exactly. Case, a blank at either end, a blank inside, a
        // title in place of the list name, "-1" and the empty string each miss.
        QTest::newRow("lower case") << "celtic cross";
        QTest::newRow("leading blank") << " Celtic Cross";
        QTest::newRow("trailing blank") << "Celtic Cross ";
        QTest::newRow("title, not list name") << "Celtic Cross Spread";
        QTest::newRow("chakra title") << "Seven Card Chakra Spread";
        QTest::newRow("blank before bracket") << "Eliphas Levy Wheel Spread (Duvevi)";
        QTest::newRow("romany without blank") << "The Romany/Gypsy Spread";
        QTest::newRow("reset value") << "-1";
        QTest::newRow("empty") << "";
    }
    void nearMissNamesFindNothing()
    {
        QFETCH(QString, name);
        QVERIFY(!SpreadCatalogue::byName(name));
    }

    void positions_data()
    {
        QTest::addColumn<QString>("spread");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("meaning");
        // Headings keep their trailing blanks. Here there are two, and the invariant test below
        // ties such a blank to the meaning sitting on the heading line.
        QTest::newRow("one card") << "One Card" << 0 << "Card 1:  "
                                  << "This represents the most important factor that affects the issue in hand.";
        QTest::newRow("crossing") << "Celtic Cross" << 1 << "Card 2: The Crossing"
                                  << "This represents the current problems, challenges and negative "
                                     "influences that the querent has to face.";
        QTest::newRow("outcome") << "Celtic Cross" << 9 << "Card 10: The Outcome"
                                 << "This represents the final outcome of the situation.";
        QTest::newRow("romany last") << "The Romany/ Gypsy Spread" << 20 << "Card 21" << "Represent the future.";
        QTest::newRow("romany first") << "The Romany/ Gypsy Spread" << 0 << "Card 1" << "Represent the past.";
        QTest::newRow("romany 8") << "The Romany/ Gypsy Spread" << 7 << "Card 8" << "Represent the present.";
        QTest::newRow("taurus") << "Zodiac Spread" << 1 << "Card 2"
                                << "Related to Taurus which represents your financial and business matters.";
        QTest::newRow("seasons link") << "Four Seasons Spread(Rarodor/Zare)" << 3 << "Card 4"
                                      << "This card alters the next card (Card5)";
        QTest::newRow("left hip") << "Tree of Life" << 7 << "Card 8 - Left hip:" << "Reveals our energy level.";
        // Tree of Life is index 11. This row reads the meaning through byIndex, while the test
        // reads it through byName and position, so both paths must agree.
        QTest::newRow("feet") << "Tree of Life" << 9 << "Card 10 - feet:"
                              << SpreadCatalogue::byIndex(11)->positions.at(9).meaning;
        QTest::newRow("crusader") << "Numerology Spread" << 8 << "Card 9" << "You see yourself as a Crusader.";
        QTest::newRow("line present") << "The Line Spread" << 2 << "Card 3 - "
                                      << "This card represents the present.";
        QTest::newRow("line first") << "The Line Spread" << 0 << "Card 1 - " << "This card represents the distant past.";
        QTest::newRow("line second") << "The Line Spread" << 1 << "Card 2 - " << "This card represents the recent past.";
        QTest::newRow("line fourth") << "The Line Spread" << 3 << "Card 4 - " << "This card represents the near future.";
        QTest::newRow("line last") << "The Line Spread" << 4 << "Card 5 - " << "This card represents the distant future.";
        QTest::newRow("three future") << "Three Cards" << 2 << "Card 3 - Future"
                                      << "This card represents the future outcome of the present circumstances or "
                                         "events that may lead to the outcome.";
        QTest::newRow("eliphas hidden") << "Eliphas Levy Wheel Spread(Duvevi)" << 2
                                        << "Card 3 - Hidden or Unconscious Influences"
                                        << "This card represents hidden or unknown influences.";
        QTest::newRow("chakra heart") << "Seven Card Chakra Layout" << 3 << "Card 4 - The Heart"
                                      << "This is related to feelings for others, compassion and relationship.";
        QTest::newRow("seasons after spring") << "Four Seasons Spread(Rarodor/Zare)" << 1 << "Card 2"
                                              << "This card alters the next card (Card 3)";
        QTest::newRow("seasons after autumn") << "Four Seasons Spread(Rarodor/Zare)" << 5 << "Card 6"
                                              << "This card modifies the next card (Card 7)";
        QTest::newRow("seasons after winter") << "Four Seasons Spread(Rarodor/Zare)" << 7 << "Card 8"
                                              << "This card alters Card 1.";
        QTest::newRow("partner's view") << "Relationship Spread" << 1 << "Card 2"
                                        << "Represents your partner's view towards you.";
        QTest::newRow("your improvement") << "Relationship Spread" << 8 << "Card 9"
                                          << "Tells you about ways of improving your relationship with your partner.";
        QTest::newRow("partner's improvement") << "Relationship Spread" << 9 << "Card 10"
                                               << "Tells the ways your partner can improve your relationship.";
    }

    // The Zodiac follows the signs from Aries, the Numerology the nine roles.
    void signsAndRolesInOrder()
    {
        const QStringList signs = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra",
                                   "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
        const SpreadEntry *zodiac = SpreadCatalogue::byName("Zodiac Spread");
        for (int k = 0; k < signs.size(); ++k) {
            const QString meaning = zodiac->positions.at(k).meaning;
            // The blank after the sign stops a meaning from passing on a longer word that merely
            // begins with the sign's name.
            QVERIFY2(meaning.startsWith("Related to " + signs[k] + " "), qPrintable(meaning));
        }
        const QStringList roles = {"an Innovator", "an Integrator", "an Entertainer", "a Builder",
                                   "a Communicator", "a Peacemaker", "an Individualist",
                                   "an Entrepreneur", "a Crusader"};
        const SpreadEntry *numerology = SpreadCatalogue::byName("Numerology Spread");
        for (int k = 0; k < roles.size(); ++k)
            QCOMPARE(numerology->positions.at(k).meaning, "You see yourself as " + roles[k] + ".");
    }
    void positions()
    {
        QFETCH(QString, spread);
        QFETCH(int, position);
        QFETCH(QString, heading);
        QFETCH(QString, meaning);
        const SpreadEntry *e = SpreadCatalogue::byName(spread);
        QVERIFY(e);
        // position gives nothing outside the spread, so its result is tested before the fields are
        // read.
        const auto p = SpreadCatalogue::position(*e, position);
        QVERIFY(p);
        QCOMPARE(p->heading, heading);
        QCOMPARE(p->meaning, meaning);
    }

    void positionsOutsideTheSpreadFindNothing_data()
    {
        QTest::addColumn<QString>("spread");
        QTest::addColumn<int>("position");
        QTest::newRow("one card 1") << "One Card" << 1;
        QTest::newRow("romany 21") << "The Romany/ Gypsy Spread" << 21;
        QTest::newRow("celtic 10") << "Celtic Cross" << 10;
        QTest::newRow("celtic -1") << "Celtic Cross" << -1;
    }
    void positionsOutsideTheSpreadFindNothing()
    {
        QFETCH(QString, spread);
        QFETCH(int, position);
        // Every row names an existing spread, so the byName result is dereferenced directly; the
        // miss comes from the position alone.
        QVERIFY(!SpreadCatalogue::position(*SpreadCatalogue::byName(spread), position));
    }

    void twoCardsShareOneMeaning()
    {
        const SpreadEntry *e = SpreadCatalogue::byName("Two Cards");
        QCOMPARE(e->positions.at(0).heading, QStringLiteral("Card 1: "));
        QCOMPARE(e->positions.at(1).heading, QStringLiteral("Card 2: "));
        // The two positions differ only in their headings, both of which end in a blank.
        QCOMPARE(e->positions.at(0).meaning, e->positions.at(1).meaning);
    }

    void catalogueInvariants()
    {
        int positionCount = 0;
        QSet<QString> names;
        QSet<QString> meanings;
        for (const SpreadEntry &e : SpreadCatalogue::entries()) {
            positionCount += e.cardCount;
            names.insert(e.listName);
            QCOMPARE(e.positions.size(), qsizetype(e.cardCount));
            bool anyBlankEnd = false;
            for (int k = 0; k < e.cardCount; ++k) {
                const SpreadPosition &p = e.positions.at(k);
                // Every heading names its card by number.
                QVERIFY2(QRegularExpression(QStringLiteral("^Card %1(\\D|$)").arg(k + 1))
                             .match(p.heading).hasMatch(), qPrintable(p.heading));
                anyBlankEnd = anyBlankEnd || p.heading.endsWith(' ');
                meanings.insert(p.meaning);
            }
            // meaningOnHeadingLine must be set exactly when some heading of the spread ends in a
            // blank.
            QCOMPARE(e.meaningOnHeadingLine, anyBlankEnd);
            // Only index 4 has an empty line after its title, and only indices 1 to 3 have one
            // after their description.
            QCOMPARE(e.emptyLineAfterTitle, e.index == 4);
            QCOMPARE(e.emptyLineAfterDescription, e.index >= 1 && e.index <= 3);
        }
        // The card counts 10, 1, 2, 3, 5, 5, 7, 8, 10, 21, 12, 10 and 9 sum to 103. With 84
        // distinct meanings, 19 positions repeat a meaning already used.
        QCOMPARE(positionCount, 103);
        QCOMPARE(names.size(), 13);
        QCOMPARE(meanings.size(), 84);
    }

    // The texts we wrote must read like the quoted ones: plain ASCII, one
    // paragraph, the described lengths and endings.
    void textsKeepTheirManner()
    {
        // Anything outside the range from blank to tilde counts as not plain, newlines and tabs
        // included. That keeps each text to one line of ASCII.
        const QRegularExpression notPlain(QStringLiteral("[^\\x20-\\x7e]"));
        // The only meanings that do not end with a period.
        const QSet<QString> linking = {"This card alters the next card (Card 3)",
                                       "This card alters the next card (Card5)",
                                       "This card modifies the next card (Card 7)"};
        QSet<QString> sentences;
        for (const SpreadEntry &e : SpreadCatalogue::entries()) {
            // Descriptions run from 115 to 479 characters.
            QVERIFY2(e.description.size() >= 115 && e.description.size() <= 479, qPrintable(e.listName));
            QVERIFY2(!e.description.contains(notPlain), qPrintable(e.listName));
            QVERIFY(e.description.endsWith('.'));
            // A period followed by two blanks appears in the description of index 6 and in no
            // other.
            QCOMPARE(e.description.contains(QStringLiteral(".  ")), e.index == 6);
            // Indices 8 to 12 have to speak of the questioner and of himself.
            if (e.index >= 8)
                QVERIFY2(e.description.contains(QStringLiteral("questioner"))
                             && e.description.contains(QStringLiteral("himself")),
                         qPrintable(e.listName));
            // No sentence of one description is repeated in another.
            for (const QString &s : e.description.split(QRegularExpression("\\.\\s+"), Qt::SkipEmptyParts)) {
                QVERIFY2(!sentences.contains(s), qPrintable(s));
                sentences.insert(s);
            }
            for (const SpreadPosition &p : e.positions) {
                // Meanings run from 19 to 192 characters.
                QVERIFY2(p.meaning.size() >= 19 && p.meaning.size() <= 192, qPrintable(p.meaning));
                QVERIFY(!p.meaning.contains(notPlain));
                // Every meaning ends with a period except the three linking ones.
                QCOMPARE(p.meaning.endsWith('.'), !linking.contains(p.meaning));
            }
        }
        const SpreadEntry *chakra = SpreadCatalogue::byIndex(6);
        // Chakra position 4 carries the double blank in its meaning as well.
        QVERIFY(chakra->positions.at(4).meaning.contains(QStringLiteral(".  ")));
        QCOMPARE(SpreadCatalogue::byIndex(1)->description,
                 QStringLiteral("This is the simplest spread of all. This is generally used for daily "
                                "and quick readings. This spread is concise and good for a single "
                                "issue. This can be highly exact depending on the situation."));
    }

    void pictureFiles()
    {
        // A picture name is c, then the index, then .jpg. pictureFile places it in the pic folder
        // under the given directory.
        QCOMPARE(SpreadCatalogue::pictureName(0), QStringLiteral("c0.jpg"));
        QCOMPARE(SpreadCatalogue::pictureFile(QStringLiteral("/opt/zeph"), 12),
                 QStringLiteral("/opt/zeph/pic/c12.jpg"));
    }
};

QTEST_APPLESS_MAIN(TestSpreadCatalogue)
#include "tst_spreadcatalogue.moc"
