// The dictionaries as the user meets them: the key list, the searches, the
// Display button and the double click, the web search option, the result
// windows (browser or offline notice) and the browser toolbar.
#include "DictionaryFixture.h"
#include "FakePlatform.h"
#include "dictionary/DictionaryDatabase.h"
#include "dictionary/Lookup.h"
#include "platform/RealPlatform.h"
#include "platform/Twips.h"
#include "dictionary/SearchPanel.h"
#include "dictionary/frmIstrelleMain.h"
#include "dictionary/frmKorvanthMain.h"
#include "shell/MDIIstrelle.h"
#include "shell/ModeFlags.h"
#include "shell/WebPages.h"
#include "shell/frmMain.h"

#include <QTest>

namespace {

const QList<FixtureRow> kPsychic = {
    {"Aura", "pages/aura.html", ""},
    {"Astral Body", "pages/astral.html", ""},
    {"au", "pages/au.html", ""},
    {"Clairvoyance", "pages/clair.html", ""},
    {"AU*ra", "pages/star.html", ""},
    {"Seer's Stone", "pages/seer.html", ""},
    {"Banana Aura", "pages/banana.html", ""},
    {"", "pages/empty.html", ""},
};

QStringList listed(const MDIIstrelle &m)
{
    QStringList out;
    for (int i = 0; i < m.lstKeys->topLevelItemCount(); ++i)
        out << m.lstKeys->topLevelItem(i)->text(0);
    return out;
}

QStringList allPsychicKeys()
{
    QStringList out;
    for (const FixtureRow &r : kPsychic)
        out << r.key;
    return out;
}

// Selects a term of the list; a click also runs the list's click handler.
void select(MDIIstrelle &m, const QString &key, bool click = false)
{
    const auto items = m.lstKeys->findItems(key, Qt::MatchExactly);
    QVERIFY(!items.isEmpty());
    m.lstKeys->setCurrentItem(items.first());
    items.first()->setSelected(true);
    if (click)
        emit m.lstKeys->itemClicked(items.first(), 0);
}

// Starts a search or display by one of its roads: 0 Search, 1 Enter, 2 Display.
void press(MDIIstrelle &m, int road)
{
    if (road == 0) {
        m.cmdSearch->click();
    } else if (road == 1) {
        qint16 key = 13;
        m.txtKey_KeyPress(key);
    } else {
        m.cmdDisplay->click();
    }
}

} // namespace

class TestSearchPanel : public QObject
{
    Q_OBJECT

    // A program folder with the fixture dictionaries and their pages.
    struct Setup {
        FakePlatform fake;
        Setup(bool withTarot = true)
        {
            const QString folder = fake.temp.path();
            makeDictionary(folder, "psychic.dll", "psychic", kPsychic);
            if (withTarot)
                makeDictionary(folder, "tarot.dll", "tarot", {{"The Star", "pages/star.html", ""}, {"Cups", "pages/cups.html", ""}});
            QDir(folder).mkpath("pages");
            for (const QString &page : {"aura", "astral", "au", "clair", "star", "seer", "banana", "cups"}) {
                QFile f(folder + "/pages/" + page + ".html");
                f.open(QIODevice::WriteOnly);
                f.write("<html><body><h1>" + page.toUtf8() + "</h1></body></html>");
            }
            fake.app->folder = folder;
        }
        QString page(const QString &name) const
        {
            return QUrl::fromLocalFile(fake.temp.path() + "/pages/" + name + ".html").toString();
        }
    };

    // The launcher's dictionary button, as the user starts a dictionary.
    static MDIIstrelle &open(int button)
    {
        form<frmMain>().cmdSelectOption[button]->click();
        return form<MDIIstrelle>();
    }

private slots:
    void cleanup()
    {
        unloadAllFormsForTest();
        gIstrelleMode = gKorvanthMode = 0;
        gIstrelleLookup.clear();
        gKorvanthLookup.clear();
    }

