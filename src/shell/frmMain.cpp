/*
 * Builds the launcher window and turns its four tool buttons into the opening of a tool. The
 * constructor lays every control out in twips: a banner link, a description, four framed tool
 * sections each holding one button and two icons, a panel with two overlapping brand labels, and
 * the File and Help menus. A button click opens the chosen tool, sets the two dictionary mode
 * flags when a dictionary is chosen, and then hides the launcher and both nag screens. Unloading
 * the launcher shows the second nag screen. bringToFront lets the start-up form decide which brand
 * label sits in front.
 */
#include "shell/frmMain.h"
#include "shell/HelpMenu.h"
#include "abilitytest/frmDravimorSoftwareMain.h"
#include "platform/BusyCursor.h"
#include "platform/Controls.h"
#include "platform/Twips.h"
#include "dictionary/frmIstrelleMain.h"
#include "dictionary/frmKorvanthMain.h"
#include "reading/frmVelquenTarotOpen.h"
#include "shell/BrandTexts.h"
#include "shell/Icons.h"
#include "shell/MDIIstrelle.h"
#include "shell/ModeFlags.h"
#include "shell/WebPages.h"
#include "shell/frmNagScreen.h"
#include "shell/frmNagScreen2.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

// Makes one of the four tool frames. All four share the left edge, width and height and differ
// only in caption and top, so they stack down the client area.
QGroupBox *toolFrame(QWidget *parent, const QString &caption, int top)
{
    auto *f = new QGroupBox(caption, parent);
    twips::place(f, 120, top, 8055, 1095);
    f->setFont(twips::verdana(11.25, true));
    colours::paint(f, colours::purple, colours::lightYellow);
    return f;
}

} // namespace

frmMain::frmMain()
{
    setWindowTitle(QStringLiteral("Zeph Orvelle v1.30"));
    setWindowIcon(QIcon(icons::program()));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QWidget *c = client();
    colours::paint(this, colours::purple, Qt::white);
    c->setFont(twips::verdana(8.25));

    Frame2 = new QGroupBox(c);
    twips::place(Frame2, 120, 0, 8055, 615);
    colours::paint(Frame2, colours::purple, Qt::white);
    lblQuorvale = new ClickLabel(brand::kForumText, Frame2);
    twips::place(lblQuorvale, 120, 120, 7800, 465);
    lblQuorvale->setFont(twips::verdana(9, true, true));
    lblQuorvale->setAlignment(Qt::AlignCenter);
    lblQuorvale->setWordWrap(true);
    lblQuorvale->setLink(true);

    Label1 = new QLabel(QStringLiteral(
        "Psychics and Tarot have been very popular techniques of esoteric divination since the ancient "
        "ages. Zeph Orvelle combines the worlds of both Psychism and Tarot and gives you a package of "
        "useful softwares that can help you in your everyday life."), c);
    twips::place(Label1, 240, 600, 7935, 855);
    Label1->setFont(twips::verdana(8.25, true));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    colours::paint(Label1, QColor(), QColor(0, 255, 0));

    // Frames are created in screen order, top to bottom, which is not the button order: button 0
    // (Istrelle) goes into Frame1, the third frame down, and button 1 goes into Frame3, the first.
    Frame3 = toolFrame(c, QStringLiteral("Dravimor Software"), 2040);
    Frame5 = toolFrame(c, QStringLiteral("Velquen"), 3240);
    Frame1 = toolFrame(c, QStringLiteral("Istrelle"), 4440);
    Frame4 = toolFrame(c, QStringLiteral("Korvanth"), 5520);

    // Button index -> its frame, its top, and the two icon boxes beside it.
    struct Tool { QGroupBox *frame; int top; int iconLeft; int iconRight; int iconTop; };
    // Row i describes button i, so it lines up with captions[i] and with the index passed to
    // cmdSelectOption_Click. The Velquen row sits 8 twips higher than the other three.
    const Tool tools[4] = {
        {Frame1, 368, 0, 3, 360},
        {Frame3, 368, 1, 4, 360},
        {Frame4, 368, 2, 5, 360},
        {Frame5, 360, 7, 6, 352},
    };
    const QString captions[4] = {QStringLiteral("Istrelle"), QStringLiteral("Dravimor Software"),
                                 QStringLiteral("Korvanth"), QStringLiteral("Velquen")};
    // Sized first so the loop can store each icon at its box number. The eight box numbers in the
    // table (0 and 3, 1 and 4, 2 and 5, 7 and 6) fill every slot exactly once; for example, button
    // 3's left icon lands in slot 7 and its right icon in slot 6.
    picIcon.resize(8);
    for (int i = 0; i < 4; ++i) {
        auto *b = new QPushButton(captions[i], tools[i].frame);
        b->setObjectName(QStringLiteral("cmdSelectOption_%1").arg(i));
        twips::place(b, 2520, tools[i].top, 3255, 495);
        b->setFont(twips::verdana(8.25, true));
        colours::paint(b, colours::buttonGrey, Qt::black);
        // i is captured by value so each button reports its own index. Buttons are appended in the
        // same index order, so cmdSelectOption[i] is button i.
        connect(b, &QPushButton::clicked, this, [this, i] { cmdSelectOption_Click(i); });
        cmdSelectOption << b;
        const int boxes[2] = {tools[i].iconLeft, tools[i].iconRight};
        const int lefts[2] = {1680, 6120};
        for (int k = 0; k < 2; ++k) {
            auto *pic = new QLabel(tools[i].frame);
            twips::place(pic, lefts[k], tools[i].iconTop, 510, 510);
            pic->setAlignment(Qt::AlignCenter);
            // Both icons beside a button show the same picture, chosen by the button index.
            pic->setPixmap(icons::tool(i));
            picIcon[boxes[k]] = pic;
        }
    }

    fraFullBrand = new QGroupBox(c);
    twips::place(fraFullBrand, 120, 6720, 8055, 1095);
    colours::paint(fraFullBrand, colours::purple, Qt::white);
    lblCobrand = new ClickLabel(brand::kCobrandText, fraFullBrand);
    lblFullBrand = new ClickLabel(brand::kFullBrandText, fraFullBrand);   // later: in front
    // Both labels get identical geometry, so they overlap exactly and only the one raised last is
    // visible. The start-up form's random pick calls bringToFront to choose between them.
    for (ClickLabel *l : {lblCobrand, lblFullBrand}) {
        twips::place(l, 1155, 240, 5985, 615);
        l->setFont(twips::verdana(8.25, true, true));
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        colours::paint(l, colours::purple, Qt::white);
        l->setLink(true);
    }
    connect(lblCobrand, &ClickLabel::clicked, this, [] { GoToCoBrandPage(); });
    connect(lblFullBrand, &ClickLabel::clicked, this, [] { GoToFullBrandPage(); });
    connect(lblQuorvale, &ClickLabel::clicked, this, [] { GoToHomePage(); });

    QMenuBar *bar = menuBar();
    nuFile = bar->addMenu(QStringLiteral("&File"));
    mnuNext = nuFile->addAction(QStringLiteral("&Next"));
    mnuNext->setVisible(false);   // never offered
    mnuExit = nuFile->addAction(QStringLiteral("E&xit"), this, [this] { Unload(); });
    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    // The Help menu items are built by the shared helper, which is given the update caption; only
    // the returned pointers are kept here.
    const HelpMenuItems help = fillHelpMenu(mnuHelp, QStringLiteral("&Check for Software Update"));
    mnuOnline = help.online;
    mnuVisit = help.visit;
    mnuUpdate = help.update;
    mnuAbout = help.about;
    mnumakemoney = makeMoneyItem(this, bar);

    // The client size is set after every child exists, and centring comes after that, so centring
    // uses the final size.
    setClientSizeTw(8295, 7890);
    centreOnScreen();
}

