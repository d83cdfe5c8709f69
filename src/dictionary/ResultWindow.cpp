#include "dictionary/ResultWindow.h"
#include "dictionary/Lookup.h"
#include "dictionary/frmIstrelleMain.h"
#include "dictionary/frmKorvanthMain.h"
#include "platform/Twips.h"
#include "shell/Icons.h"
#include "shell/MDIIstrelle.h"
#include "dictionary/SitePages.h"

#include <QMdiSubWindow>

ResultWindow::ResultWindow(const QString &caption, QString &lookup) : m_lookup(lookup)
{
    setWindowTitle(caption);
    setFont(twips::verdana(8.25));
    colours::paint(this, palette().color(QPalette::HighlightedText));
    QWidget *c = client();
    c->setAutoFillBackground(false);
    WB = new Browser(c);
    twips::place(WB, 0, 0, 4995, 4005);
    lblCaption = new QLabel(QStringLiteral("You must be connected to the internet in order to use this software."), c);
    lblCaption->hide();
    twips::place(lblCaption, 240, 0, 5805, 195);
    // Wide enough for the whole sentence in the fonts at hand.
    lblCaption->resize(std::max(lblCaption->width(), lblCaption->sizeHint().width()),
                       std::max(lblCaption->height(), lblCaption->sizeHint().height()));
    resize(twips::px(7965), twips::px(6420));
    // Pages on disk show offline; a web page asked for offline shows the notice.
    connect(WB, &Browser::connectionNeeded, this, [this] { showNotice(true); });
    connect(WB, &Browser::pageRequested, this, [this] { showNotice(false); });
}

void ResultWindow::Form_Load()
{
    // The page is asked for before the main window is first shown: the
    // page viewer that joins a window already on screen makes Qt build that
    // window anew, which loses its maximised state and paints it twice.
    // An empty lookup opens the home page of the dictionary that is open.
    if (m_lookup.isEmpty())
        m_lookup = sitepages::currentHomePage();
    // A web page asked for offline waits in the lookup for the next load.
    if (WB->Navigate(m_lookup) != Browser::Request::NeedsConnection)
        m_lookup.clear();
    // Also when the lookup opened nothing (a search pattern, a web page
    // while offline), so that a later page needs no new window.
    WB->prepareViewer();

    // A child window shows in the main window as soon as it is loaded, in
    // place of a reading there.
    form<MDIIstrelle>().showFor(MDIIstrelle::Tool::Dictionary);
    Show();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        // Borderless at the top left of the middle area, over any other result window.
        sub->setWindowFlags(Qt::FramelessWindowHint);
        sub->move(0, 0);
        sub->show();
    }
    // The window follows the main window when it changes size.
    connect(&form<MDIIstrelle>(), &MDIIstrelle::childAreaChanged, this, [this] { Form_Resize(); });
    Form_Resize();
}

void ResultWindow::showNotice(bool notice)
{
    WB->setVisible(!notice);
    lblCaption->setVisible(notice);
}

bool ResultWindow::runCommand(const QString &key)
{
    using Command = void (Browser::*)();
    static const QHash<QString, Command> commands = {
        {QStringLiteral("Back"), &Browser::GoBack},     {QStringLiteral("Forward"), &Browser::GoForward},
        {QStringLiteral("Refresh"), &Browser::Refresh}, {QStringLiteral("Home"), &Browser::GoHome},
        {QStringLiteral("Search"), &Browser::GoSearch}, {QStringLiteral("Stop"), &Browser::Stop},
    };
    const Command command = commands.value(key);
    if (!command)
        return false;
    (WB->*command)();
    return true;
}

void frmIstrelleMain::showPage(const QString &address)
{
    // A first touch loads the window, whose load opens the lookup; a window
    // that was already loaded is asked for the page here.
    const bool wasLoaded = ::isLoaded<frmIstrelleMain>();
    gIstrelleLookup = address;
    frmIstrelleMain &w = form<frmIstrelleMain>();
    if (wasLoaded)
        w.WB->Navigate(gIstrelleLookup);
    w.Show();
}

void ResultWindow::Form_Resize()
{
    if (m_sizing || !::isLoaded<MDIIstrelle>())
        return;
    m_sizing = true;
    // The window and its browser fill the room the main window leaves its
    // child windows, so the frame needs no scroll bars and the page ends
    // above the bottom bar.
    const QSize area = form<MDIIstrelle>().childArea();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->resize(area);
    else
        resize(area);
    WB->resize(area);
    m_sizing = false;
}

void ResultWindow::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    if (isLoaded())
        Form_Resize();
}

frmIstrelleMain::frmIstrelleMain() : ResultWindow(QStringLiteral("Zeph Istrelle"), gIstrelleLookup)
{
    setWindowIcon(QIcon(icons::tool(0)));
}

frmKorvanthMain::frmKorvanthMain() : ResultWindow(QStringLiteral("Zeph Korvanth"), gKorvanthLookup)
{
    setWindowIcon(QIcon(icons::tool(2)));
}
