/*
 * Builds and runs the ability test window: the constructor lays out its boxes in twips, pairs each
 * scenario and skill menu item with its radio button, and routes every click into the handlers
 * below. A scenario or skill change resets the score and shows a random picture or number; Check
 * draws an item among those in play, compares it with the checked option, updates the Score and
 * shows the verdict. testReady is held false while the code itself checks an option, so only the
 * user's own picks open the hint form.
 */
#include "abilitytest/frmDravimorSoftwareMain.h"
#include "abilitytest/AbilityPictures.h"
#include "abilitytest/frmDravimorSoftwareMsg.h"
#include "abilitytest/modDravimorSoftware.h"
#include "platform/Platform.h"
#include "platform/Twips.h"
#include "shell/HelpMenu.h"
#include "shell/BrandTexts.h"
#include "shell/Icons.h"
#include "shell/UpdateReminder.h"
#include "shell/WebPages.h"
#include "shell/frmMain.h"

#include <QMenuBar>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

using namespace abilitytest;

namespace {

// A push button whose caption wraps onto a second line when it is wider
// than the button, as the tall "Check My Ability" button needs.
class WrappingButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    // The caption is taken out of the style option so the style draws only the button's frame; the
    // text is then drawn by hand, inset 2 pixels in the contents rectangle, with word wrap and the
    // & mnemonic underline kept.
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        option.text.clear();
        p.drawControl(QStyle::CE_PushButton, option);
        const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawText(area.adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, caption);
    }
};

ClickLabel *linkLabel(const QString &text, QWidget *parent, const QFont &font)
{
    // A word-wrapped, link-styled clickable label in blue; callers connect its clicked signal to
    // the page it opens.
    auto *l = new ClickLabel(text, parent);
    l->setFont(font);
    l->setWordWrap(true);
    l->setLink(true);
    colours::paint(l, QColor(), Qt::blue);
    return l;
}

QRadioButton *option(const QString &caption, QWidget *parent, double left, double top, double width,
                     double height)
{
    auto *b = new QRadioButton(caption, parent);
    twips::place(b, left, top, width, height);
    return b;
}

} // namespace