// The index follows the order of cmdSelectOption: 0 and 2 open a dictionary, 1 the ability-test
// tool, 3 the reading. Any other index only hides the windows.
void frmMain::cmdSelectOption_Click(int index)
{
    // A second click or a close sent while the tool opens is dropped.
    InputHold hold;
    switch (index) {
    case 0:
    case 2: {
        // The first opening of a dictionary takes a moment to come on screen.
        BusyCursor busy;
        // Exactly one of the two mode flags becomes -1. Index 0 sets Istrelle to -1 and Korvanth
        // to 0; index 2 does the reverse.
        gIstrelleMode = index == 0 ? -1 : 0;
        gKorvanthMode = index == 2 ? -1 : 0;
        if (index == 0)
            form<frmIstrelleMain>().Show();
        else
            form<frmKorvanthMain>().Show();
        // Also when the window was loaded already, under the other dictionary.
        form<MDIIstrelle>().showFor(MDIIstrelle::Tool::Dictionary);
        // The busy cursor is kept until the dictionary window has been drawn, not only until this
        // scope ends.
        busy.keepUntilDrawn(&form<MDIIstrelle>());
        break;
    }
    case 1:
        form<frmDravimorSoftwareMain>().Show();
        break;
    case 3: {
        form<frmVelquenTarotOpen>().Show();
        // Loaded now, its load event with it; it is set up for the reading
        // when one is shown, and keeps showing what it shows until then.
        form<MDIIstrelle>();
        break;
    }
    default:
        break;
    }
    // Whatever the index, the launcher and both nag screens end up hidden once the chosen tool has
    // been opened.
    Hide();
    form<frmNagScreen>().Hide();
    form<frmNagScreen2>().Hide();
}

void frmMain::bringToFront(Brand brand)
{
    (brand == Brand::Cobrand ? lblCobrand : lblFullBrand)->raise();
}

// The cancel flag is left untouched, so the launcher's unload is never refused. The exit screen is
// shown, and the start-up form stays hidden.
void frmMain::Form_Unload(bool &)
{
    form<frmNagScreen2>().Show();
    form<frmNagScreen>().Hide();
}
