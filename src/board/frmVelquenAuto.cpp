#include "board/frmVelquenAuto.h"
#include "shell/HelpMenu.h"

#include "board/BoardLayoutTable.h"
#include "board/FaceImages.h"
#include "platform/Platform.h"
#include "platform/Twips.h"
#include "reading/CardCatalogue.h"
#include "reading/PictureTurning.h"
#include "reading/ReadingFile.h"
#include "reading/ReadingText.h"
#include "shell/MDIIstrelle.h"

#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QPainter>

namespace {

// The board's boxes size themselves to their picture, border included.
void setBoxPicture(QLabel *box, const QPixmap &picture)
{
    box->setPixmap(picture);
    box->resize(box->sizeHint());
}

QString faceFile(int card)
{
    return CardCatalogue::faceFile(platform::app().programFolder(), gDeckLetter, card);
}

// The face files of the reading's first `count` cards.
QStringList dealtFaceFiles(int count)
{
    QStringList files;
    for (int i = 0; i < count; ++i)
        files << faceFile(gDealtCards.at(i));
    return files;
}

QTextEdit &readingPanel()
{
    return form<MDIIstrelle>().reading->text();
}

// What Save writes from now on: the reading of the reading state once it is
// on screen, or none while the next reading begins.
void setShownReading(const std::optional<SavedReading> &reading)
{
    form<MDIIstrelle>().reading->setShownReading(reading);
}

} // namespace

frmVelquenAuto::DealInProgress::DealInProgress(frmVelquenAuto &board) : m_board(&board)
{
    board.m_dealing = true;
    if (::isLoaded<MDIIstrelle>()) {
        m_panel = form<MDIIstrelle>().reading;
        m_panel->setDealing(true);
    }
}

frmVelquenAuto::DealInProgress::~DealInProgress()
{
    if (m_board)
        m_board->m_dealing = false;
    if (m_panel)
        m_panel->setDealing(false);
}

frmVelquenAuto::frmVelquenAuto()
{
    setWindowTitle(QStringLiteral("Zeph Velquen"));
    QWidget *c = client();
    QPalette pal = c->palette();
    colours::paint(c, pal.color(QPalette::HighlightedText));
    // The board scrolls itself, so its scroll bar stands at its right edge
    // by the cards rather than across the middle area by the reading text;
    // the board is as wide as its layout and as tall as its spread.
    m_scroll = new QScrollArea(this);
    delete layout()->replaceWidget(c, m_scroll);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(c);
    c->setMinimumWidth(twips::px(BoardLayoutTable::kBoardWidth));

    const QPixmap back = cardBack();
    for (int i = 0; i < BoardLayoutTable::kBoxCount; ++i) {
        auto *box = new QLabel(c);
        box->setObjectName(QStringLiteral("p%1").arg(i));
        box->setFrameStyle(QFrame::Box | QFrame::Plain);
        box->setLineWidth(BoardLayoutTable::kBoxBorderPixels);
        colours::paint(box, pal.color(QPalette::Base), pal.color(QPalette::Text));
        setBoxPicture(box, back);
        box->hide();
        box->setEnabled(false);
        p << box;

        auto *number = new QLabel(QString::number(i + 1), box);
        number->setObjectName(QStringLiteral("lbl%1").arg(i));
        number->setFont(numberFont());
        QPalette np = number->palette();
        np.setColor(QPalette::Active, QPalette::WindowText, Qt::magenta);
        np.setColor(QPalette::Inactive, QPalette::WindowText, Qt::magenta);
        number->setPalette(np);
        number->setAttribute(Qt::WA_TranslucentBackground);
        twips::place(number, i == 6 ? 120 : 0, 0, 615, 495);
        number->hide();
        number->setEnabled(false);
        lbl << number;
    }

    installMenus();
}

QFont frmVelquenAuto::numberFont()
{
    QFont font(QStringLiteral("Arial Black"));
    font.setPointSizeF(14.25);
    font.setWeight(QFont::Black);
    return font;
}