frmDravimorSoftwareMain::frmDravimorSoftwareMain()
{
    setWindowTitle(QStringLiteral("Zeph Dravimor Software"));
    setWindowIcon(QIcon(icons::tool(1)));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QWidget *c = client();
    c->setFont(twips::sansSerif(8.25));

    Label6 = linkLabel(QStringLiteral("Is your sixth sense strong? Talk it over with fellow seekers on the "
                                      "Quorvale discussion forum."),
                       c, twips::sansSerif(8.25, true));
    Label6->setAlignment(Qt::AlignCenter);
    twips::place(Label6, 1350, 0, 5070, 465);

    fraPicture = new QGroupBox(QStringLiteral("Picture"), c);
    twips::place(fraPicture, 0, 480, 2475, 4185);
    Picture1 = new QLabel(fraPicture);
    twips::place(Picture1, 150, 300, 2160, 3780);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    colours::paint(Picture1, Qt::black);
    Label1 = new QLabel(Picture1);
    twips::place(Label1, 270, 1170, 1620, 1170);
    Label1->setFont(twips::verdana(48, true));
    Label1->setAlignment(Qt::AlignCenter);
    colours::paint(Label1, Qt::black, Qt::white);
    Label1->hide();

    fraScenario = new QGroupBox(QStringLiteral("Choose Scenario"), c);
    twips::place(fraScenario, 2520, 480, 2475, 1185);
    const QStringList scenarios = {QStringLiteral("Tarot"), QStringLiteral("Sun Signs"), QStringLiteral("Numbers")};
    const int scenarioTops[3] = {240, 525, 810};
    for (int i = 0; i < 3; ++i)
        optScenario << option(scenarios[i], fraScenario, 210, scenarioTops[i], 2100, 285);

    fraSkill = new QGroupBox(QStringLiteral("Set Skill Level"), c);
    twips::place(fraSkill, 5040, 480, 2475, 1185);
    const QStringList skills = {QStringLiteral("Beginner"), QStringLiteral("Intermediate"), QStringLiteral("Advanced")};
    const int skillTops[3] = {300, 585, 870};
    for (int i = 0; i < 3; ++i)
        optSkill << option(skills[i], fraSkill, 150, skillTops[i], 2160, 225);

    fraOptions = new QGroupBox(QStringLiteral("Select An Option"), c);
    twips::place(fraOptions, 2520, 1710, 4995, 1875);
    const int itemTops[6] = {270, 525, 780, 1035, 1290, 1545};
    // Twelve options in two columns of six: index i below 6 goes at left 150, the rest at 2460,
    // and i % 6 picks the row, so index 7 sits in the right column at top 525. Captions come later
    // from SetItemCaptions.
    for (int i = 0; i < kItemCount; ++i)
        optName << option(QString(), fraOptions, i < 6 ? 150 : 2460, itemTops[i % 6], 1785, 225);

    lblScore = new QLabel(c);
    twips::place(lblScore, 2940, 3810, 2355, 255);
    lblScore->setFont(twips::sansSerif(9.75, true));
    lblScore->setAlignment(Qt::AlignCenter);
    lblInfo = new QLabel(c);
    twips::place(lblInfo, 2940, 4260, 2385, 285);
    lblInfo->setAlignment(Qt::AlignCenter);

    cmdAns = new WrappingButton(QStringLiteral("&Check My Ability"), c);
    twips::place(cmdAns, 5820, 3840, 1395, 795);
    cmdAns->setFont(twips::sansSerif(9.75, true));

    // The bottom strip runs past the window's sides and bottom, so only its
    // top edge shows.
    fraBottom = new QGroupBox(c);
    twips::place(fraBottom, -300, 4710, 9375, 1125);
    lblFullBrand = linkLabel(brand::kFullBrandText, fraBottom, twips::verdana(8.25, true, true));
    lblCobrand = linkLabel(brand::kCobrandText, fraBottom, twips::verdana(8.25, true, true));
    for (ClickLabel *l : {lblFullBrand, lblCobrand}) {
        twips::place(l, 360, 120, 5145, 855);
        // Opaque, so the label in front hides the one behind it.
        l->setAutoFillBackground(true);
    }
    // Both brand labels share one place; the raised co-brand label is the one seen.
    lblCobrand->raise();
    auto *exit = new QPushButton(QStringLiteral("Exit"), fraBottom);
    twips::place(exit, 6690, 450, 1092, 312);
    // Kept under key 1 so cmdNav_Click(1) closes the form.
    cmdNav.insert(1, exit);

    // Menus.  The check marks follow the scenario and skill changes only.
    QMenuBar *bar = menuBar();
    mnuFile = bar->addMenu(QStringLiteral("File"));
    mnuCS = mnuFile->addMenu(QStringLiteral("Choose Scenario"));
    mnuTarot = mnuCS->addAction(scenarios[0]);
    mnuSunsigns = mnuCS->addAction(scenarios[1]);
    mnuNumbers = mnuCS->addAction(scenarios[2]);
    mnuSkill = mnuFile->addMenu(QStringLiteral("Skill Level"));
    mnuSkill0 = mnuSkill->addAction(skills[0]);
    mnuSkill1 = mnuSkill->addAction(skills[1]);
    mnuSkill2 = mnuSkill->addAction(skills[2]);
    mnuFile->addSeparator();
    mnuG = mnuFile->addAction(QStringLiteral("Check My Ability"), this, [this] { cmdAns_Click(); });
    mnuFile->addSeparator();
    mnuExit = mnuFile->addAction(QStringLiteral("Exit"), this, [this] { Unload(); });
    mnuHelp = bar->addMenu(QStringLiteral("Help"));
    const HelpMenuItems help = fillHelpMenu(mnuHelp, QStringLiteral("Check For Update"), QStringLiteral("About Software"),
                                            QStringLiteral("Online Help"), QStringLiteral("Visit Us Online"));
    mnuH = help.online;
    mnuurl = help.visit;
    mnuCheckUpdate = help.update;
    mnusoft = help.about;
    mnuMakeMoney = makeMoneyItem(this, bar);

    const QVector<QAction *> scenarioItems = {mnuTarot, mnuSunsigns, mnuNumbers};
    const QVector<QAction *> skillItems = {mnuSkill0, mnuSkill1, mnuSkill2};
    for (int i = 0; i < 3; ++i) {
        // Each of the three rows pairs a scenario menu item with its radio button and a skill menu
        // item with its radio button.
        for (const auto &pair : {std::pair{scenarioItems[i], optScenario[i]}, std::pair{skillItems[i], optSkill[i]}}) {
            QAction *item = pair.first;
            QRadioButton *button = pair.second;
            item->setCheckable(true);
            // A menu item selects its option; its mark shows the choice in
            // force, also when that choice was already made.
            connect(item, &QAction::triggered, this, [item, button] {
                button->setChecked(true);
                // Triggering a checkable action flips its mark, so picking the item already in
                // force would clear it; checking an already checked radio emits no toggled signal,
                // so nothing resets, and copying the button's state back restores the mark.
                item->setChecked(button->isChecked());
            });
        }
        // toggled also fires when a button turns off; only the turn on runs the handler, so each
        // change runs it once.
        connect(optScenario[i], &QRadioButton::toggled, this, [this, i](bool on) { if (on) optScenario_Click(i); });
        connect(optSkill[i], &QRadioButton::toggled, this, [this, i](bool on) { if (on) optSkill_Click(i); });
    }
    for (int i = 0; i < kItemCount; ++i)
        connect(optName[i], &QRadioButton::toggled, this, [this, i](bool on) { if (on) optName_Click(i); });

    connect(cmdAns, &QPushButton::clicked, this, [this] { cmdAns_Click(); });
    connect(exit, &QPushButton::clicked, this, [this] { cmdNav_Click(1); });
    connect(Label6, &ClickLabel::clicked, this, [] { GoToHomePage(); });
    connect(lblCobrand, &ClickLabel::clicked, this, [] { GoToCoBrandPage(); });
    connect(lblFullBrand, &ClickLabel::clicked, this, [] { GoToFullBrandPage(); });

    setClientSizeTw(7515, 5685);
    centreOnScreen();
}

