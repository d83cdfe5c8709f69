// The launcher, the about box, the main window frame and the web page openers.
#include "FakePlatform.h"
#include "FakeBrowser.h"
#include "QueuedInput.h"
#include "XServer.h"
#include "abilitytest/frmDravimorSoftwareMain.h"
#include "dictionary/BrowserModule.h"
#include "dictionary/frmIstrelleMain.h"
#include "platform/Twips.h"
#include "shell/MDIIstrelle.h"
#include "shell/ModeFlags.h"
#include "shell/UnloadAllForms.h"
#include "shell/WebPages.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"
#include "shell/frmNagScreen.h"
#include "shell/frmNagScreen2.h"
#include "reading/frmVelquenTarotOpen.h"

#include <QApplication>

#include <QGuiApplication>
#include <QTest>

#include <optional>

namespace {

// Whether the main window has been drawn since the watch began.
struct PaintWatch : QObject {
    bool paintedMainWindow = false;
    PaintWatch() { qApp->installEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType()
            && qobject_cast<MDIIstrelle *>(static_cast<QWidget *>(o)->window()))
            paintedMainWindow = true;
        return false;
    }
};

} // namespace

class TestLauncher : public QObject
{
    Q_OBJECT

    static bool shown(QWidget *panel) { return !panel->isHidden(); }

    static QWidgetList windowsOnScreen()
    {
        QWidgetList shown;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                shown << w;
        return shown;
    }

    // The window a tool's button brings up.
    static QWidget *toolWindow(int index)
    {
        switch (index) {
        case 1: return &form<frmDravimorSoftwareMain>();
        case 3: return &form<frmVelquenTarotOpen>();
        default: return &form<MDIIstrelle>();
        }
    }

private slots:
    void cleanup()
    {
        unloadAllFormsForTest();
        gIstrelleMode = gKorvanthMode = 0;
    }

    void pageAddresses_data()
    {
        QTest::addColumn<int>("routine");
        QTest::addColumn<QString>("key");
        QTest::newRow("help") << 0 << "help-web-page";
        QTest::newRow("full brand") << 1 << "fully-branded";
        QTest::newRow("co-brand") << 2 << "co-brand";
        QTest::newRow("home") << 3 << "home-page";
        QTest::newRow("download") << 4 << "download-web-page";
        QTest::newRow("softwares") << 5 << "quorvalesoftwares";
    }
    void pageAddresses()
    {
        QFETCH(int, routine);
        QFETCH(QString, key);
        FakePlatform fake;
        void (*routines[])() = {GoToHelpWebPage, GoToFullBrandPage, GoToCoBrandPage,
                                GoToHomePage, GoToDownloadWebPage, GoToSoftwaresPage};
        routines[routine]();
        routines[routine]();   // twice opens twice, the same address
        const QString expected = webpages::kSite + "/zeph-free-orvelle/ssd.php?page=" + key;
        QCOMPARE(fake.web->opened, (QStringList{expected, expected}));
    }

