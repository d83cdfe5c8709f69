/*
 * Runs the manual reading form, in which the querent picks face-down backs while the form shows
 * what each position of the chosen spread stands for. The constructor lays out the controls in
 * twips, and Form_Load reads the chosen spread and deck flags, sizes pickedSlots to the spread and
 * hides the backs the deck part lacks. p_Click records each pick until the slots are full, and the
 * next click calls complete. complete clears the global card lists and deals every position
 * through DealCardForPosition and placeOnBoard onto the frmVelquenAuto board, then shows
 * MDIIstrelle. While it runs, m_completing blocks Open, p_Click, cmdBack_Click and Form_Unload.
 */
#include "manual/frmVelquenTarotManual.h"
#include "shell/HelpMenu.h"

#include "board/BoardLayoutTable.h"
#include "board/Deal.h"
#include "board/frmVelquenAuto.h"
#include "platform/Platform.h"
#include "platform/Twips.h"
#include "reading/CardCatalogue.h"
#include "reading/ReadingText.h"
#include "reading/SpreadCatalogue.h"
#include "reading/WaitingNotice.h"
#include "reading/frmVelquenTarot.h"
#include "reading/frmVelquenTarotFront.h"
#include "shell/BrandTexts.h"
#include "shell/Icons.h"
#include "shell/MDIIstrelle.h"
#include "shell/WebPages.h"
#include "shell/frmMain.h"
#include "shell/frmNagScreen.h"
#include "shell/frmNagScreen2.h"

#include <optional>

