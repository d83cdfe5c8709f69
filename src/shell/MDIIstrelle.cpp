#include "shell/MDIIstrelle.h"
#include "dictionary/BrowserToolbar.h"
#include "shell/HelpMenu.h"
#include "platform/Controls.h"
#include "platform/Twips.h"
#include "shell/BrandTexts.h"
#include "shell/Icons.h"
#include "shell/WebPages.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Child forms show inside the main window.
const bool g_mdiHostInstalled = [] {
    Form::setMdiHost([](Form &child) {
        MDIIstrelle &m = form<MDIIstrelle>();
        m.addChild(child);
        m.Show();
    });
    Form::setMdiRemover([](Form &child) {
        if (isLoaded<MDIIstrelle>())
            form<MDIIstrelle>().removeChild(child);
    });
    return true;
}();

QWidget *panel(QWidget *parent, const QColor &colour = QColor())
{
    auto *w = new QWidget(parent);
    if (colour.isValid())
        colours::paint(w, colour);
    return w;
}

} // namespace

MDIIstrelle::MDIIstrelle()
{
    (void)g_mdiHostInstalled;
    setWindowTitle(QStringLiteral("Zeph Orvelle v1.30"));
    setWindowIcon(QIcon(icons::program()));
    QWidget *c = client();
    auto *outer = new QVBoxLayout(c);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // --- toolbar -------------------------------------------------------------
    TB = new QToolBar(c);
    TB->setFixedHeight(twips::px(540));
    TBButtons = browsertoolbar::addButtons(TB);
    auto *ads = new QWidget(TB);
    ads->setFixedSize(twips::px(11500), twips::px(540));
    Label61 = new ClickLabel(brand::kForumText, ads);
    twips::place(Label61, 0, 0, 6525, 465);
    Label61->setFont(twips::verdana(8.25, false, true));
    Label61->setAlignment(Qt::AlignCenter);
    Label61->setWordWrap(true);
    colours::paint(Label61, QColor(), Qt::blue);
    Label61->setLink(true);
    Label4 = new ClickLabel(QStringLiteral("Zeph Free Myrrowin"), ads);
    Label4->setAutoFillBackground(true);
    colours::paint(Label4, Qt::red);
    Label4->setAlignment(Qt::AlignCenter);
    twips::place(Label4, 6600, 60, 2200, 375);
    Label4->setCursor(Qt::PointingHandCursor);
    Label9 = new QLabel(QStringLiteral("Place you ad here permanently"), ads);
    Label10 = new QLabel(QStringLiteral("write to ads@quorvale.example"), ads);
    // The two advertising lines take the width their text needs.
    for (QLabel *l : {Label9, Label10})
        l->adjustSize();
    twips::move(Label9, 8900, 0);
    twips::move(Label10, 8900, 240);
    ads->setFixedWidth(qMax(ads->width(), Label9->x() + qMax(Label9->width(), Label10->width()) + 8));
    TB->addWidget(ads);
    outer->addWidget(TB);

    // --- querent strip -------------------------------------------------------
    reading = new TarotReadingPanel(c, this);
    outer->addWidget(reading->picTopTarotReading);

    picTop = panel(c);
    picTop->setFixedHeight(twips::px(645));
    outer->addWidget(picTop);

    // --- middle: search panel, child windows, reading panel -------------------
    auto *middle = new QHBoxLayout;
    middle->setSpacing(0);
    outer->addLayout(middle, 1);

    picLeft = new SearchPanel(c);
    middle->addWidget(picLeft);

    mdiArea = new QMdiArea(c);
    mdiArea->setBackground(palette().color(QPalette::Button));
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    middle->addWidget(mdiArea, 1);
    mdiArea->viewport()->installEventFilter(this);

    middle->addWidget(reading->picRight1);

    // --- bottom bar ------------------------------------------------------------
    picBottom = panel(c);
    picBottom->setFixedHeight(twips::px(525));
    lblFullBrand = new ClickLabel(brand::kFullBrandText, picBottom);
    lblCobrand = new ClickLabel(brand::kCobrandText, picBottom);   // later: the one seen
    for (ClickLabel *l : {lblFullBrand, lblCobrand}) {
        twips::place(l, 60, 0, 9105, 615);
        l->setFont(twips::verdana(8.25, true, true));
        l->setWordWrap(true);
        colours::paint(l, palette().color(QPalette::Window), Qt::blue);
        l->setLink(true);
    }
    cmdExit = new QPushButton(QStringLiteral("E&xit"), picBottom);
    twips::place(cmdExit, 14040, 70, 990, 360);
    outer->addWidget(picBottom);

    // --- menus ---------------------------------------------------------------
    QMenuBar *bar = menuBar();
    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuUpdate = mnuFile->addAction(QStringLiteral("&Update"));
    mnuUpdate->setVisible(false);   // never offered
    mnuFile->addSeparator()->setVisible(false);
    mnuExit = mnuFile->addAction(QStringLiteral("E&xit"), this, [this] { Unload(); });
    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    const HelpMenuItems help = fillHelpMenu(mnuHelp);
    mnuOnline = help.online;
    mnuVisit = help.visit;
    mnuUpdateSoftware = help.update;
    mnuAbout = help.about;
    mnuMakeMoney = makeMoneyItem(this, bar);

    connect(cmdExit, &QPushButton::clicked, mnuExit, &QAction::trigger);
    connect(lblCobrand, &ClickLabel::clicked, this, [] { GoToCoBrandPage(); });
    connect(lblFullBrand, &ClickLabel::clicked, this, [] { GoToFullBrandPage(); });
    connect(Label4, &ClickLabel::clicked, this, [] { GoToHomePage(); });
    connect(Label61, &ClickLabel::clicked, this, [] { GoToHomePage(); });

    connect(mnuUpdate, &QAction::triggered, picLeft, &SearchPanel::mnuUpdate_Click);

    resize(twips::px(15120), twips::px(7875) + menuBar()->sizeHint().height());
}

