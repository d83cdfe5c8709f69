/*
 * The set-up form where the querent picks a deck, a spread, an arcana filter and reverse cards
 * before a reading. The constructor builds the widgets in twips, the tab order and the Help menu,
 * and connects the handlers; Form_Load then fills the deck and spread lists and selects the first
 * spread. The selection handlers keep gDeckLetter, gSpreadIndex, i and no current. AutoCast and
 * Manual copy the choices through captureChoice and then handChoiceOn into the shared g* values,
 * start the reading and unload the form. autoPressed and manualPressed, held by Pressed, block a
 * second start and stop Form_Unload from showing the main form again.
 */
#include "reading/frmVelquenTarot.h"
#include "shell/HelpMenu.h"
#include "board/ReadyForReading.h"
#include "board/frmVelquenAuto.h"
#include "manual/frmVelquenTarotManual.h"
#include "platform/Platform.h"
#include "platform/Twips.h"
#include "reading/SpreadCatalogue.h"
#include "reading/TarotArt.h"
#include "reading/TarotReadingPanel.h"
#include "reading/WaitingNotice.h"
#include "reading/frmVelquenTarotFront.h"
#include "shell/BrandTexts.h"
#include "shell/Icons.h"
#include "shell/MDIIstrelle.h"
#include "shell/WebPages.h"
#include "shell/frmMain.h"
#include "shell/frmNagScreen.h"
#include "shell/frmNagScreen2.h"

namespace {

QPushButton *button(const QString &caption, QWidget *parent, double l, double t)
{
    auto *b = new QPushButton(caption, parent);
    // Every button made here has the same 1575 x 375 twips size and peach-on-black colours.
    twips::place(b, l, t, 1575, 375);
    b->setFont(twips::verdana(8.25));
    colours::paint(b, QColor(255, 224, 192), Qt::black);
    return b;
}

// Draws a widget that has just been shown, on the screen before the handler
// goes on: what its showing left pending for it and its children (without
// that a repaint draws the frame and leaves its texts out) is handled first.
// Nothing else of the window is drawn again.
void drawNow(QWidget &shown)
{
    // Children are handled before the frame itself, and repaint() paints right away instead of
    // queueing, so the notice appears before a blocking pause or deal.
    for (QWidget *child : shown.findChildren<QWidget *>())
        QCoreApplication::sendPostedEvents(child);
    QCoreApplication::sendPostedEvents(&shown);
    shown.repaint();
}

// Sets a flag for the life of a handler.
struct Pressed {
    // The destructor clears the flag on every way out of the handler, early returns included, so
    // the flag stays true for the whole reading start.
    bool &flag;
    explicit Pressed(bool &f) : flag(f) { flag = true; }
    ~Pressed() { flag = false; }
};

} // namespace