void frmDravimorSoftwareMain::Form_Load()
{
    UpdateReminder();
    platform::randomize();
    // Each option handler returns with testReady true (optScenario_Click sets it, optSkill_Click
    // through ResetTest), so it is dropped again before every check made here, keeping the hint
    // form shut during start-up.
    testReady = false;
    // Skill is set before scenario: with no scenario checked yet, scenarioInForce reports Numbers,
    // and the scenario click that follows replaces that display with a Tarot picture and sets the
    // captions.
    optSkill[2]->setChecked(true);
    testReady = false;
    optScenario[0]->setChecked(true);
    testReady = false;
    // Leaves option 0 checked, whereas a later scenario or skill change clears every option.
    selectItem(0);
    testReady = true;
}

void frmDravimorSoftwareMain::Form_Unload(bool &)
{
    form<frmMain>().Show();
}

void frmDravimorSoftwareMain::ResetTest()
{
    // Held false so that selecting option 0 below does not open the hint form.
    testReady = false;
    score.reset();
    lblScore->setText(QString());
    clearPicture();
    lblInfo->setText(QStringLiteral("Guess the correct item !"));
    selectItem(0);
    testReady = true;
}

void frmDravimorSoftwareMain::SetItemCaptions(int index)
{
    const QStringList captions = itemCaptions(index);
    for (int i = 0; i < kItemCount; ++i)
        optName[i]->setText(captions[i]);
}

void frmDravimorSoftwareMain::EnableItems()
{
    // Disables from the top down to itemCount, then enables the rest: with itemCount 4, options 11
    // to 4 go grey and 0 to 3 stay usable.
    for (int i = kItemCount - 1; i >= itemCount; --i)
        optName[i]->setEnabled(false);
    for (int i = 0; i < itemCount; ++i)
        optName[i]->setEnabled(true);
}

void frmDravimorSoftwareMain::optScenario_Click(int index)
{
    // ResetTest checks option 0 and deselectItems then clears it, so the user must pick again
    // before checking; itemCount and the enabled options stay as the skill left them.
    ResetTest();
    deselectItems();
    testReady = false;
    const Scenario scenario = scenarioOf(index);
    SetItemCaptions(scenario);
    mnuTarot->setChecked(scenario == Tarot);
    mnuSunsigns->setChecked(scenario == SunSigns);
    mnuNumbers->setChecked(scenario == Numbers);
    Label1->setVisible(scenario == Numbers);
    // Numbers shows a random two-digit decorative number in Label1 over the black box; other
    // scenarios show a random picture, with +1 because picture numbers run from 1.
    if (scenario == Numbers)
        Label1->setText(decorationNumber(platform::randomIndex(kItemCount)));
    else
        showPicture(scenario, platform::randomIndex(kItemCount) + 1);
    testReady = true;
}