namespace {

// Backs per row of the deck; box 27 sits in column 27 % 13 = 1 and row 27 / 13 = 2, at left 90 +
// 375 = 465 and top 180 + 2 * 630 = 1440 twips.
constexpr int kDeckColumns = 13;
using readingtext::kLineBreak;

// Heading and meaning of a position, as the picking shows them.
std::optional<QString> positionText(const SpreadEntry &spread, int position)
{
    // Nothing when the reading text has no entry for that position, so callers leave the box as it
    // is.
    if (const std::optional<readingtext::PositionText> text = readingtext::positionText(spread, position))
        return text->whole();
    return std::nullopt;
}

void setBoxText(QPlainTextEdit *box, const QString &text)
{
    // Goes through readingtext::documentText, so the line breaks in kLineBreak texts show as
    // breaks in the plain text box.
    box->setPlainText(readingtext::documentText(text));
}

// The text the board's deal shows after placing position i of spread k,
// while the next card is dealt; nothing when the text stays as it is.
std::optional<QString> textAfterPlacing(int spread, int i)
{
    // Lists hold the text shown after placing index i, which describes the card dealt next; an
    // index past the list yields nothing rather than an empty text.
    auto fromList = [i](const QStringList &list) -> std::optional<QString> {
        if (i < 0 || i >= list.size())
            return std::nullopt;
        return list.at(i);
    };
    switch (spread) {
    case 0:
        // Nine texts for indices 0 to 8: placing card 1 names card 2 as the crossing, and indices
        // 7 and 8 both show cards 9 and 10 together.
        return fromList({QStringLiteral("Card 2") + kLineBreak + kLineBreak + QStringLiteral("The Crossing"),
                         QStringLiteral("Card 3: The Root"), QStringLiteral("Card 4: The Past"),
                         QStringLiteral("Card 5: The Crown"), QStringLiteral("Card 6: The Future"),
                         QStringLiteral("Card 7: The Questioner"), QStringLiteral("Card 8: The House"),
                         QStringLiteral("Card 9: The Inside") + kLineBreak + QStringLiteral("Card 10: The Outcome"),
                         QStringLiteral("Card 9: The Inside") + kLineBreak + QStringLiteral("Card 10: The Outcome")});
    case 2: case 3: case 4: case 5: case 6: case 7:
        // Shows the catalogue text of the next position, i + 1: placing position 0 shows the
        // meaning of position 1.
        if (const SpreadEntry *entry = SpreadCatalogue::byIndex(spread))
            return positionText(*entry, i + 1);
        return std::nullopt;
    case 8:
        return fromList({
            QStringLiteral("Card 2 represents your partner's view towards you."),
            QStringLiteral("Card 3 reflects you expressions, feelings, desires and sentiments."),
            QStringLiteral("Card 4 represents your partner's expressions and sentiments."),
            QStringLiteral("Card 5 represents your unconscious expressions."),
            QStringLiteral("Card 6 represents your partner's unconscious expressions."),
            QStringLiteral("Card 7 represents your inner desires and needs."),
            QStringLiteral("Card 8 represents your partner's inner desires and needs."),
            QStringLiteral("Card 9 tells you about ways of improving your relationship with your partner."),
            QStringLiteral("Card 10 tells the ways your partner can improve your relationship."),
        });
    case 9:
        // Groups the 21 placements: i = 0 shows "Card 2 represents the past", i = 6 shows "Card 8
        // ... the present", and i = 13 shows "Card 15 ... the future".
        if (i >= 0 && i <= 5)
            return QStringLiteral("Card %1 represents the past").arg(i + 2);
        if (i >= 6 && i <= 12)
            return QStringLiteral("Card %1 represents the present").arg(i + 2);
        if (i >= 13 && i <= 19)
            return QStringLiteral("Card %1 reflects the future").arg(i + 2);
        // The last placement returns an empty text, not nothing, so the box is still written once
        // more.
        if (i == 20)
            return QString();
        return std::nullopt;
    case 10:
        return fromList({
            QStringLiteral("Card 2 is Related to Taurus which represents your financial and business matters."),
            QStringLiteral("Card 3 is Related to Gemini which represents communication and education."),
            QStringLiteral("Card 4 is Related to Cancer which represents home, family and childhood concerns."),
            QStringLiteral("Card 5 is Related to Leo which represents the pleasures and leisure of life."),
            QStringLiteral("Card 6 is Related to Virgo which represents work and responsibility."),
            QStringLiteral("Card 7 is Related to Libra which represents close partnership and love."),
            QStringLiteral("Card 8 is Related to Scorpio which reveals all your hidden influences and desires."),
            QStringLiteral("Card 9 is Related to Sagittarius which represents you intimacy in religion and philosophy."),
            QStringLiteral("Card 10 is Related to Capricorn which represents your career and ambition."),
            QStringLiteral("Card 11 is Related to Aquarius which represents your social life and acquaintances."),
            QStringLiteral("Card 12 is Related to Pisces which represents your strengths and weaknesses."),
        });
    case 11:
        return fromList({
            QStringLiteral("Card 2 - Right temple: Reveals the basic emotions, feelings and intuitions."),
            QStringLiteral("Card 3 - Left temple: Reveals the level of practicality and rationality."),
            QStringLiteral("Card 4 - Right shoulder: Reveals our natural ability and common sense."),
            QStringLiteral("Card 5 - Left shoulder: Reveals our learning skills and our capacity to take up things."),
            QStringLiteral("Card 6 - Heart/ centre position: Related to how we tackle our emotions."),
            QStringLiteral("Card 7 - Right hip: Relates to our destiny - the path which we choose."),
            QStringLiteral("Card 8 - Left hip: Reveals our energy level."),
            QStringLiteral("Card 9 - Groin: Reveals the level of sexuality and sensuality."),
            QStringLiteral("Card 10 - feet: Reveals our basic nature."),
        });
    case 12:
        // For indices 0 to 7 this spread writes an empty text after every placement; later indices
        // leave the box alone.
        if (i >= 0 && i <= 7)
            return QString();
        return std::nullopt;
    default:
        return std::nullopt;  // One Card, and no spread at all
    }
}

// Buttons of the form share one height of 375 twips, a 9.75 point sans-serif font and the same
// peach background with black text.
QPushButton *button(const QString &caption, QWidget *parent, double l, double t, double w)
{
    auto *b = new QPushButton(caption, parent);
    twips::place(b, l, t, w, 375);
    b->setFont(twips::sansSerif(9.75));
    colours::paint(b, QColor(255, 224, 192), Qt::black);
    return b;
}

} // namespace

