// The launcher, the about box, the main window frame and the web page openers.
#include "FakePlatform.h"
#include "platform/Twips.h"
#include "shell/MDIIstrelle.h"
#include "shell/ModeFlags.h"
#include "shell/UnloadAllForms.h"
#include "shell/WebPages.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"
#include "shell/frmNagScreen.h"
#include "shell/frmNagScreen2.h"

#include <QTest>

class TestLauncher : public QObject
{
    Q_OBJECT

    static bool shown(QWidget *panel) { return !panel->isHidden(); }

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
        QTest::addColumn<bool>("readingPanels");
        QTest::newRow("Istrelle") << 0 << -1 << 0 << true << false;
        QTest::newRow("Dravimor Software") << 1 << 0 << 0 << false << false;
        QTest::newRow("Korvanth") << 2 << 0 << -1 << true << false;
        QTest::newRow("Velquen") << 3 << 0 << 0 << true << true;
    }
    void toolButtons()
    {
        QFETCH(int, index);
        QFETCH(int, istrelle);
        QFETCH(int, korvanth);
        QFETCH(bool, mainLoaded);
        QFETCH(bool, readingPanels);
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
            QCOMPARE(shown(m.reading->picTopTarotReading), readingPanels);
            QCOMPARE(shown(m.reading->picRight1), readingPanels);
            QCOMPARE(shown(m.picTop), !readingPanels);
            QCOMPARE(shown(m.picLeft), !readingPanels);
            QCOMPARE(shown(m.TB), !readingPanels);
        }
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

    void mainWindowResizeRule_data()
    {
        QTest::addColumn<int>("outerWidth");   // twips, multiples of 15
        QTest::addColumn<int>("outerHeight");
        QTest::addColumn<int>("listHeight");   // -1: unchanged
        QTest::newRow("8100 high") << 15000 << 8100 << 3250;
        QTest::newRow("12000 high") << 18000 << 12000 << 7150;
        QTest::newRow("too low") << 12000 << 4500 << -1;
    }
    void mainWindowResizeRule()
    {
        QFETCH(int, outerWidth);
        QFETCH(int, outerHeight);
        QFETCH(int, listHeight);
        FakePlatform fake;
        MDIIstrelle &m = form<MDIIstrelle>();
        m.setMinimumSize(0, 0);
        m.show();
        const QSize frame = m.frameGeometry().size() - m.size();
        m.resize(twips::px(outerWidth) - frame.width(), twips::px(outerHeight) - frame.height());
        const int before = m.picLeft->lstKeys->height();
        m.MDIForm_Resize();
        QCOMPARE(m.frameGeometry().height(), twips::px(outerHeight));
        if (listHeight < 0)
            QCOMPARE(m.picLeft->lstKeys->height(), before);
        else
            QCOMPARE(m.picLeft->lstKeys->height(), twips::px(listHeight));
        QCOMPARE(m.picLeft->cmdDisplay->y(), m.picLeft->lstKeys->y() + m.picLeft->lstKeys->height());
        QCOMPARE(m.picLeft->cmdDisplay->height(), twips::px(500));
        QCOMPARE(m.picLeft->txtKey->x(), 0);
        QCOMPARE(m.picLeft->lstKeys->width(), m.picLeft->width() - twips::px(50));
        // The Exit button's right edge stays 300 twips inside the window's.
        QCOMPARE(m.cmdExit->x() + m.cmdExit->width(), twips::px(outerWidth) - twips::px(300));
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
