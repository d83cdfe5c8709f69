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
#include <QWidgetAction>
#include <QWindow>

#include <algorithm>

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

// The property of a child window's sub-window that names the tool it was shown for.
const char *const kToolOfChild = "orvelleTool";

// A part of the toolbar that makes its widget for each place it shows in:
// the toolbar, and the menu of the toolbar's overflow button when the
// toolbar has no room for it.  A click in the menu closes the menu.
class ToolbarPart : public QWidgetAction
{
public:
    ToolbarPart(QObject *parent, std::function<QWidget *(QWidget *)> make)
        : QWidgetAction(parent), m_make(std::move(make))
    {
    }

protected:
    QWidget *createWidget(QWidget *parent) override
    {
        QWidget *w = m_make(parent);
        if (auto *menu = qobject_cast<QMenu *>(parent))
            if (auto *link = qobject_cast<ClickLabel *>(w))
                connect(link, &ClickLabel::clicked, menu, &QMenu::close);
        return w;
    }

private:
    std::function<QWidget *(QWidget *)> m_make;
};

bool drawsThroughOpenGL(const QWidget &w)
{
    const auto children = w.findChildren<QWidget *>();
    return std::any_of(children.cbegin(), children.cend(), [](const QWidget *c) {
        return c->inherits("QOpenGLWidget") || c->inherits("QQuickWidget");
    });
}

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
    // The advertising block stands in three parts, so a narrower window
    // drops them one at a time; the overflow button ("››") offers what is
    // dropped, each part made anew in its menu.
    const auto forumLine = [](QWidget *parent) {
        auto *l = new ClickLabel(brand::kForumText, parent);
        l->setFixedSize(twips::px(6525), twips::px(465));
        l->setFont(twips::verdana(8.25, false, true));
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        colours::paint(l, QColor(), Qt::blue);
        l->setLink(true);
        connect(l, &ClickLabel::clicked, l, [] { GoToHomePage(); });
        return l;
    };
    const auto productName = [](QWidget *parent) {
        auto *l = new ClickLabel(QStringLiteral("Zeph Free Myrrowin"), parent);
        l->setAutoFillBackground(true);
        colours::paint(l, Qt::red);
        l->setAlignment(Qt::AlignCenter);
        l->setFixedSize(twips::px(2200), twips::px(375));
        l->setCursor(Qt::PointingHandCursor);
        connect(l, &ClickLabel::clicked, l, [] { GoToHomePage(); });
        return l;
    };
    const auto adLines = [](QWidget *parent) {
        auto *box = new QWidget(parent);
        auto *first = new QLabel(QStringLiteral("Place you ad here permanently"), box);
        auto *second = new QLabel(QStringLiteral("write to ads@quorvale.example"), box);
        // The two lines take the width their text needs.
        for (QLabel *l : {first, second})
            l->adjustSize();
        twips::move(first, 0, 0);
        twips::move(second, 0, 240);
        box->setFixedSize(qMax(first->width(), second->width()) + 8, twips::px(540));
        return box;
    };
    const auto addPart = [this](const std::function<QWidget *(QWidget *)> &make) {
        auto *part = new ToolbarPart(TB, make);
        TB->addAction(part);
        return TB->widgetForAction(part);
    };
    Label61 = static_cast<ClickLabel *>(addPart(forumLine));
    Label4 = static_cast<ClickLabel *>(addPart(productName));
    const QList<QLabel *> lines = addPart(adLines)->findChildren<QLabel *>();
    Label9 = lines.at(0);
    Label10 = lines.at(1);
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

void MDIIstrelle::showFor(Tool tool)
{
    // One tool at a time: what another tool showed here goes, each window
    // running its own unload.
    const auto subs = mdiArea->subWindowList();
    for (QMdiSubWindow *sub : subs)
        if (sub->property(kToolOfChild) != QVariant(int(tool)))
            if (auto *f = qobject_cast<Form *>(sub->widget()))
                f->Unload();
    m_tool = tool;

    const bool tarot = tool == Tool::Tarot;
    reading->setVisible(tarot);
    picTop->setVisible(!tarot);
    picLeft->setVisible(!tarot);
    TB->setVisible(!tarot);
    // The key list is the open dictionary's, whichever tool loaded the window.
    if (!tarot)
        picLeft->showDictionary();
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
        // A child drawn through OpenGL (the dictionaries' page viewer) that
        // joins the window on screen makes Qt build the window anew, and the
        // new one comes up unmaximised: the window leaves the screen for the
        // join and comes back maximised.
        const bool rebuilt = isVisible() && windowHandle()
            && windowHandle()->surfaceType() == QSurface::RasterSurface && drawsThroughOpenGL(child);
        if (rebuilt) {
            hide();
            setWindowState(windowState() & ~Qt::WindowMaximized);
        }
        sub = mdiArea->addSubWindow(&child);
        sub->setWindowIcon(child.windowIcon());
        if (m_tool)
            sub->setProperty(kToolOfChild, int(*m_tool));
        if (rebuilt)
            showWindow();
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