frmVelquenTarotManual::frmVelquenTarotManual()
{
    setWindowTitle(QStringLiteral("Zeph Velquen"));
    setWindowIcon(QIcon(icons::tool(3)));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    QWidget *c = client();
    colours::paint(c, palette().color(QPalette::HighlightedText));

    Label6 = new ClickLabel(brand::kForumText, c);
    twips::place(Label6, 1005, 60, 5550, 465);
    Label6->setFont(twips::verdana(8.25));
    Label6->setLink(true);
    Label6->setWordWrap(true);
    Label6->setAlignment(Qt::AlignCenter);
    colours::paint(Label6, QColor(), Qt::blue);

    picManual = new QLabel(c);
    twips::place(picManual, 90, 480, 2415, 4095);
    picManual->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    fraPictures = new QFrame(c);
    twips::place(fraPictures, 2520, 540, 5055, 4035);
    colours::paint(fraPictures, Qt::white);

    // Every back shows the board's card back, at the size of the deck's boxes.
    const QSize backSize = twips::rect(0, 0, 350, 600).size();
    // One icon is scaled once to the 350 by 600 twip box size and shared by every back, so all
    // backs look alike whatever card they stand for.
    const QIcon back(frmVelquenAuto::cardBack().scaled(backSize, Qt::IgnoreAspectRatio,
                                                       Qt::SmoothTransformation));
    for (int i = 0; i < CardCatalogue::kCount; ++i) {
        auto *box = new QToolButton(fraPictures);
        box->setObjectName(QStringLiteral("p%1").arg(i));
        box->setAutoRaise(true);
        box->setIcon(back);
        box->setIconSize(backSize);
        box->setToolTip(QStringLiteral("Pick this card"));
        // Each box remembers its own index in the lambda, so p_Click gets the deck position, not
        // the sender.
        twips::place(box, 90 + 375 * (i % kDeckColumns), 180 + 630 * (i / kDeckColumns), 350, 600);
        connect(box, &QToolButton::clicked, this, [this, i] { p_Click(i); });
        p << box;
    }

    txtDisp = new QPlainTextEdit(c);
    twips::place(txtDisp, 90, 4620, 7395, 1245);
    txtDisp->setFont(twips::verdana(9.75, true));
    txtDisp->setReadOnly(true);
    txtDisp->setTabChangesFocus(true);

    // The waiting notice stays hidden until complete shows it over the deck during the deal.
    picMessage = WaitingNotice(c, 1133, 2693, Label1, Label2);

    cmdCancel = button(QStringLiteral("Exit"), c, 5370, 5940, 1095);
    cmdBack = button(QStringLiteral("Back"), c, 6510, 5940, 975);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdBack, &QPushButton::clicked, this, [this] { cmdBack_Click(); });
    connect(Label6, &ClickLabel::clicked, this, [] { GoToHomePage(); });

    QMenuBar *bar = menuBar();
    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuStart = mnuFile->addAction(QStringLiteral("&Start Again"), this, [this] { cmdBack->click(); });
    // Kept as an action so the File menu holds the same items, but hidden.
    mnuStart->setVisible(false);   // never offered
    mnuExit = mnuFile->addAction(QStringLiteral("&Exit"), this, [this] { cmdCancel->click(); });
    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    const HelpMenuItems help = fillHelpMenu(mnuHelp);
    mnuOnline = help.online;
    mnuVisit = help.visit;
    mnuUpdate = help.update;
    mnuAbout = help.about;
    mnuMakeMoney = makeMoneyItem(this, bar);

    // Set after all controls are placed, so centreOnScreen uses the final client size.
    setClientSizeTw(7560, 6390);
    centreOnScreen();
}