QPixmap frmVelquenAuto::cardBack()
{
    using namespace BoardLayoutTable;
    QPixmap back(kFaceWidthPixels, kFaceHeightPixels);
    back.fill(QColor(40, 22, 96));
    QPainter painter(&back);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(214, 182, 92), 3));
    painter.drawRoundedRect(QRectF(6, 6, kFaceWidthPixels - 12, kFaceHeightPixels - 12), 8, 8);
    painter.setPen(QPen(QColor(214, 182, 92), 1.5));
    const QPointF centre(kFaceWidthPixels / 2.0, kFaceHeightPixels / 2.0);
    for (int ring = 1; ring <= 4; ++ring)
        painter.drawEllipse(centre, 12.0 * ring, 18.0 * ring);
    painter.drawLine(QPointF(centre.x(), 14), QPointF(centre.x(), kFaceHeightPixels - 14));
    painter.drawLine(QPointF(14, centre.y()), QPointF(kFaceWidthPixels - 14, centre.y()));
    return back;
}

void frmVelquenAuto::installMenus()
{
    mnuFile = new QMenu(QStringLiteral("File"), this);
    mnuStart = mnuFile->addAction(QStringLiteral("&Start Again"));
    mnuStart->setEnabled(false);
    mnuExit = mnuFile->addAction(QStringLiteral("&Exit"), this, [this] { mnuExit_Click(); });
    mnuHelp = new QMenu(QStringLiteral("&Help"), this);
    const HelpMenuItems help = fillHelpMenu(mnuHelp, QStringLiteral("Check for Software &Update"),
                                            QStringLiteral("About &Software"));
    mnuHelpOnline = help.online;
    mnuVisitOnline = help.visit;
    mnuUpdate = help.update;
    mnuAbout = help.about;
    mnuMakeMoney = makeMoneyItem(this);
}

void frmVelquenAuto::showMenusInMainWindow(bool boardActive)
{
    if (::isLoaded<MDIIstrelle>())
        form<MDIIstrelle>().showChildMenus({mnuFile, mnuHelp}, boardActive);
}

void frmVelquenAuto::mnuExit_Click()
{
    form<MDIIstrelle>().Unload();
}

// ---- loading and starting a reading ------------------------------------------

std::optional<frmVelquenAuto::Variant> frmVelquenAuto::variantFor(Flag minorOnly, Flag majorOnly,
                                                                  Flag allowReversed)
{
    struct Row {
        Flag minor, major, reversed;
        Variant variant;
    };
    static const Row rows[] = {
        {kFalse, kFalse, kFalse, Variant::DONE1}, {kTrue, kFalse, kFalse, Variant::DONE2},
        {kFalse, kTrue, kFalse, Variant::DONE3},  {kFalse, kFalse, kTrue, Variant::DONE4},
        {kTrue, kFalse, kTrue, Variant::DONE5},   {kFalse, kTrue, kTrue, Variant::DONE6},
    };
    for (const Row &row : rows)
        if (minorOnly == row.minor && majorOnly == row.major && allowReversed == row.reversed)
            return row.variant;
    return std::nullopt;
}

void frmVelquenAuto::Form_Load()
{
    // A child of the main window shows there as soon as it is loaded, so that
    // the main window knows it (and keeps it) while the deal runs.
    showOnBoard();
    beginReading();
}

void frmVelquenAuto::Form_Unload(bool &cancel)
{
    // Window events run inside a deal; the board stays until the deal ends.
    if (m_dealing) {
        cancel = true;
        return;
    }
    showMenusInMainWindow(false);
}

void frmVelquenAuto::scrollToTop()
{
    m_scroll->verticalScrollBar()->setValue(0);
}

void frmVelquenAuto::beginReading()
{
    scrollToTop();
    ReadingPanel panel(readingPanel());
    panel.clear();
    setShownReading(std::nullopt);
    WriteSpreadHeader(readingPanel(), gSpreadName);
    const std::optional<Variant> variant = variantFor(gMinorOnly, gMajorOnly, gAllowReversed);
    if (isTrue(gAutoRequested) && variant)
        callVariant(*variant);
    if (isTrue(gManualRequested) && variant)
        Clear_PicBox();
}

