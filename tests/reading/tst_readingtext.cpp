/*
 * Checks how a reading is written into a QTextEdit: the spread header, the per-position text, the
 * dealt cards with the closing line, the whole reading in one edit, and the caret and clear
 * helpers of ReadingPanel. Each result is flattened by markup() into one string per block, so
 * centring, rule lines, bold and underline are compared together with the text. Expected lines are
 * built from SpreadCatalogue, CardCatalogue and the readingtext lines, so the tests follow the
 * catalogue texts rather than copies of them. The writers read gSpreadName, gSavedSpreadName,
 * gManualMode and gReportSpreadName, and WriteReading also sets gReportSpreadName. Each test gets
 * a cleared record and a new panel.
 */
#include "LaidOut.h"
#include "reading/CardCatalogue.h"
#include "reading/ReadingState.h"
#include "reading/ReadingText.h"
#include "reading/SpreadCatalogue.h"

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

// The panel's content as lines of markup: one line per paragraph, "[c]" in
// front of a centred one, "[hr]" in front of one showing a rule, bold runs in <b></b> and underlined ones in <u></u>.
static QString markup(const QTextDocument &doc)
{
    QStringList lines;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QString line;
        // Qt::AlignCenter includes the horizontal-centre bit, so a block centred either way is
        // marked.
        if (b.blockFormat().alignment() & Qt::AlignHCenter)
            line += QStringLiteral("[c]");
        // Only the presence of the property is tested, so a rule of any width marks the line.
        if (b.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            line += QStringLiteral("[hr]");
        // Each fragment is a run of one character format, so a line with mixed formats yields
        // several pieces.
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            QString t = f.text();
            if (f.charFormat().fontUnderline())
                t = "<u>" + t + "</u>";
            // Bold wraps outside underline, so a bold underlined run is wrapped first in the
            // underline tags and then in the bold ones.
            if (f.charFormat().fontWeight() >= QFont::Bold)
                t = "<b>" + t + "</b>";
            line += t;
        }
        // Joins runs that some other format difference had split. For two bold underlined runs,
        // the bold closing-then-opening pair must go first. That leaves the two underline tags
        // adjacent, so the second replace can remove them; in the other order, the bold tags would
        // still sit between them.
        lines << line.replace(QStringLiteral("</b><b>"), QString()).replace(QStringLiteral("</u><u>"), QString());
    }
    return lines.join('\n');
}

// A rule line is a block with the rule property whose text is 512 underlined blanks. That blank
// run is also what automaticCelticCrossReading counts.
static QString rule() { return "[hr]<u>" + QString(512, ' ') + "</u>"; }
static QString bold(const QString &s) { return "<b>" + s + "</b>"; }

// The lines of the header up to and including its first rule line.
static QStringList headerStart()
{
    // The banner, an empty line, the centred Visit, site and Now lines, and then the first rule.
    return {bold(readingtext::bannerLine()), "", "[c]" + bold("Visit "),
            "[c]" + bold(readingtext::siteLine()), "[c]" + bold("Now "), rule()};
}

// An empty line, the bold closing text, and a last empty line that any following text joins.
static QStringList closing() { return {"", bold(readingtext::closingText()), ""}; }

// The lines one position writes for a card upright or reversed, ending with
// its rule line.
static QStringList positionLines(const SpreadEntry &spread, int position, int card, bool reversed)
{
    // at() and the dereference need a position inside the spread and a card in the catalogue, so
    // expected lines are built only for such cases.
    const SpreadPosition p = spread.positions.at(position);
    const CardEntry c = *CardCatalogue::entry(card);
    QStringList lines;
    // With meaningOnHeadingLine, the meaning follows the bold heading on the same line; otherwise
    // it gets a line of its own.
    if (spread.meaningOnHeadingLine)
        lines << bold(p.heading) + p.meaning;
    else
        lines << bold(p.heading) << p.meaning;
    // After the position text come an empty line, the card's bold title, its text and the rule.
    // The title and text are the reversed heading and text when reversed, and the name and upright
    // text otherwise.
    lines << "" << bold(reversed ? c.reversedHeading : c.name) << (reversed ? c.reversed : c.upright)
          << rule();
    return lines;
}