void frmVelquenTarotManual::Open()
{
    // Only a loaded form is looked at; calling form<> alone would load one just to throw it away.
    if (::isLoaded<frmVelquenTarotManual>()) {
        frmVelquenTarotManual &earlier = form<frmVelquenTarotManual>();
        // A reading being dealt is left alone, and the call shows nothing.
        if (earlier.m_completing)
            return;
        // A new reading starts from a fresh deck, not from the one the last left.
        earlier.m_replaced = true;
        // m_replaced stops Form_Unload from showing frmMain between this unload and the new Show.
        earlier.Unload();
    }
    form<frmVelquenTarotManual>().Show();
}

// ---- preparation, picks and the end of the form ---------------------------------

void frmVelquenTarotManual::Form_Load()
{
    // Marks the reading state as manual before any text or deal is made.
    gManualMode = kTrue;
    // The choice comes from the set-up form while it is up; touching it when
    // it is not would load it, and its load resets the reading state.
    if (::isLoaded<frmVelquenTarot>()) {
        frmVelquenTarot &setUp = form<frmVelquenTarot>();
        spreadName = setUp.card;
        spreadIndex = setUp.MaxCardInSet;
    } else {
        spreadName = gSpreadName;
        spreadIndex = qint16(gSpreadIndex);
    }
    // Shows position 0 before any pick; each pick then shows the position after it.
    ShowCardInfo(QStringLiteral("0"));
    if (const SpreadEntry *spread = SpreadCatalogue::byIndex(spreadIndex))
        pickedSlots = CardArray::withBounds(0, spread->cardCount - 1);
    else
        pickedSlots.erase();

    spreadName = gSpreadName;
    allowReversed = gAllowReversed;
    minorOnly = gMinorOnly;
    majorOnly = gMajorOnly;

    // One of the Arcana offers as many backs as it has cards.
    const deal::DeckPart part = deal::deckPartFor(minorOnly, majorOnly);
    if (part != deal::DeckPart::Whole) {
        const deal::CardRange range = deal::rangeOf(part);
        const int lastBack = range.last - range.first;
        for (int i = 0; i < p.size(); ++i) {
            // Only backs 0 to lastBack stay usable: a range of first 10 and last 20 gives lastBack
            // 10, so eleven backs stay and the rest are hidden.
            p[i]->setEnabled(i <= lastBack);
            p[i]->setVisible(i <= lastBack);
        }
    }

    if (spreadIndex >= 0 && spreadIndex < SpreadCatalogue::kCount) {
        // Cleared first so a missing picture file leaves the box empty rather than showing the
        // earlier spread's picture.
        picManual->setPixmap(QPixmap());
        QPixmap picture;
        if (picture.load(SpreadCatalogue::pictureFile(platform::app().programFolder(), spreadIndex)))
            picManual->setPixmap(picture);
    }
    // Reset on every load, so a replaced form starts counting picks from zero.
    pickCount = 0;
}

void frmVelquenTarotManual::Form_Unload(bool &cancel)
{
    // Window events run inside the deal; the reading is finished first.
    if (m_completing) {
        // Cancelling keeps the form loaded until complete has finished and cleared m_completing.
        cancel = true;
        return;
    }
    // A form unloaded by Open for a new reading does not bring the main menu back.
    if (!m_replaced)
        form<frmMain>().Show();
}