void frmVelquenAuto::callVariant(Variant v)
{
    qint32 count = gSpreadCardCount;
    switch (v) {
    case Variant::DONE1: {
        qint16 count16 = qint16(gSpreadCardCount);
        DONE1(count16);
        break;
    }
    case Variant::DONE2: DONE2(count); break;
    case Variant::DONE3: DONE3(count); break;
    case Variant::DONE4: DONE4(count); break;
    case Variant::DONE5: DONE5(count); break;
    case Variant::DONE6: DONE6(count); break;
    }
}

void frmVelquenAuto::StartReading()
{
    if (::isLoaded<frmVelquenAuto>() && form<frmVelquenAuto>().dealing())
        return;
    const bool wasLoaded = ::isLoaded<frmVelquenAuto>();
    frmVelquenAuto &board = form<frmVelquenAuto>();   // a fresh board deals in its load
    if (wasLoaded)
        board.beginReading();
    board.showOnBoard();
}

void frmVelquenAuto::showOnBoard()
{
    // In place of a dictionary there: a reading shows with its own panels.
    form<MDIIstrelle>().showFor(MDIIstrelle::Tool::Tarot);
    Show();
    // Borderless at the top left of the main window's middle area, at its
    // full size: the area scrolls to reach the lower rows.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        if (!(sub->windowFlags() & Qt::FramelessWindowHint)) {
            sub->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
            sub->show();
        }
        sub->move(0, 0);
        if (!m_menusFollowActivation) {
            m_menusFollowActivation = true;
            QMdiArea *area = sub->mdiArea();
            connect(area, &QMdiArea::subWindowActivated, this,
                    [this, sub](QMdiSubWindow *active) { showMenusInMainWindow(active == sub); });
            // The middle area changed its size: the board follows its height.
            connect(&form<MDIIstrelle>(), &MDIIstrelle::childAreaChanged, this, [this] { fitToSpread(); });
        }
    }
    fitToSpread();
    showMenusInMainWindow(true);
}

void frmVelquenAuto::fitToSpread()
{
    // The board reaches a margin below its lowest card, or fills the view.
    constexpr int kFootMarginTw = 240;
    int foot = 0;
    for (const QLabel *box : std::as_const(p))
        if (!box->isHidden())
            foot = qMax(foot, box->geometry().bottom() + 1);
    client()->setMinimumHeight(foot > 0 ? foot + twips::px(kFootMarginTw) : 0);

    // The board's window: the board and its scroll bar, the middle area's
    // full height, and never wider than that area.
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (!sub || !sub->mdiArea())
        return;
    const QSize area = sub->mdiArea()->viewport()->size();
    const int width = client()->minimumWidth() + m_scroll->verticalScrollBar()->sizeHint().width();
    sub->resize(qMin(width, area.width()), area.height());
}

void frmVelquenAuto::Clear_PicBox()
{
    for (int i = 0; i <= 9; ++i)
        p[i]->setPixmap(QPixmap());
}

// ---- the dealing family --------------------------------------------------------

void frmVelquenAuto::DONE1(qint16 &no)
{
    if (m_dealing) {
        // No replay in the middle of a deal, and the request does not stay
        // behind to replay the file over a later reading.
        gReplaySaved = kFalse;
        return;
    }
    if (isTrue(gReplaySaved)) {
        replaySaved(no);
        return;
    }
    deal(no, deal::DeckPart::Whole, false);
}

void frmVelquenAuto::DONE2(qint32 &no) { deal(no, deal::DeckPart::Minor, false); }
void frmVelquenAuto::DONE3(qint32 &no) { deal(no, deal::DeckPart::Major, false); }
void frmVelquenAuto::DONE4(qint32 &no) { deal(no, deal::DeckPart::Whole, true); }
void frmVelquenAuto::DONE5(qint32 &no) { deal(no, deal::DeckPart::Minor, true); }
void frmVelquenAuto::DONE6(qint32 &no) { deal(no, deal::DeckPart::Major, true); }

bool frmVelquenAuto::guardHolds(deal::DeckPart part, bool reversals) const
{
    const Flag minor = toFlag(part == deal::DeckPart::Minor);
    const Flag major = toFlag(part == deal::DeckPart::Major);
    return gMinorOnly == minor && gMajorOnly == major && gAllowReversed == toFlag(reversals);
}