    void toolButtons_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("istrelle");
        QTest::addColumn<int>("korvanth");
        QTest::addColumn<bool>("mainLoaded");
        QTest::addColumn<bool>("mainShown");   // with the dictionary's panels
        QTest::newRow("Istrelle") << 0 << -1 << 0 << true << true;
        QTest::newRow("Dravimor Software") << 1 << 0 << 0 << false << false;
        QTest::newRow("Korvanth") << 2 << 0 << -1 << true << true;
        // Loaded for the reading to come, which sets its panels.
        QTest::newRow("Velquen") << 3 << 0 << 0 << true << false;
    }
    void toolButtons()
    {
        QFETCH(int, index);
        QFETCH(int, istrelle);
        QFETCH(int, korvanth);
        QFETCH(bool, mainLoaded);
        QFETCH(bool, mainShown);
        FakePlatform fake;
        form<frmNagScreen>();   // the start-up road shows the launcher
        frmMain &launcher = form<frmMain>();
        QVERIFY(launcher.isVisible());
        QCOMPARE(launcher.cmdSelectOption.size(), 4);
        launcher.cmdSelectOption[index]->click();

        QCOMPARE(int(gIstrelleMode), istrelle);
        QCOMPARE(int(gKorvanthMode), korvanth);
        QVERIFY(!launcher.isVisible());
        QVERIFY(!form<frmNagScreen>().isVisible());
        // The exit screen was loaded by its first hide, and stays hidden.
        QVERIFY(isLoaded<frmNagScreen2>());
        QVERIFY(!form<frmNagScreen2>().isVisible());
        QCOMPARE(isLoaded<MDIIstrelle>(), mainLoaded);
        if (mainLoaded) {
            MDIIstrelle &m = form<MDIIstrelle>();
            QCOMPARE(m.isVisible(), mainShown);
            if (mainShown) {
                QVERIFY(m.windowState() & Qt::WindowMaximized);
                QVERIFY(!shown(m.reading->picTopTarotReading));
                QVERIFY(!shown(m.reading->picRight1));
                QVERIFY(shown(m.picTop));
                QVERIFY(shown(m.picLeft));
                QVERIFY(shown(m.TB));
            }
        }
    }

    // A tool's click followed in the same burst of input by another tool's
    // click or by the launcher's close: the launcher has gone to the first
    // tool, and the rest is dropped.
    void aToolsClickTakesNoFurtherInput_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("then");   // another tool's button, or -1 for the close
        QTest::newRow("Istrelle, then Velquen") << 0 << 3;
        QTest::newRow("Velquen, then Istrelle") << 3 << 0;
        QTest::newRow("Dravimor Software, then Korvanth") << 1 << 2;
        QTest::newRow("Korvanth, then Dravimor Software") << 2 << 1;
        QTest::newRow("Istrelle, then the close") << 0 << -1;
        QTest::newRow("Velquen, then the close") << 3 << -1;
        QTest::newRow("Dravimor Software, then the close") << 1 << -1;
    }
    void aToolsClickTakesNoFurtherInput()
    {
        QFETCH(int, first);
        QFETCH(int, then);
        FakePlatform fake;
        form<frmNagScreen>();
        frmMain &launcher = form<frmMain>();
        QVERIFY(launcher.isVisible());
        queueClick(launcher.cmdSelectOption[first]);
        if (then >= 0)
            queueClick(launcher.cmdSelectOption[then]);
        else
            queueClose(&launcher);
        QCoreApplication::processEvents();

        QCOMPARE(windowsOnScreen(), QWidgetList{toolWindow(first)});
        QVERIFY(isLoaded<frmMain>());
        QVERIFY(fake.app->ends.isEmpty());
    }

    // From the click on a dictionary's button the cursor is busy, until the
    // main window has been drawn or goes without being drawn.
    void busyCursorUntilTheDictionaryIsDrawn_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("closedAtOnce");
        QTest::newRow("Istrelle") << 0 << false;
        QTest::newRow("Korvanth") << 2 << false;
        QTest::newRow("closed before it is drawn") << 0 << true;
    }
    void busyCursorUntilTheDictionaryIsDrawn()
    {
        QFETCH(int, index);
        QFETCH(bool, closedAtOnce);
        FakePlatform fake;
        std::optional<Qt::CursorShape> whileMade;
        browsermodule::install([&](QWidget *parent) {
            if (const QCursor *cursor = QGuiApplication::overrideCursor())
                whileMade = cursor->shape();
            return fake::makeBrowserEngine(parent);
        });
        PaintWatch paints;
        form<frmMain>().cmdSelectOption[index]->click();
        QCOMPARE(whileMade, std::optional<Qt::CursorShape>(Qt::WaitCursor));
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QVERIFY(form<MDIIstrelle>().isVisible());
        if (closedAtOnce)
            form<MDIIstrelle>().cmdExit->click();
        QTRY_VERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(paints.paintedMainWindow, !closedAtOnce);
    }

    void dictionaryButtonsSwapTheModeFlags()
    {
        FakePlatform fake;
        form<frmNagScreen>();
        form<frmMain>().cmdSelectOption[2]->click();
        QCOMPARE(int(gKorvanthMode), -1);
        QCOMPARE(int(gIstrelleMode), 0);
        form<frmMain>().cmdSelectOption[0]->click();
        QCOMPARE(int(gKorvanthMode), 0);
        QCOMPARE(int(gIstrelleMode), -1);
        // The test and the tarot buttons leave them as they are.
        form<frmMain>().cmdSelectOption[3]->click();
        form<frmMain>().cmdSelectOption[1]->click();
        QCOMPARE(int(gIstrelleMode), -1);
    }

    void captionsAndHiddenItems()
    {
        FakePlatform fake;
        frmMain &launcher = form<frmMain>();
        QStringList captions;
        for (QPushButton *b : launcher.cmdSelectOption)
            captions << b->text();
        QCOMPARE(captions, (QStringList{"Istrelle", "Dravimor Software", "Korvanth", "Velquen"}));
        QVERIFY(!launcher.mnuNext->isVisible());
        QVERIFY(!launcher.mnumakemoney->isVisible());
        QVERIFY(!form<MDIIstrelle>().mnuUpdate->isVisible());
        QVERIFY(!form<MDIIstrelle>().mnuMakeMoney->isVisible());
    }

    void linksOpenTheirPages()
    {
        FakePlatform fake;
        frmMain &launcher = form<frmMain>();
        launcher.mnuOnline->trigger();
        launcher.mnuVisit->trigger();
        launcher.mnuUpdate->trigger();
        emit launcher.lblCobrand->clicked();
        emit launcher.lblFullBrand->clicked();
        emit launcher.lblQuorvale->clicked();
        MDIIstrelle &m = form<MDIIstrelle>();
        emit m.Label4->clicked();
        emit m.Label61->clicked();
        m.mnuUpdateSoftware->trigger();
        const auto a = webpages::address;
        QCOMPARE(fake.web->opened,
                 (QStringList{a("help-web-page"), a("home-page"), a("download-web-page"), a("co-brand"),
                              a("fully-branded"), a("home-page"), a("home-page"), a("home-page"),
                              a("download-web-page")}));
    }

    void closingTheLauncherShowsTheExitScreen()
    {
        FakePlatform fake;
        form<frmMain>().Show();
        form<frmMain>().close();
        QVERIFY(!isLoaded<frmMain>());
        QVERIFY(form<frmNagScreen2>().isVisible());
        QVERIFY(fake.app->ends.isEmpty());
    }

    void aboutBoxClosesOnEnterAndEscape_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("escape") << int(Qt::Key_Escape);
    }
    void aboutBoxClosesOnEnterAndEscape()
    {
        QFETCH(int, key);
        FakePlatform fake;
        form<frmMain>().mnuAbout->trigger();
        QCOMPARE(fake.app->modals.size(), 1);
        QVERIFY(isLoaded<frmAbout>());
        QTest::keyClick(&form<frmAbout>(), Qt::Key(key));
        QVERIFY(!isLoaded<frmAbout>());
    }

    // The search panel at every size of the main window: the list ends
    // where Display begins, Display ends above the bottom bar, and the list
    // takes the room between, whatever the toolbar above measures; the
    // result window's page fills the room beside them.
    void mainWindowKeepsDisplayInView_data()
    {
        QTest::addColumn<QSize>("outer");   // pixels; none: the smallest the window allows
        QTest::newRow("smallest") << QSize();
        QTest::newRow("design size") << QSize(1008, 544);
        QTest::newRow("wide and low") << QSize(1920, 600);
        QTest::newRow("1280 x 800") << QSize(1280, 800);
        QTest::newRow("maximised on 1920 x 1200") << QSize(1920, 1200);
        QTest::newRow("maximised on 4K") << QSize(3840, 2160);
    }
    void mainWindowKeepsDisplayInView()
    {
        QFETCH(QSize, outer);
        FakePlatform fake;
        form<frmMain>().cmdSelectOption[0]->click();   // the psychic terms
        MDIIstrelle &m = form<MDIIstrelle>();
        m.showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        if (xserver::managed())   // the window manager's frame, which may be slow to come
            QTRY_VERIFY_WITH_TIMEOUT(m.frameGeometry() != m.geometry(), 15000);
        const QSize frame = m.frameGeometry().size() - m.size();
        m.layout()->activate();
        QVERIFY(m.minimumSize().height() > 0);
        if (!outer.isValid())
            outer = m.minimumSize() + frame;
        m.resize(outer - frame);
        QTRY_COMPARE(m.size(), outer - frame);
        if (xserver::managed())   // the window manager may frame it anew a moment later
            QTRY_COMPARE_WITH_TIMEOUT(m.frameGeometry().size(), outer, 15000);
        QCoreApplication::processEvents();
        const auto inWindow = [&m](QWidget *w) { return QRect(w->mapTo(&m, QPoint(0, 0)), w->size()); };
        const QRect list = inWindow(m.picLeft->lstKeys);
        const QRect display = inWindow(m.picLeft->cmdDisplay);
        const QRect bottomBar = inWindow(m.picBottom);
        const QRect search = inWindow(m.picLeft->cmdSearch);
        QVERIFY(m.picLeft->cmdDisplay->isVisible());
        QVERIFY(m.rect().contains(display));
        QCOMPARE(display.top(), list.bottom() + 1);
        QVERIFY(display.bottom() < bottomBar.top());
        QCOMPARE(display.height(), twips::px(500));
        // Display stands at the panel's foot: the list has the room there is.
        QVERIFY(bottomBar.top() - display.bottom() <= twips::px(120));
        // At the least, a few terms show below the Search button.
        QVERIFY(list.top() >= search.top());
        QVERIFY(list.height() >= twips::px(1200));
        // The result window's page fills the room right of the search
        // panel and above the bottom bar, overlapping neither.
        const QRect page = inWindow(form<frmIstrelleMain>().WB);
        const QRect panel = inWindow(m.picLeft);
        QVERIFY(m.rect().contains(page));
        QVERIFY(page.left() > panel.right());
        QVERIFY(page.bottom() < bottomBar.top());
        QVERIFY(page.top() > inWindow(m.TB).bottom());
        QVERIFY(page.left() - panel.right() <= 4);
        QVERIFY(m.width() - page.right() <= 4);
        QVERIFY(bottomBar.top() - page.bottom() <= 4);
        QCOMPARE(m.picLeft->txtKey->x(), 0);
        QCOMPARE(m.picLeft->lstKeys->width(), m.picLeft->width() - twips::px(50));
        // The Exit button's right edge stays 300 twips inside the window's
        // (give or take the side borders, which a window manager may set
        // after the window has been laid out).
        const int exitRight = m.cmdExit->x() + m.cmdExit->width();;
        QVERIFY(qAbs(exitRight - (m.frameGeometry().width() - twips::px(300))) <= m.frameGeometry().width() - m.width());
    }

    // The same sizes where a window manager frames the window: the title
    // bar counts in the window's outer height but leaves the panel no room.
    void mainWindowKeepsDisplayInViewInAFramedWindow()
    {
        const xserver::Run run = xserver::runTestFunction("mainWindowKeepsDisplayInView", QSize(3840, 2200));
        if (!run.ran || !run.managed)
            QSKIP("Xvfb and openbox are needed to frame the window on a real X server");
        QVERIFY2(run.passed, qPrintable(run.verdicts));
    }

    void closingTheMainWindowBringsTheLauncherBack()
    {
        FakePlatform fake;
        form<frmNagScreen>();
        form<frmMain>().cmdSelectOption[3]->click();
        MDIIstrelle &m = form<MDIIstrelle>();
        m.reading->txtName->setText("Someone");
        m.cmdExit->click();
        QVERIFY(!isLoaded<MDIIstrelle>());
        QVERIFY(form<frmMain>().isVisible());
        // A later touch loads it afresh in its design state.
        QCOMPARE(form<MDIIstrelle>().reading->txtName->text(), QString());
    }

    void unloadAllEndsOnceWithEveryFormUnloadedOnce()
    {
        FakePlatform fake;
        form<frmNagScreen>();       // the whole start-up road
        form<frmMain>().cmdSelectOption[3]->click();
        QVERIFY(isLoaded<MDIIstrelle>());
        // The launcher is hidden; its unload shows the exit screen, whose own
        // unload and the start-up form's call back into UnloadAllForms.
        UnloadAllForms();
        QCOMPARE(fake.app->ends, QList<int>{0});
        QVERIFY(Form::loadedForms().isEmpty());
    }

    void exitScreenEndsTheProgram()
    {
        FakePlatform fake;
        form<frmNagScreen>();
        form<frmMain>().close();
        form<frmNagScreen2>().cmdClose->click();
        QCOMPARE(fake.app->ends, QList<int>{0});
        QVERIFY(Form::loadedForms().isEmpty());
    }
};

QTEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