void frmVelquenTarotManual::p_Click(int Index)
{
    // A click queued during the deal must not pick again or deal twice.
    if (m_completing || Index < 0 || Index >= p.size() || !p[Index]->isEnabled())
        return;
    // Hidden and disabled before anything else, so each back can be picked once only.
    p[Index]->hide();
    p[Index]->setEnabled(false);
    // With an upper bound of 9, the clicks at pickCount 0 to 8 fill slots 0 to 8 and show the
    // texts of positions 1 to 9, and the tenth click goes to complete.
    if (pickCount < pickedSlots.upperBound()) {
        pickedSlots.set(pickCount, Index);
        ++pickCount;
        // Loads the main window now, so the deal does not wait for it.
        form<MDIIstrelle>();
        ShowCardInfo(QString::number(pickCount));
        return;
    }
    // The last click deals without being stored in a slot.
    complete();
}

void frmVelquenTarotManual::cmdBack_Click()
{
    if (m_completing)
        return;
    // The front form is shown before this one unloads, so the program always has a window up.
    form<frmVelquenTarotFront>().Show();
    Unload();
    form<frmNagScreen>().Hide();
    form<frmNagScreen2>().Hide();
}

void frmVelquenTarotManual::cmdCancel_Click()
{
    Unload();
}

// ---- the last pick: deal, reading text, board -------------------------------------

void frmVelquenTarotManual::complete()
{
    InputHold hold;
    // Set before any waiting, so events handled during the pause already see the reading as
    // dealing.
    m_completing = true;
    // Held off until the reading is on the board: further picks, Back, Exit
    // and the close box (see p_Click, cmdBack_Click and Form_Unload).
    setEnabled(false);
    picMessage->show();
    picMessage->raise();
    repaint();
    // The notice stays up for three seconds before any card is dealt.
    platform::pauses().pause(3000);

    // Every reading starts on a fresh board, so nothing of an earlier one
    // stays on it, and from empty card lists, so the lists hold this deal only.
    if (::isLoaded<frmVelquenAuto>() && !form<frmVelquenAuto>().Unload()) {
        // The board is busy with a deal of its own: the last pick can be made again.
        picMessage->hide();
        setEnabled(true);
        m_completing = false;
        return;
    }
    // Emptied before the board loads, so DealCardForPosition grows the lists from entry 0.
    gDealtCards.erase();
    gReversedCards.erase();
    // Its load writes the spread header and puts it in the main window, so
    // closing that window waits for the deal like the board does.
    frmVelquenAuto &board = form<frmVelquenAuto>();
    {
        // The guard lives only for the deal and the board's text, so the board is out of dealing
        // before the main window shows.
        frmVelquenAuto::DealInProgress inProgress(board);
        // Deals positions 0 to upperBound, one per slot, and leaves positionIndex one past the
        // last.
        for (positionIndex = 0; positionIndex <= pickedSlots.upperBound(); ++positionIndex)
            DealCardForPosition(positionIndex);
        // Boxes past the spread's last position are hidden, so cards of a longer layout do not
        // show.
        board.hideBoxesFrom(pickedSlots.upperBound() + 1);
        board.showOnBoard();
        board.finishText();
    }

    MDIIstrelle &m = form<MDIIstrelle>();
    // The strip shows the querent the querent form holds, as an automatic reading does.
    m.reading->showQuerent(::isLoaded<frmVelquenTarotFront>() ? form<frmVelquenTarotFront>().querent()
                                                               : Querent{});
    m.Show();
    picMessage->hide();
    // The state is restored before Hide, so the hidden form accepts Back, Exit and unloading
    // again.
    setEnabled(true);
    m_completing = false;
    Hide();
    // The text is shown only after the main window is visible.
    m.showReadingText();
    form<frmNagScreen>().Hide();
    form<frmNagScreen2>().Hide();
    m.activateWindow();
}