class TestReadingText : public QObject
{
    Q_OBJECT
private:
    // Made in init and deleted in cleanup, so no test sees another test's text, caret or size.
    QTextEdit *panel = nullptr;

    QString shown() const { return markup(*panel->document()); }

private slots:
    void init()
    {
        // The writers read the globals, so each test starts from the zero record.
        ClearReadingState();
        panel = new QTextEdit;
    }
    void cleanup()
    {
        delete panel;
        panel = nullptr;
    }

    void celticCrossHeader()
    {
        WriteSpreadHeader(*panel, QStringLiteral("Celtic Cross"));
        const SpreadEntry &celtic = *SpreadCatalogue::byIndex(0);
        // After the description come the second rule and two empty lines; the caret stands in the
        // last one.
        const QStringList expected = headerStart()
            + QStringList{bold("Spread Type - Celtic Cross Spread"), celtic.description, rule(), "", ""};
        QCOMPARE(shown(), expected.join('\n'));

        // The caret stands at the end, left-aligned, bold and underline off.
        QTextCursor caret = panel->textCursor();
        QVERIFY(caret.atEnd());
        QVERIFY(!(caret.blockFormat().alignment() & Qt::AlignHCenter));
        QVERIFY(panel->fontWeight() < QFont::Bold);
        QVERIFY(!panel->fontUnderline());
        // Typing on now gives plain text.
        panel->insertPlainText(QStringLiteral("x"));
        QVERIFY(shown().endsWith(QStringLiteral("\nx")));
    }

    void headerOfAnUnknownSpreadStopsAfterTheFirstRule_data()
    {
        QTest::addColumn<QString>("name");
        // The spread is looked up by exact name. A change of case, a trailing blank, the setup
        // value "-1" and the empty name each find no spread, so the header stops after its first
        // rule with one empty line.
        QTest::newRow("lower case") << "celtic cross";
        QTest::newRow("trailing blank") << "Celtic Cross ";
        QTest::newRow("reset value") << "-1";
        QTest::newRow("empty") << "";
    }
    void headerOfAnUnknownSpreadStopsAfterTheFirstRule()
    {
        QFETCH(QString, name);
        WriteSpreadHeader(*panel, name);
        QCOMPARE(shown(), (headerStart() + QStringList{""}).join('\n'));
    }