void frmVelquenAuto::deal(int no, deal::DeckPart part, bool reversals)
{
    if (m_dealing)
        return;   // a window event asked for a deal inside this one
    gDealtCards.redim(no);
    if (reversals)
        gReversedCards.erase();

    const std::optional<int> spread =
        guardHolds(part, reversals) ? FindBoardLayout(no, gSpreadName) : std::nullopt;
    if (!spread) {
        finishText();
        return;
    }
    DealInProgress inProgress(*this);
    const QList<deal::DealtCard> dealt =
        deal::dealSpread(no, part, reversals, CrossingPositionOf(*spread));
    QList<bool> reversed;
    for (int i = 0; i < dealt.size(); ++i) {
        gDealtCards.set(i, dealt.at(i).card);
        if (dealt.at(i).reversed)
            gReversedCards.append(dealt.at(i).card);
        reversed << dealt.at(i).reversed;
    }
    showReading(*spread, reversed, WholeReadingCaret::AtStart);
}

void frmVelquenAuto::showReading(int spread, const QList<bool> &reversed, WholeReadingCaret caret)
{
    const int count = int(reversed.size());
    // The faces decode side by side while the reading text is written.
    FaceImages faces(dealtFaceFiles(count));
    writeWholeText(caret);
    for (int i = 0; i < count; ++i) {
        placeBox(spread, i);
        showFacePicture(i, faces.take(i), reversed.at(i), IsCrossingCard(spread, i));
    }
    hideBoxesFrom(count);
    fitToSpread();
}

void frmVelquenAuto::hideBoxesFrom(int position)
{
    for (int i = position; i < p.size(); ++i) {
        p[i]->hide();
        lbl[i]->hide();
    }
}

bool frmVelquenAuto::placeBox(int spread, int position)
{
    const std::optional<BoardPosition> at = BoardPositionOf(spread, position);
    if (!at || position >= p.size())
        return false;
    twips::move(p[position], at->left, at->top);
    return true;
}

void frmVelquenAuto::showBox(int position)
{
    if (position < 0 || position >= p.size())
        return;
    lbl[position]->setEnabled(true);
    lbl[position]->setVisible(true);
    p[position]->setEnabled(true);
    p[position]->setVisible(true);
}

void frmVelquenAuto::showFace(int position, int card, bool reversed, bool crossed)
{
    showFacePicture(position, FaceImages::loadOne(faceFile(card)), reversed, crossed);
}

void frmVelquenAuto::showFacePicture(int position, QPixmap face, bool reversed, bool crossed)
{
    if (position < 0 || position >= p.size())
        return;
    QLabel *box = p[position];
    // A face that cannot be read shows the card's back, never another card.
    if (face.isNull())
        face = cardBack();
    setBoxPicture(box, face);
    if (reversed)
        Rotate180(*box);
    if (crossed)
        Rotate90(*box);
    showBox(position);
}

void frmVelquenAuto::finishText()
{
    // The header written at the start stays in view during the deal; the
    // finished text is written whole, header and all, in one edit.
    writeWholeText(WholeReadingCaret::AtStart);
}

void frmVelquenAuto::writeWholeText(WholeReadingCaret caret)
{
    WriteWholeReading(readingPanel(), gSpreadName, gDealtCards, gReversedCards, caret);
    setShownReading(readingfile::currentReading());
}

// ---- the replay of a saved reading -----------------------------------------------

void frmVelquenAuto::replaySaved(int no)
{
    // A one-shot request: whatever follows, a later reading deals afresh.
    gReplaySaved = kFalse;
    gSpreadName = gSavedSpreadName;
    const std::optional<int> spread = FindBoardLayout(no, gSavedSpreadName);
    if (!spread)
        return;

    // The saved reading becomes the current one, so Save writes it back.
    gDealtCards.redim(no);
    gReversedCards = gSavedReversedCards;
    QList<bool> reversed;
    for (int i = 0; i < no; ++i) {
        gDealtCards.set(i, gSavedCards.at(i));
        reversed << ArrayContains(gDealtCards.at(i), gReversedCards);
    }
    gSpreadCardCount = no;
    gSpreadIndex = *spread;
    gManualMode = kFalse;

    // The saved reading shows from the board's top, as a deal does.
    scrollToTop();
    showReading(*spread, reversed, WholeReadingCaret::AfterText);
    showOnBoard();
}