void MDIIstrelle::showWindow()
{
    showMaximized();
}

void MDIIstrelle::resizeEvent(QResizeEvent *e)
{
    Form::resizeEvent(e);
    MDIForm_Resize();
}

void MDIIstrelle::MDIForm_Resize()
{
    const double outerWidth = twips::tw(frameGeometry().width());

    picLeft->layOut();

    const double exitLeft = outerWidth - twips::width(cmdExit) - 300;
    if (exitLeft >= 0)
        cmdExit->move(twips::px(exitLeft), cmdExit->y());
}

QSize MDIIstrelle::childArea() const
{
    return mdiArea->viewport()->size();
}

bool MDIIstrelle::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mdiArea->viewport() && event->type() == QEvent::Resize)
        emit childAreaChanged();
    return Form::eventFilter(watched, event);
}

void MDIIstrelle::showPanelsFor(Tool tool)
{
    const bool tarot = tool == Tool::Tarot;
    reading->setVisible(tarot);
    picTop->setVisible(!tarot);
    picLeft->setVisible(!tarot);
    TB->setVisible(!tarot);
}

void MDIIstrelle::showReadingText()
{
    reading->showReadingText(picTop->height() + picBottom->height());
}

void MDIIstrelle::showChildMenus(const QList<QMenu *> &menus, bool childActive)
{
    // A menu bar claims the access key of every title on it, shown or not
    // (both windows have "&Help"): the menus out of use leave the bar.
    QMenuBar *bar = menuBar();
    const QList<QMenu *> own{mnuFile, mnuHelp};
    for (QMenu *menu : own + menus)
        bar->removeAction(menu->menuAction());
    for (QMenu *menu : childActive ? menus : own)
        bar->addAction(menu->menuAction());
}

void MDIIstrelle::Form_Load()
{
    picLeft->Form_Load();
}

void MDIIstrelle::addChild(Form &child)
{
    QMdiSubWindow *sub = qobject_cast<QMdiSubWindow *>(child.parentWidget());
    if (!sub) {
        sub = mdiArea->addSubWindow(&child);
        sub->setWindowIcon(child.windowIcon());
    }
    child.QWidget::show();
    sub->show();
    mdiArea->setActiveSubWindow(sub);
}

void MDIIstrelle::removeChild(Form &child)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(child.parentWidget())) {
        mdiArea->removeSubWindow(sub);
        child.setParent(nullptr);
        sub->deleteLater();
    }
}

void MDIIstrelle::Form_Unload(bool &cancel)
{
    // The child windows go with the frame, each running its own unload.
    // A child that refuses (the board in the middle of a deal) keeps the frame open.
    const auto subs = mdiArea->subWindowList();
    for (QMdiSubWindow *sub : subs)
        if (auto *f = qobject_cast<Form *>(sub->widget()))
            if (!f->Unload()) {
                cancel = true;
                return;
            }
    form<frmMain>().Show();
}