frmVelquenTarot::frmVelquenTarot()
{
    setWindowTitle(QStringLiteral("Zeph Velquen"));
    setWindowIcon(QIcon(icons::tool(3)));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QWidget *c = client();
    auto *background = new QLabel(c);
    background->setPixmap(tarotart::collage());
    twips::place(background, 0, 0, 9000, 6195);
    background->setScaledContents(true);
    c->setFont(twips::verdana(8.25));

    // A click on this label opens the home page, as connected below.
    Label6 = new ClickLabel(brand::kForumText, c);
    twips::place(Label6, 1710, 30, 5460, 465);
    Label6->setFont(twips::verdana(8.25, false, true));
    Label6->setWordWrap(true);
    Label6->setAlignment(Qt::AlignCenter);
    colours::paint(Label6, Qt::white, Qt::blue);
    Label6->setCursor(Qt::PointingHandCursor);

    lblName = controls::boldLabel(QStringLiteral("Name"), c, 120, 480, 555, 195);
    txtName = controls::querentBox(c, 1020, 480, 1695, 285);
    lblDOB = controls::boldLabel(QStringLiteral("Date of Birth"), c, 2760, 495, 1230, 195);
    txtDOB = controls::querentBox(c, 4200, 480, 1575, 285);
    lblCountry = controls::boldLabel(QStringLiteral("Country"), c, 6000, 495, 765, 195);
    txtCountry = controls::querentBox(c, 6960, 480, 1575, 285);
    lblQ = controls::boldLabel(QStringLiteral("Question"), c, 120, 1065, 855, 255);
    // This text is replaced in Form_Load by the front form's question.
    txtQ = new QPlainTextEdit(QStringLiteral("aa"), c);
    twips::place(txtQ, 1200, 960, 3975, 495);
    txtQ->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtQ->setTabChangesFocus(true);
    colours::paint(txtQ, QColor(), Qt::blue);

    Label4 << controls::boldLabel(QStringLiteral("Select Deck"), c, 5280, 960, 1140, 195)
           << controls::boldLabel(QStringLiteral("Select Spread"), c, 5280, 1620, 1350, 195);
    for (QLabel *l : Label4)
        colours::paint(l, QColor(), Qt::red);
    cboCards = new QComboBox(c);
    twips::place(cboCards, 5280, 1230, 3495, 315);
    lstOption = new QListWidget(c);
    twips::place(lstOption, 5280, 1890, 3495, 1230);
    lstOption->setSelectionMode(QAbstractItemView::SingleSelection);

    txtDisp = new QPlainTextEdit(c);
    twips::place(txtDisp, 120, 1530, 2775, 3735);
    txtDisp->setFont(twips::verdana(8.25, true));
    txtDisp->setReadOnly(true);
    txtDisp->setTabChangesFocus(true);
    pctCard = new QLabel(c);
    twips::place(pctCard, 3000, 1530, 2175, 3735);
    pctCard->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    colours::paint(pctCard, palette().color(QPalette::Button));

    frmArcane = new QGroupBox(QStringLiteral("Select One Option"), c);
    twips::place(frmArcane, 5280, 3210, 3495, 615);
    colours::paint(frmArcane, palette().color(QPalette::Button));
    chkHA = new QCheckBox(QStringLiteral("Major Arcana"), frmArcane);
    twips::place(chkHA, 240, 240, 1455, 255);
    chkLA = new QCheckBox(QStringLiteral("Minor Arcana"), frmArcane);
    twips::place(chkLA, 1800, 240, 1455, 255);
    chkRev = new QCheckBox(QStringLiteral("Allow Reverse Cards"), c);
    // The box is placed only 225 twips wide; Label3, its buddy, sits beside it and shows the
    // caption.
    twips::place(chkRev, 6000, 3990, 225, 195);
    // Reverse cards start allowed; unticking this box adds a 3-second pause in cmdAuto_Click.
    chkRev->setChecked(true);
    Label3 = controls::boldLabel(QStringLiteral("Allow Reverse Cards"), c, 6300, 3990, 1995, 195);
    Label3->setBuddy(chkRev);

    cmdManual = button(QStringLiteral("Manual"), c, 5430, 4410);
    cmdAuto = button(QStringLiteral("AutoCast"), c, 7200, 4410);
    cmdBack = button(QStringLiteral("Back"), c, 5430, 4890);
    cmdCancel = button(QStringLiteral("Exit"), c, 7200, 4890);

    fraFullBrand = new QGroupBox(c);
    twips::place(fraFullBrand, 0, 5400, 8865, 855);
    colours::paint(fraFullBrand, Qt::white);
    lblCobrand = new QLabel(brand::kCobrandText, fraFullBrand);
    twips::place(lblCobrand, 120, 165, 8625, 615);
    lblFullBrand = new QLabel(brand::kFullBrandText, fraFullBrand);
    twips::place(lblFullBrand, 120, 160, 8625, 615);
    for (QLabel *l : {lblCobrand, lblFullBrand}) {
        l->setFont(twips::verdana(8.25, true, true));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        colours::paint(l, Qt::white, Qt::blue);
    }

    // The notice stays hidden until cmdAuto_Click shows it.
    picMessage = WaitingNotice(c, 1860, 1860, Label1, Label2);

    QWidget *order[] = {txtName, txtDOB, txtCountry, txtQ, cboCards, lstOption, chkHA, chkLA, chkRev,
                        cmdManual, cmdAuto, cmdBack, cmdCancel};
    // Starting at 1 pairs each widget with the one before it: 13 widgets give 12 setTabOrder
    // calls.
    for (std::size_t k = 1; k < std::size(order); ++k)
        setTabOrder(order[k - 1], order[k]);

    // The File menu is never offered: it is left out.
    QMenuBar *bar = menuBar();
    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    const HelpMenuItems help = fillHelpMenu(mnuHelp);
    mnuOnline = help.online;
    mnuVisit = help.visit;
    mnuUpdate = help.update;
    mnuSoftware = help.about;
    mnuMakeMoney = makeMoneyItem(this, mnuHelp);

    connect(Label6, &ClickLabel::clicked, this, [] { GoToHomePage(); });
    connect(cboCards, &QComboBox::currentIndexChanged, this, [this] { cboCards_Click(); });
    // Ticking a box in code runs its handler too, as a click does.
    connect(chkHA, &QCheckBox::toggled, this, [this] { chkHA_Click(); });
    connect(chkLA, &QCheckBox::toggled, this, [this] { chkLA_Click(); });
    connect(lstOption, &QListWidget::currentRowChanged, this, [this] { lstOption_Click(); });
    connect(cmdAuto, &QPushButton::clicked, this, [this] { cmdAuto_Click(); });
    connect(cmdManual, &QPushButton::clicked, this, [this] { cmdManual_Click(); });
    connect(cmdBack, &QPushButton::clicked, this, [this] { cmdBack_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    setClientSizeTw(8880, 6195);
    centreOnScreen();
    PrepareReadingWhileShown(*this, *picMessage);
}

void frmVelquenTarot::Form_Load()
{
    cboCards->addItem(QStringLiteral("Rider Waite Tarot Deck"));
    cboCards->addItem(QStringLiteral("Marseilles Tarot Deck"));
    cboCards->setCurrentIndex(0);
    // Set directly so the deck letter matches row 0 without depending on the index-change signal.
    gDeckLetter = QStringLiteral("r");
    ResetReadingState();
    // The front form's question is shown here after a "Question: " prefix.
    txtQ->setPlainText(QStringLiteral("Question: ") + form<frmVelquenTarotFront>().strQ);
    for (const SpreadEntry &spread : SpreadCatalogue::entries())
        lstOption->addItem(spread.listName);
    // The first spread's description is shown before any row becomes current.
    if (const SpreadEntry *first = SpreadCatalogue::byIndex(0))
        txtDisp->setPlainText(first->description);
    showPicture(SpreadCatalogue::pictureFile(platform::app().programFolder(), 0));
    // Making row 0 current runs lstOption_Click through currentRowChanged, which sets the spread
    // index and the card count for that row.
    lstOption->setCurrentRow(0);
}

void frmVelquenTarot::Form_Unload(bool &)
{
    // After a start button, the reading takes the screen, so the main form is shown again only
    // when the form closes by Exit or the close box.
    if (!autoPressed && !manualPressed)
        form<frmMain>().Show();
}

void frmVelquenTarot::showQuerent(const Querent &querent)
{
    ShowQuerentIn(querent, *txtName, *txtDOB, *txtCountry, *txtQ);
}

void frmVelquenTarot::cboCards_Click()
{
    // Only index 0 means "r"; every other index, -1 for an empty list included, gives "m".
    gDeckLetter = cboCards->currentIndex() == 0 ? QStringLiteral("r") : QStringLiteral("m");
}

void frmVelquenTarot::chkHA_Click()
{
    // Both boxes may be unticked together, but not ticked together. Unticking the other box fires
    // its handler, which then sees only one box ticked and stops, so the two handlers never loop.
    if (chkHA->isChecked() && chkLA->isChecked())
        chkLA->setChecked(false);
}

void frmVelquenTarot::chkLA_Click()
{
    if (chkHA->isChecked() && chkLA->isChecked())
        chkHA->setChecked(false);
}

void frmVelquenTarot::lstOption_Click()
{
    const int row = lstOption->currentRow();
    if (row < 0)
        return;
    gSpreadIndex = row;
    // The row is at most 12, so it fits i's 16 bits.
    i = qint16(row);
    showPicture(SpreadCatalogue::pictureFile(platform::app().programFolder(), i));
    ShowSpreadInfo(i);
}

void frmVelquenTarot::ShowSpreadInfo(qint16 index)
{
    MaxCardInSet = index;
    if (const SpreadEntry *spread = SpreadCatalogue::byIndex(index)) {
        txtDisp->setPlainText(QString());
        txtDisp->setPlainText(spread->description);
        // An index outside 0..12 leaves no at the previous spread's count.
        no = spread->cardCount;
    }
}

void frmVelquenTarot::showPicture(const QString &file)
{
    const QPixmap picture(file);
    // A missing or unreadable picture leaves the previous one in place.
    if (!picture.isNull())
        pctCard->setPixmap(picture);
}

void frmVelquenTarot::captureChoice()
{
    // card holds the spread's list name, which is matched exactly wherever a spread is recognised;
    // it is empty when no row is current.
    card = lstOption->currentItem() ? lstOption->currentItem()->text() : QString();
    rboo = toFlag(chkRev->isChecked());
    lboo = toFlag(chkLA->isChecked());
    hboo = toFlag(chkHA->isChecked());
}

void frmVelquenTarot::handChoiceOn(Flag manualMode)
{
    // Must follow captureChoice, since it copies card, no and the three flags. autoPressed is true
    // while cmdAuto_Click runs, so gAutoRequested is true only for that path.
    gManualMode = manualMode;
    gAutoRequested = toFlag(autoPressed);
    gManualRequested = toFlag(manualPressed);
    gSpreadName = card;
    gSpreadCardCount = no;
    gMinorOnly = lboo;
    gMajorOnly = hboo;
    gAllowReversed = rboo;
}

void frmVelquenTarot::cmdAuto_Click()
{
    // A click that waited through the pause or the deal starts nothing more.
    if (autoPressed || manualPressed)
        return;
    // Exit, Back and the closes wait for the reading: the deal runs window events.
    InputHold hold;
    // The flag is still true when Unload runs further down, so Form_Unload does not bring back the
    // main form.
    Pressed pressed(autoPressed);
    captureChoice();
    picMessage->show();
    picMessage->raise();
    // Drawn now because the pause and the deal below keep the handler running before the window
    // could repaint it.
    drawNow(*picMessage);
    if (!chkRev->isChecked())
        platform::pauses().pause(3000);
    // kFalse marks the automatic mode.
    handChoiceOn(kFalse);

    MDIIstrelle &m = form<MDIIstrelle>();
    // The panel receives the querent as typed in this form's four boxes.
    m.reading->showQuerent({txtName->text(), txtDOB->text(), txtCountry->text(), txtQ->toPlainText()});

    // Deals on a board already loaded too, and shows it at the top left.
    frmVelquenAuto::StartReading();

    m.showReadingText();
    form<frmNagScreen>().Hide();
    form<frmNagScreen2>().Hide();
    Unload();
    // The keys go to the reading in front, not to the form that went.
    m.activateWindow();
}

void frmVelquenTarot::cmdManual_Click()
{
    if (autoPressed || manualPressed)
        return;
    InputHold hold;
    // The flag stays set through Unload below, so Form_Unload leaves the main form hidden.
    Pressed pressed(manualPressed);
    captureChoice();
    // The g* values are set before frmVelquenTarotManual::Open runs.
    handChoiceOn(kTrue);
    frmVelquenTarotManual::Open();
    Unload();
    form<frmNagScreen>().Hide();
    form<frmNagScreen2>().Hide();
}

void frmVelquenTarot::cmdBack_Click()
{
    // Back hides rather than unloads, so Form_Unload does not run and the form keeps its choices
    // for a return.
    form<frmVelquenTarotFront>().Show();
    form<frmNagScreen>().Hide();
    form<frmNagScreen2>().Hide();
    Hide();
}

void frmVelquenTarot::cmdCancel_Click()
{
    // Neither start flag is set here, so Form_Unload shows the main form again.
    Unload();
}