    // Between the title and the second rule line, by the spread's layout marks.
    void headerTitleAndDescription_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("emptyAfterTitle");
        QTest::addColumn<bool>("emptyAfterDescription");
        // Only index 4 has an empty line after its title, and only indices 1 to 3 have one after
        // their description. The title column differs from the list name for 6 and 7.
        QTest::newRow("one card") << 1 << "One Card" << false << true;
        QTest::newRow("three cards") << 3 << "Three Cards" << false << true;
        QTest::newRow("eliphas") << 4 << "Eliphas Levy Wheel Spread(Duvevi)" << true << false;
        QTest::newRow("chakra") << 6 << "Seven Card Chakra Spread" << false << false;
        QTest::newRow("four seasons") << 7 << "Four Seasons Spread" << false << false;
        QTest::newRow("romany") << 9 << "The Romany/ Gypsy Spread" << false << false;
    }
    void headerTitleAndDescription()
    {
        QFETCH(int, index);
        QFETCH(QString, title);
        QFETCH(bool, emptyAfterTitle);
        QFETCH(bool, emptyAfterDescription);
        const SpreadEntry &spread = *SpreadCatalogue::byIndex(index);
        // The header looks up the list name, not the title.
        WriteSpreadHeader(*panel, spread.listName);
        QStringList expected = headerStart() << bold("Spread Type - " + title);
        if (emptyAfterTitle)
            expected << "";
        expected << spread.description;
        if (emptyAfterDescription)
            expected << "";
        expected << rule() << "" << "";
        QCOMPARE(shown(), expected.join('\n'));
    }

    void headerIsAppendedAfterExistingText()
    {
        panel->setPlainText(QStringLiteral("Querent: Ann\nQuestion: work"));
        QTextCursor c = panel->textCursor();
        // The caret is put inside the first line to show that the header ignores it and writes
        // after the existing text.
        c.setPosition(3);
        panel->setTextCursor(c);
        WriteSpreadHeader(*panel, QStringLiteral("-1"));
        // The existing text stays whole, and the banner continues its last line.
        QStringList expected = headerStart();
        // No break is written before the banner, so the banner joins the last existing line.
        expected[0] = "Question: work" + expected[0];
        expected.prepend(QStringLiteral("Querent: Ann"));
        expected << "";
        QCOMPARE(shown(), expected.join('\n'));
    }

    void positionInfo_data()
    {
        QTest::addColumn<QString>("spread");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("written");
        const QString twoCards = "This card signifies what can happen if you carry out the solution that "
                                 "this card represents.";
        // Headings ending in a blank (One Card, Two Cards, The Line Spread) keep heading and
        // meaning on one line; the others have a break between them. Positions outside the spread,
        // a name with a trailing blank and "-1" write nothing.
        QTest::newRow("one card on one line")
            << "One Card" << 0
            << bold("Card 1:  ") + "This represents the most important factor that affects the issue in hand.";
        QTest::newRow("one card, no second") << "One Card" << 1 << "";
        QTest::newRow("two cards 1") << "Two Cards" << 0 << bold("Card 1: ") + twoCards;
        QTest::newRow("two cards 2") << "Two Cards" << 1 << bold("Card 2: ") + twoCards;
        QTest::newRow("line spread on one line")
            << "The Line Spread" << 4 << bold("Card 5 - ") + "This card represents the distant future.";
        QTest::newRow("romany 21") << "The Romany/ Gypsy Spread" << 20 << bold("Card 21") + "\nRepresent the future.";
        QTest::newRow("romany 22") << "The Romany/ Gypsy Spread" << 21 << "";
        QTest::newRow("celtic outcome")
            << "Celtic Cross" << 9 << bold("Card 10: The Outcome") + "\nThis represents the final outcome of the situation.";
        QTest::newRow("celtic 10") << "Celtic Cross" << 10 << "";
        QTest::newRow("celtic -1") << "Celtic Cross" << -1 << "";
        QTest::newRow("trailing blank") << "Tree of Life " << 0 << "";
        QTest::newRow("reset value") << "-1" << 0 << "";
    }
    void positionInfo()
    {
        QFETCH(QString, spread);
        QFETCH(int, position);
        QFETCH(QString, written);
        // WritePositionInfo takes the spread from gReportSpreadName, not from gSpreadName.
        gReportSpreadName = spread;
        WritePositionInfo(*panel, position);
        QCOMPARE(shown(), written);
        // No line break follows the meaning, and bold is off again.
        QVERIFY(panel->fontWeight() < QFont::Bold);
    }

    // The board's road: empty the panel, write the header, deal, write the reading.
    void automaticCelticCrossReading()
    {
        gSpreadName = QStringLiteral("Celtic Cross");
        gManualMode = kFalse;
        const QList<qint32> cards = {0, 6, 21, 77, 26, 27, 11, 20, 40, 55};
        gDealtCards = CardArray::of(cards + QList<qint32>{0});  // the spare entry
        // Reversal goes by card number, so cards 6 and 27 are written reversed wherever they lie
        // in the deal.
        gReversedCards = CardArray::of({6, 27});
        panel->setPlainText(QStringLiteral("an earlier reading"));

        // Same order as the board: the earlier reading must be gone before the header is written.
        ReadingPanel(*panel).clear();
        WriteSpreadHeader(*panel, gSpreadName);
        WriteReading(*panel, gDealtCards, gReversedCards);

        const SpreadEntry &celtic = *SpreadCatalogue::byIndex(0);
        // Only one empty line follows the second rule, because the first position's heading goes
        // into the empty line where the header left the caret.
        QStringList expected = headerStart()
            + QStringList{bold("Spread Type - Celtic Cross Spread"), celtic.description, rule(), ""};
        for (int i = 0; i < cards.size(); ++i)
            expected += positionLines(celtic, i, cards[i], cards[i] == 6 || cards[i] == 27);
        expected += closing();
        QCOMPARE(shown(), expected.join('\n'));
        // WriteReading records the spread name it used.
        QCOMPARE(gReportSpreadName, QStringLiteral("Celtic Cross"));

        // The texts the user meets, as the catalogues give them.
        const QString text = panel->toPlainText();
        QVERIFY(text.contains(QStringLiteral(
            "Card 1: The Covering\n" "This represents the present situation")));
        QVERIFY(text.contains(QStringLiteral("\n\nDeath\nThis is the beginning of a new life.")));
        QVERIFY(text.contains(QStringLiteral(
            "\n\nThe Fool - Reversed\nYou may be making a bad or rash decision.")));
        QVERIFY(text.contains(QStringLiteral("\n\nWheel Fortune\nYou may have some special gains.")));
        QVERIFY(text.contains(QStringLiteral("\n\nThree of Swords - Reversed\nSkillful work is neglected")));
        QVERIFY(!text.contains(QStringLiteral("Three of Pentacles - Reversed")));
        QCOMPARE(text.count(QString(512, ' ')), 12);  // two in the header, one per position
    }

    // The whole reading in one edit, as a deal or a replay ends: the same
    // text as the three steps, on a shown panel whose scroll bar comes and
    // goes by the text's height, the caret where the caller asks.
    void wholeReading_data()
    {
        QTest::addColumn<int>("panelHeight");
        QTest::addColumn<WholeReadingCaret>("caret");
        QTest::addColumn<bool>("barShown");
        // A 300-pixel panel is shorter than the three-card reading, so the bar shows. At 20000
        // pixels the whole text fits and no bar shows.
        QTest::newRow("deal, taller than the panel") << 300 << WholeReadingCaret::AtStart << true;
        QTest::newRow("replay, taller than the panel") << 300 << WholeReadingCaret::AfterText << true;
        QTest::newRow("deal, panel taller than the text") << 20000 << WholeReadingCaret::AtStart << false;
    }
    void wholeReading()
    {
        QFETCH(int, panelHeight);
        QFETCH(WholeReadingCaret, caret);
        QFETCH(bool, barShown);
        gSpreadName = QStringLiteral("Three Cards");
        gManualMode = kFalse;
        const CardArray cards = CardArray::of({3, 44, 70, 0});
        const CardArray reversed = CardArray::of({44});
        // threeSteps is the reference: header, then reading, written into a fresh edit.
        // WriteWholeReading has to give the same markup after replacing the earlier text.
        QTextEdit threeSteps;
        WriteSpreadHeader(threeSteps, gSpreadName);
        WriteReading(threeSteps, cards, reversed);

        panel->resize(250, panelHeight);
        panel->show();
        // Scroll-bar visibility and range only settle on a shown, exposed widget.
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        panel->setPlainText(QStringLiteral("an earlier reading"));
        WriteWholeReading(*panel, gSpreadName, cards, reversed, caret);
        QCOMPARE(shown(), markup(*threeSteps.document()));

        const QTextCursor at = panel->textCursor();
        QVERIFY(!at.hasSelection());
        const QScrollBar *scroll = panel->verticalScrollBar();
        if (caret == WholeReadingCaret::AtStart) {
            QCOMPARE(at.position(), 0);
            QCOMPARE(scroll->value(), 0);
        } else {
            QVERIFY(at.atEnd());
        }
        // Typing on is plain after the text, bold at the start like the banner.
        QCOMPARE(panel->fontWeight() >= QFont::Bold, caret == WholeReadingCaret::AtStart);
        QVERIFY(!panel->fontUnderline());

        QCOMPARE(panel->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        // QTRY keeps running events and retries, because the bar is shown or hidden by later
        // layout rather than during the write.
        QTRY_COMPARE(panel->verticalScrollBar()->isVisible(), barShown);
        // Once the whole text is laid out, the part in view still goes with
        // the caret: the start, or the end.
        QTRY_VERIFY(laidOutWhole(*panel));
        QCOMPARE(scroll->maximum() > 0, barShown);
        // The check is repeated after the full layout, since the scroll maximum can keep changing
        // while the text is laid out.
        QCOMPARE(scroll->value(), caret == WholeReadingCaret::AtStart ? 0 : scroll->maximum());
    }

    // How many positions are written: the array's shape alone decides.
    void positionsWrittenByShape_data()
    {
        QTest::addColumn<QString>("spread");
        QTest::addColumn<CardArray>("cards");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<QList<qint32>>("written");
        // In automatic mode the trailing entry is the spare, so {44, 0} writes card 44 alone and
        // withBounds(0, 0) writes no position.
        QTest::newRow("automatic one card") << "One Card" << CardArray::of({44, 0}) << false << QList<qint32>{44};
        QTest::newRow("manual three cards") << "Three Cards" << CardArray::of({3, 2, 1}) << true
                                            << QList<qint32>{3, 2, 1};
        QTest::newRow("manual celtic") << "Celtic Cross" << CardArray::of({9, 8, 7, 6, 5, 4, 3, 2, 1, 0}) << true
                                       << QList<qint32>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
        QTest::newRow("automatic spare only") << "One Card" << CardArray::withBounds(0, 0) << false
                                              << QList<qint32>{};
    }
    void positionsWrittenByShape()
    {
        QFETCH(QString, spread);
        QFETCH(CardArray, cards);
        QFETCH(bool, manual);
        QFETCH(QList<qint32>, written);
        gSpreadName = spread;
        gManualMode = toFlag(manual);
        // The reversed list has no bounds, so every card is written upright.
        WriteReading(*panel, cards, CardArray());
        const SpreadEntry &entry = *SpreadCatalogue::byName(spread);
        QStringList expected;
        for (int i = 0; i < written.size(); ++i)
            expected += positionLines(entry, i, written[i], false);
        expected += closing();
        if (written.isEmpty())  // the closing line alone: a break, the text, a break
            QCOMPARE(panel->toPlainText(), "\n" + readingtext::closingText() + "\n");
        QCOMPARE(shown(), expected.join('\n'));
    }

    void cardOutsideTheCatalogueGetsTheRuleLineOnly()
    {
        gSpreadName = QStringLiteral("Three Cards");
        gManualMode = kFalse;
        // Cards 78 and -1 lie outside the catalogue. At positions 0 and 2 they get no position
        // text and no card text, only an empty line and a rule. Card 6 at position 1 is written in
        // full, and the trailing spare 0 writes nothing.
        WriteReading(*panel, CardArray::of({78, 6, -1, 0}), CardArray());
        const SpreadEntry &three = *SpreadCatalogue::byIndex(3);
        QStringList expected{"", rule()};
        expected += positionLines(three, 1, 6, false);
        expected += QStringList{"", rule()};
        expected += closing();
        QCOMPARE(shown(), expected.join('\n'));
    }

    void reversedListDecidesByCardNumber()
    {
        gSpreadName = QStringLiteral("Two Cards");
        gManualMode = kTrue;
        // Card 0 is marked reversed in the list; card 1 is not, and a
        // reversed list without bounds marks nothing.
        WriteReading(*panel, CardArray::of({1, 0}), CardArray::of({0}));
        QString text = panel->toPlainText();
        QVERIFY(text.contains(QStringLiteral("\n\nDeath - Reversed\nThe changes in your life may not be pleasant.")));
        QVERIFY(text.contains(QStringLiteral("\n\nThe Hermit\n")));

        panel->clear();
        WriteReading(*panel, CardArray::of({1, 0}), CardArray());
        text = panel->toPlainText();
        QVERIFY(!text.contains(QStringLiteral("Reversed")));
        QVERIFY(text.contains(QStringLiteral("\n\nDeath\nThis is the beginning of a new life.")));
    }

    void reportSpreadName_data()
    {
        QTest::addColumn<QString>("spreadName");
        QTest::addColumn<QString>("report");
        // An empty gSpreadName falls back to gSavedSpreadName. The setup value "-1" is kept as it
        // is, even though no spread carries that name.
        QTest::newRow("empty falls back") << "" << "Three Cards";
        QTest::newRow("reset value kept") << "-1" << "-1";
        QTest::newRow("own name") << "One Card" << "One Card";
    }
    void reportSpreadName()
    {
        QFETCH(QString, spreadName);
        QFETCH(QString, report);
        gSpreadName = spreadName;
        gSavedSpreadName = QStringLiteral("Three Cards");
        gManualMode = kFalse;
        WriteReading(*panel, CardArray::of({17, 0}), CardArray());
        QCOMPARE(gReportSpreadName, report);
        // An unknown spread loses the position text only.
        const QString text = panel->toPlainText();
        // With a known spread the text opens with the heading Card 1; with "-1" it does not, but
        // the card itself is still written.
        QCOMPARE(text.startsWith(QStringLiteral("Card 1")), report != QStringLiteral("-1"));
        QVERIFY(text.contains(QStringLiteral("\n\nThe Star\n")));
    }

    void cardsWithoutBoundsWriteNothing()
    {
        gSpreadName = QStringLiteral("Celtic Cross");
        panel->setPlainText(QStringLiteral("kept"));
        // Cards without bounds write nothing, yet gReportSpreadName is still set.
        WriteReading(*panel, CardArray(), CardArray::of({1}));
        QCOMPARE(panel->toPlainText(), QStringLiteral("kept"));
        QCOMPARE(gReportSpreadName, QStringLiteral("Celtic Cross"));
    }

    void readingLandsAtTheCaret()
    {
        gSpreadName = QStringLiteral("One Card");
        gManualMode = kTrue;
        panel->setPlainText(QStringLiteral("BEFOREAFTER"));
        QTextCursor c = panel->textCursor();
        // The caret stands between BEFORE and AFTER. The reading is inserted there, and AFTER ends
        // up on the closing's last empty line.
        c.setPosition(6);
        panel->setTextCursor(c);
        WriteReading(*panel, CardArray::of({5}), CardArray());
        const QStringList lines = shown().split('\n');
        QCOMPARE(lines.first(), "BEFORE" + bold("Card 1:  ") + SpreadCatalogue::byIndex(1)->positions[0].meaning);
        QCOMPARE(lines.last(), QStringLiteral("AFTER"));
        QCOMPARE(lines.at(lines.size() - 2), bold(readingtext::closingText()));
    }

    void caretBackToTheStart()
    {
        WriteSpreadHeader(*panel, QStringLiteral("One Card"));
        // Each ReadingPanel here is a temporary wrapper. The caret move and the clear act on the
        // panel itself and outlast the wrapper.
        ReadingPanel(*panel).moveCaretToStart();
        QCOMPARE(panel->textCursor().position(), 0);
        ReadingPanel(*panel).clear();
        QVERIFY(panel->document()->isEmpty());
    }
};

QTEST_MAIN(TestReadingText)
#include "tst_readingtext.moc"