void frmDravimorSoftwareMain::optSkill_Click(int index)
{
    ResetTest();
    deselectItems();
    const int d = platform::randomIndex(kItemCount) + 1;
    const Scenario scenario = scenarioInForce();
    if (scenario == Numbers) {
        Label1->show();
        Label1->setText(decorationNumber(platform::randomIndex(kItemCount)));
    } else {
        showPicture(scenario, d);
    }
    itemCount = itemsInPlay(index);
    mnuSkill0->setChecked(index == 0);
    mnuSkill1->setChecked(index == 1);
    mnuSkill2->setChecked(index == 2);
    EnableItems();
}

void frmDravimorSoftwareMain::optName_Click(int)
{
    // The hint form opens only for a pick made while the test is ready, and not when gHideTestHint
    // is 1.
    if (!testReady || gHideTestHint == qint16(1))
        return;
    frmDravimorSoftwareMsg &hint = form<frmDravimorSoftwareMsg>();
    hint.setOwner(this);
    hint.ShowModal();
}

void frmDravimorSoftwareMain::cmdAns_Click()
{
    int chosen = -1;
    // The options exclude each other, so the first checked one found is the user's choice.
    for (int i = 0; i < kItemCount && chosen < 0; ++i)
        if (optName[i]->isChecked())
            chosen = i;
    // No option checked, as right after a scenario or skill change: the user is told to pick one
    // and nothing is drawn or counted.
    if (chosen < 0) {
        platform::msgBox(QStringLiteral("Please select an option"), platform::Buttons::OK, platform::Icon::Critical);
        return;
    }

    Label1->hide();
    clearPicture();
    // Drawn only among the first itemCount options, the ones EnableItems left usable.
    const int drawn = platform::randomIndex(itemCount);
    const Scenario scenario = scenarioInForce();
    if (scenario == Numbers) {
        // For Numbers the drawn option's caption is padded to two digits: caption "7" shows as
        // "07".
        Label1->setText(shownNumber(optName[drawn]->text()));
        Label1->show();
    } else {
        showPicture(scenario, drawn + 1);
    }

    // Example: option 3 checked and 3 drawn on a first check gives one right out of one try, shown
    // as "100 %".
    const bool correct = drawn == chosen;
    // The tally and its labels change before the message box opens, so the new score is already on
    // screen behind it.
    score.count(correct);
    lblScore->setText(score.percentText());
    lblInfo->setText(score.infoText());
    const Verdict v = verdict(optName[drawn]->text(), optName[chosen]->text(), correct);
    platform::msgBox(v.text, platform::Buttons::OK, v.icon, v.title);
}

void frmDravimorSoftwareMain::cmdNav_Click(int index)
{
    if (index == 1)
        Unload();
}

void frmDravimorSoftwareMain::selectItem(int index)
{
    // Checking a radio emits toggled, which reaches optName_Click; callers hold testReady false
    // around this.
    optName[index]->setChecked(true);
}

void frmDravimorSoftwareMain::deselectItems()
{
    // Radio buttons of one group cannot all be cleared while they exclude
    // each other.
    for (QRadioButton *b : optName) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

void frmDravimorSoftwareMain::clearPicture()
{
    Picture1->clear();
}

void frmDravimorSoftwareMain::showPicture(int list, int number)
{
    const QPixmap pm = abilitypictures::picture(list, number);
    Picture1->setPixmap(pm);
    if (!pm.isNull())
        Picture1->resize(pm.size());   // the box takes its picture's size
}

Scenario frmDravimorSoftwareMain::scenarioInForce() const
{
    // Reads the radio buttons, not stored state; with none checked, as before the first scenario
    // click, the answer is Numbers.
    if (optScenario[0]->isChecked())
        return Tarot;
    if (optScenario[1]->isChecked())
        return SunSigns;
    return Numbers;
}