void frmVelquenTarotManual::DealCardForPosition(qint16 i)
{
    // Grown first: window events run inside the draw, and the reading state
    // shows the position being dealt.
    gDealtCards.append(0);
    // Index of the placeholder just appended, which the dealt card replaces.
    const int entry = gDealtCards.upperBound();
    QList<qint32> earlier = gDealtCards.values();
    // The placeholder 0 is dropped, so the deal sees only the cards dealt for earlier positions.
    earlier.removeLast();
    const bool crossing = IsCrossingCard(gSpreadIndex, i);
    const deal::DealtCard dealt = deal::dealPosition(earlier, deal::deckPartFor(minorOnly, majorOnly),
                                                     isTrue(allowReversed), crossing);
    drawnCard = dealt.card;
    gDealtCards.set(entry, drawnCard);

    // The crossing card is dealt upright and lies across the first.
    form<frmVelquenAuto>().showFace(i, drawnCard, dealt.reversed, crossing);
    // Only reversed cards go into gReversedCards; upright ones are in gDealtCards alone.
    if (dealt.reversed)
        gReversedCards.append(drawnCard);

    // Spread indices outside the catalogue deal their cards but place none on the board.
    if (gSpreadIndex >= 0 && gSpreadIndex < SpreadCatalogue::kCount)
        placeOnBoard(gSpreadIndex, i);
}

// ---- placing the dealt cards -------------------------------------------------------

void frmVelquenTarotManual::placeOnBoard(int spread, qint16 picIndex)
{
    frmVelquenAuto &board = form<frmVelquenAuto>();
    // Indices past the board's boxes are dropped before the board is touched.
    if (picIndex < 0 || picIndex >= BoardLayoutTable::kBoxCount)
        return;
    // The text changes only when the board placed the box, but the box is shown either way.
    if (board.placeBox(spread, picIndex)) {
        if (const std::optional<QString> text = textAfterPlacing(spread, picIndex))
            setBoxText(txtDisp, *text);
    }
    board.showBox(picIndex);
}

// Each wrapper fixes the spread index; all share placeOnBoard.
void frmVelquenTarotManual::SetPicPlacement0(qint16 picIndex) { placeOnBoard(0, picIndex); }
void frmVelquenTarotManual::SetPicPlacement1(qint16 picIndex) { placeOnBoard(1, picIndex); }
void frmVelquenTarotManual::SetPicPlacement2(qint16 picIndex) { placeOnBoard(2, picIndex); }
void frmVelquenTarotManual::SetPicPlacement3(qint16 picIndex) { placeOnBoard(3, picIndex); }
void frmVelquenTarotManual::SetPicPlacement4(qint16 picIndex) { placeOnBoard(4, picIndex); }
void frmVelquenTarotManual::SetPicPlacement5(qint16 picIndex) { placeOnBoard(5, picIndex); }
void frmVelquenTarotManual::SetPicPlacement6(qint16 picIndex) { placeOnBoard(6, picIndex); }
void frmVelquenTarotManual::SetPicPlacement7(qint16 picIndex) { placeOnBoard(7, picIndex); }
void frmVelquenTarotManual::SetPicPlacement8(qint16 picIndex) { placeOnBoard(8, picIndex); }
void frmVelquenTarotManual::SetPicPlacement11(qint16 picIndex) { placeOnBoard(11, picIndex); }
void frmVelquenTarotManual::SetPicPlacement9(qint16 picIndex) { placeOnBoard(9, picIndex); }
void frmVelquenTarotManual::SetPicPlacement10(qint16 picIndex) { placeOnBoard(10, picIndex); }
void frmVelquenTarotManual::SetPicPlacement12(qint16 picIndex) { placeOnBoard(12, picIndex); }

// ---- the position texts while picking ----------------------------------------------

void frmVelquenTarotManual::ShowCardInfo(const QString &i)
{
    // Looks the spread up by name, not by spreadIndex, so a name unknown to the catalogue leaves
    // the box unchanged.
    const SpreadEntry *spread = SpreadCatalogue::byName(spreadName);
    if (!spread)
        return;
    bool isNumber = false;
    const int position = i.toInt(&isNumber);
    // Text that is not a whole number leaves the box as it is.
    if (!isNumber)
        return;
    if (const std::optional<QString> text = positionText(*spread, position))
        setBoxText(txtDisp, *text);
}