    void launcherListsTheDictionaryOfItsButton_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("Istrelle: psychic terms") << 0 << allPsychicKeys();
        QTest::newRow("Korvanth: tarot terms") << 2 << QStringList{"The Star", "Cups"};
    }
    void launcherListsTheDictionaryOfItsButton()
    {
        QFETCH(int, button);
        QFETCH(QStringList, keys);
        Setup s;
        MDIIstrelle &m = open(button);
        QCOMPARE(listed(m), keys);
        // Set at load, from the list's designed width.
        QCOMPARE(m.lstKeys->columnWidth(0), twips::px(2775 - 200));
        // The result window of the button opens the site's root address.
        ResultWindow &w = button == 0 ? static_cast<ResultWindow &>(form<frmIstrelleMain>())
                                      : static_cast<ResultWindow &>(form<frmKorvanthMain>());
        QVERIFY(!w.WB->isHidden());
        QVERIFY(w.lblCaption->isHidden());
        QCOMPARE(w.WB->LocationURL(), webpages::kSite);
        QVERIFY(gIstrelleLookup.isEmpty());
        QCOMPARE(isLoaded<frmIstrelleMain>(), button == 0);
    }

    void mainWindowWithoutDictionaryListsNothing()
    {
        Setup s;
        MDIIstrelle &m = form<MDIIstrelle>();   // the tarot road, no dictionary chosen
        QVERIFY(listed(m).isEmpty());
        QCOMPARE(m.lstKeys->columnWidth(0), twips::px(2775 - 200));
        // A dictionary opened while the window stays loaded does not refill it.
        open(0);
        QVERIFY(listed(m).isEmpty());
        m.txtKey->setText(" ");   // a blank box refills
        QCOMPARE(listed(m), allPsychicKeys());
    }

    void searches_data()
    {
        QTest::addColumn<bool>("wildcard");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("exact: prefix in any case") << false << "AU" << QStringList{"Aura", "au", "AU*ra"};
        QTest::newRow("exact: outer spaces dropped") << false << "  au  " << QStringList{"Aura", "au", "AU*ra"};
        QTest::newRow("exact: star is a character") << false << "au*" << QStringList{"AU*ra"};
        QTest::newRow("exact: longer than the key") << false << "auras" << QStringList{};
        QTest::newRow("exact: quote in the term") << false << "seer's" << QStringList{"Seer's Stone"};
        QTest::newRow("wildcard: stars around") << true << "*ura*" << QStringList{"Aura", "Banana Aura"};
        QTest::newRow("wildcard: star inside") << true << "u*ra" << QStringList{"Aura", "Banana Aura"};
        QTest::newRow("wildcard: lone star lists every key but the empty one")
            << true << "*" << QStringList(allPsychicKeys().mid(0, 7));
        QTest::newRow("wildcard: space kept") << true << " aura" << QStringList{"Banana Aura"};
        QTest::newRow("wildcard: listed once") << true << "an" << QStringList{"Clairvoyance", "Banana Aura"};
        QTest::newRow("wildcard: quote in the term") << true << "*r's*" << QStringList{"Seer's Stone"};
    }
    void searches()
    {
        QFETCH(bool, wildcard);
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        for (int road = 0; road < 2; ++road) {   // Search button, then Enter
            Setup s;
            MDIIstrelle &m = open(0);
            (wildcard ? m.optWildCard : m.optExact)->setChecked(true);
            m.txtKey->setText(typed);
            press(m, road);
            QCOMPARE(listed(m), expected);
            QCOMPARE(s.fake.messages->texts(),
                     expected.isEmpty() ? QStringList{dictionary::kKeywordNotFound} : QStringList{});
            if (wildcard)
                QCOMPARE(gIstrelleLookup, RemoveWildcards(typed.toLower()));
            QVERIFY(s.fake.webSearch->searches.isEmpty());
            cleanup();
        }
    }

    void searchButtonNavigatesToTheTypedText()
    {
        Setup s;
        MDIIstrelle &m = open(0);
        m.txtKey->setText("  Clair ");
        m.cmdSearch->click();
        QCOMPARE(listed(m), QStringList{"Clairvoyance"});
        // The typed text is no page beside the program: the browser gets it as an address.
        QCOMPARE(form<frmIstrelleMain>().WB->LocationURL(), QUrl::fromUserInput("Clair").toString());
    }

    void enterShowsTheResultWindowInTarotMode()
    {
        Setup s;
        MDIIstrelle &m = open(2);
        QVERIFY(!isLoaded<frmIstrelleMain>());
        m.optWildCard->setChecked(true);
        m.txtKey->setText("*star*");
        m.txtKey->setFocus();
        QTest::keyClick(m.txtKey, Qt::Key_Return);
        QCOMPARE(listed(m), QStringList{"The Star"});
        // Loaded by the search, its load opened the needle and emptied it.
        QVERIFY(isLoaded<frmIstrelleMain>());
        QCOMPARE(form<frmIstrelleMain>().WB->LocationURL(), QUrl::fromUserInput("star").toString());
        QVERIFY(gIstrelleLookup.isEmpty());
    }

    void emptySearchBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("road");   // 0 Search, 1 Enter, 2 Display
        QTest::addColumn<bool>("refilled");
        QTest::newRow("Search, empty") << "" << 0 << false;
        QTest::newRow("Search, spaces") << "   " << 0 << false;
        QTest::newRow("Enter, empty") << "" << 1 << true;
        QTest::newRow("Display, empty") << "" << 2 << true;
    }
    void emptySearchBox()
    {
        QFETCH(QString, typed);
        QFETCH(int, road);
        QFETCH(bool, refilled);
        Setup s;
        MDIIstrelle &m = open(0);
        m.txtKey->setText("clair");
        m.cmdSearch->click();   // the list now holds one term
        m.txtKey->blockSignals(true);   // no refill by the change event
        m.txtKey->setText(typed);
        m.txtKey->blockSignals(false);
        press(m, road);
        press(m, road);
        QCOMPARE(s.fake.messages->texts(), (QStringList{dictionary::kEnterSearchTerm, dictionary::kEnterSearchTerm}));
        QCOMPARE(s.fake.messages->shown.first().icon, platform::Icon::Information);
        QCOMPARE(listed(m), refilled ? allPsychicKeys() : QStringList{"Clairvoyance"});
    }

    void enterWithSpacesListsEveryTerm()
    {
        Setup s;
        MDIIstrelle &m = open(2);
        m.txtKey->setText("  ");
        press(m, 1);
        QCOMPARE(listed(m), (QStringList{"The Star", "Cups"}));
        QVERIFY(isLoaded<frmIstrelleMain>());
        QVERIFY(s.fake.messages->shown.isEmpty());
    }

    void googleOption_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("road");   // 0 Search, 1 Enter, 2 Display
        QTest::addColumn<bool>("searched");
        QTest::newRow("Search hands the text as typed") << " Aura Colours" << 0 << true;
        QTest::newRow("Search with spaces only: message instead") << "  " << 0 << false;
        QTest::newRow("Enter, empty box") << "" << 1 << true;
        QTest::newRow("Display, empty box") << "" << 2 << true;
        QTest::newRow("Display, quote") << "seer's" << 2 << true;
    }
    void googleOption()
    {
        QFETCH(QString, typed);
        QFETCH(int, road);
        QFETCH(bool, searched);
        Setup s;
        MDIIstrelle &m = open(0);
        m.optGoogle->setChecked(true);
        m.txtKey->setText(typed);
        const QStringList before = listed(m);
        press(m, road);
        const QList<fake::Search> expected =
            searched ? QList<fake::Search>{{typed, webpages::address("home-page")}} : QList<fake::Search>{};
        QCOMPARE(s.fake.webSearch->searches, expected);
        QCOMPARE(s.fake.messages->texts(), searched ? QStringList{} : QStringList{dictionary::kEnterSearchTerm});
        QCOMPARE(listed(m), before);
        QCOMPARE(form<frmIstrelleMain>().WB->LocationURL(), webpages::kSite);
    }

    void webSearchOpensTheSearchInTheBrowser()
    {
        FakePlatform fake;
        platform::BrowserWebSearch().search("seer's stone & co", webpages::address("home-page"));
        QCOMPARE(fake.web->opened, QStringList{"https://www.google.com/search?q=seer%27s%20stone%20%26%20co"});
    }

    void display_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("selected");   // "" = none
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<QString>("address");    // page name, or an address as given
        QTest::newRow("Display: selected term's page") << "x" << "Clairvoyance" << false << "clair";
        QTest::newRow("Display: typed key in another case") << "  aURA " << "" << false << "aura";
        QTest::newRow("Display: quote in the key") << "SEER'S STONE" << "" << false << "seer";
        QTest::newRow("Display: no key, lower-cased term") << "Ghost" << "" << false << "=ghost";
        QTest::newRow("double click: selected term's page") << "" << "Astral Body" << true << "astral";
        QTest::newRow("double click: no key, case kept") << " Ghost " << "" << true << "=Ghost";
    }
    void display()
    {
        QFETCH(QString, typed);
        QFETCH(QString, selected);
        QFETCH(bool, doubleClick);
        QFETCH(QString, address);
        Setup s;
        MDIIstrelle &m = open(0);
        m.txtKey->setText(typed);
        if (!selected.isEmpty())
            select(m, selected);
        if (doubleClick)
            m.lstKeys_DblClick();
        else
            m.cmdDisplay->click();
        const QString expected = address.startsWith('=') ? QUrl::fromUserInput(address.mid(1)).toString()
                                                         : s.page(address);
        QCOMPARE(form<frmIstrelleMain>().WB->LocationURL(), expected);
        QVERIFY(s.fake.messages->shown.isEmpty());
        if (!selected.isEmpty())
            QCOMPARE(m.txtKey->text(), selected);
    }

    void displayInTarotModeOpensFrmIstrelleMainInFront()
    {
        Setup s;
        MDIIstrelle &m = open(2);
        select(m, "The Star", true);
        m.cmdDisplay->click();
        frmIstrelleMain &w = form<frmIstrelleMain>();
        QCOMPARE(w.WB->LocationURL(), s.page("star"));
        QCOMPARE(m.mdiArea->activeSubWindow()->widget(), static_cast<QWidget *>(&w));
        QCOMPARE(form<frmKorvanthMain>().WB->LocationURL(), webpages::kSite);
        QVERIFY(gIstrelleLookup.isEmpty());
    }

    void displayOnAnEmptyListSaysNotFound()
    {
        Setup s;
        MDIIstrelle &m = open(0);
        m.lstKeys->clear();
        m.txtKey->setText("Aura");
        m.cmdDisplay->click();
        QCOMPARE(s.fake.messages->texts(), QStringList{dictionary::kKeywordNotFound});
        QCOMPARE(form<frmIstrelleMain>().WB->LocationURL(), webpages::kSite);
    }

    void unreadableDictionarySearchesFindNothing()
    {
        Setup s(false);   // no tarot.dll
        MDIIstrelle &m = open(2);
        QVERIFY(listed(m).isEmpty());
        m.optWildCard->setChecked(true);
        m.txtKey->setText("star");
        m.cmdSearch->click();
        QCOMPARE(s.fake.messages->texts(), QStringList{dictionary::kKeywordNotFound});
        QVERIFY(!QFile::exists(s.fake.temp.path() + "/tarot.dll"));
    }

    void clickCopiesTheTermAndOptionsFocusTheBox()
    {
        Setup s;
        MDIIstrelle &m = open(0);
        m.txtKey->setText("something");
        select(m, "Seer's Stone", true);
        QCOMPARE(m.txtKey->text(), QString("Seer's Stone"));
        QCOMPARE(listed(m), allPsychicKeys());
        // Deleting the text refills the list with every term.
        m.optExact->setChecked(true);
        m.txtKey->setText("clair");
        m.cmdSearch->click();
        m.txtKey->clear();
        QCOMPARE(listed(m), allPsychicKeys());
    }

    void offlineWindowShowsTheNotice()
    {
        Setup s;
        s.fake.internet->online = false;
        gIstrelleLookup = "pages/aura.html";
        MDIIstrelle &m = open(0);
        frmIstrelleMain &w = form<frmIstrelleMain>();
        QVERIFY(w.WB->isHidden());
        QVERIFY(!w.lblCaption->isHidden());
        QCOMPARE(w.lblCaption->text(), QString("You must be connected to the internet in order to use this software."));
        QCOMPARE(gConnectedState, 0);
        // The lookup waits for the next load while connected.
        QCOMPARE(gIstrelleLookup, QString("pages/aura.html"));
        QVERIFY(w.WB->LocationURL().isEmpty());
        m.Unload();
        s.fake.internet->online = true;
        open(0);
        QCOMPARE(form<frmIstrelleMain>().WB->LocationURL(), s.page("aura"));
        QVERIFY(gIstrelleLookup.isEmpty());
    }

    void toolbar_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("page");   // where frmIstrelleMain ends
        QTest::newRow("Back") << QStringList{"Back"} << "aura";
        QTest::newRow("Back, Forward") << QStringList{"Back", "Forward"} << "clair";
        QTest::newRow("Home: the browser's own home page") << QStringList{"Home"} << "=home";
        QTest::newRow("Search: the browser's search page") << QStringList{"Search"} << "=search";
        QTest::newRow("Refresh and Stop stay") << QStringList{"Refresh", "Stop"} << "clair";
        QTest::newRow("key in another case does nothing") << QStringList{"back"} << "clair";
    }
    void toolbar()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, page);
        Setup s;
        MDIIstrelle &m = open(2);
        select(m, "Cups", true);   // a page in frmIstrelleMain, then two more
        m.cmdDisplay->click();
        frmIstrelleMain &w = form<frmIstrelleMain>();
        w.WB->Navigate("pages/aura.html");
        w.WB->Navigate("pages/clair.html");
        for (const QString &key : keys) {
            QAction button(key);
            button.setData(key);
            m.TB_ButtonClick(&button);
        }
        const QString expected = page == "=home"     ? Browser::homePage()
                                 : page == "=search" ? Browser::searchPage()
                                                     : s.page(page);
        QCOMPARE(w.WB->LocationURL(), expected);
        if (page == "=home") {   // neither the site's root nor the first page shown
            QVERIFY(w.WB->LocationURL() != webpages::kSite);
            QVERIFY(w.WB->LocationURL() != s.page("cups"));
        }
        QCOMPARE(form<frmKorvanthMain>().WB->LocationURL(), webpages::kSite);
    }

    void toolbarLoadsTheResultWindowFirst()
    {
        Setup s;
        MDIIstrelle &m = open(2);
        QVERIFY(!isLoaded<frmIstrelleMain>());
        m.TBButtons.at(0)->trigger();   // "Back"
        QVERIFY(isLoaded<frmIstrelleMain>());
        QCOMPARE(form<frmIstrelleMain>().WB->LocationURL(), webpages::kSite);
    }
};

QTEST_MAIN(TestSearchPanel)
#include "tst_searchpanel.moc"
