// The dictionaries as the user meets them: the key list, the searches, the
// Display button and the double click, the web search option, the result
// windows (browser or offline notice) and the browser toolbar.
#include "DictionaryFixture.h"
#include "FakeBrowser.h"
#include "FakePlatform.h"
#include "FifoWatchdog.h"
#include "dictionary/BrowserToolbar.h"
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
#include <QMenu>
#include <QTimer>
#include <QWidgetAction>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>

#include <sys/stat.h>

namespace {

// The psychic fixture rows, in table order, each key testing a case. "au" is both a term and the
// start of "Aura" and "AU*ra"; "AU*ra" holds a star as a character; "Seer's Stone" holds a quote;
// "Banana Aura" holds "aura" only past its start. The empty key comes last, so
// allPsychicKeys().mid(0, 7) is every key but it. No page is ever written for empty.html.
const QList<FixtureRow> kPsychic = {
    {"Aura", "dictionary/pages/aura.html", ""},
    {"Astral Body", "dictionary/pages/astral.html", ""},
    {"au", "dictionary/pages/au.html", ""},
    {"Clairvoyance", "dictionary/pages/clair.html", ""},
    {"AU*ra", "dictionary/pages/star.html", ""},
    {"Seer's Stone", "dictionary/pages/seer.html", ""},
    {"Banana Aura", "dictionary/pages/banana.html", ""},
    {"", "dictionary/pages/empty.html", ""},
};

QStringList listed(const MDIIstrelle &m)
{
    return m.picLeft->listedKeys();
}

// Every key of kPsychic in its order, the empty one included: what the list shows when it holds
// the whole psychic table.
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
    // indexOf gives -1 for a term the list does not show; the QVERIFY then fails the test and
    // returns from this helper before anything is selected.
    const int row = int(listed(m).indexOf(key));
    QVERIFY(row >= 0);
    QTreeView *list = m.picLeft->lstKeys;
    const QModelIndex index = list->model()->index(row, 0);
    list->setCurrentIndex(index);
    list->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Emitting clicked runs whatever is connected to the list's click, with no mouse event and no
    // shown window needed.
    if (click)
        emit list->clicked(index);
}

// Starts a search or display by one of its roads: 0 Search, 1 Enter, 2 Display.
void press(MDIIstrelle &m, int road)
{
    if (road == 0) {
        m.picLeft->cmdSearch->click();
    } else if (road == 1) {
        // 13 is the carriage return, the key code of Enter; the handler takes the code by
        // reference, hence the variable.
        qint16 key = 13;
        m.picLeft->txtKey_KeyPress(key);
    } else {
        m.picLeft->cmdDisplay->click();
    }
}

} // namespace

// Each test builds its own program folder through Setup, starts a dictionary through the launcher
// with open, and reaches the windows through form. cleanup resets the dictionaries after every
// test; tests that loop over roads call it themselves between rounds.
class TestSearchPanel : public QObject
{
    Q_OBJECT

    // A program folder with the fixture dictionaries and their pages.
    struct Setup {
        // Holds the temporary program folder; everything Setup writes lives only as long as this
        // member.
        FakePlatform fake;
        // withTarot false leaves tarot.dll unwritten, so a test can put its own file, folder or
        // nothing in that place.
        Setup(bool withTarot = true)
        {
            const QString folder = fake.temp.path();
            makeDictionary(folder, "psychic.dll", "psychic", kPsychic);
            if (withTarot)
                makeDictionary(folder, "tarot.dll", "tarot",
                               {{"The Star", "dictionary/pages/star.html", ""}, {"Cups", "dictionary/pages/cups.html", ""}});
            // One page per fixture link except empty.html, each titled by its own name, so a title
            // read back names the page that opened.
            for (const QString &page : QStringList{"aura", "astral", "au", "clair", "star", "seer", "banana", "cups"})
                writePage("dictionary/pages/" + page + ".html", page);
            // Three home pages: the site's, and one per dictionary; a result window opens its
            // dictionary's home page at load.
            writePage("dictionary/index.html", "site home");
            writePage("dictionary/psychic/index.html", "psychic home");
            writePage("dictionary/tarot/index.html", "tarot home");
            // Set last, once every file is in place, so the program folder seen by the code under
            // test is the temporary one.
            fake.app->folder = folder;
        }
        // A page whose title and heading are its name.
        void writePage(const QString &path, const QString &name) const
        {
            // Makes the page's folders first, which QFile::open does not do; the open's result is
            // not checked, so a page that cannot be written shows up only later as a missing page.
            QDir(fake.temp.path()).mkpath(QFileInfo(path).path());
            QFile f(fake.temp.path() + '/' + path);
            f.open(QIODevice::WriteOnly);
            // Title and h1 carry the same name, which is what title() is compared with in the
            // tests.
            f.write("<html><head><title>" + name.toUtf8() + "</title></head><body><h1>" + name.toUtf8()
                    + "</h1></body></html>");
        }
        // A file beside the site's folder, and links inside the site that
        // lead to it: pages/planted.html to the file, pages/up to the folder.
        bool plantOutsideSite() const
        {
            const QString folder = fake.temp.path();
            // This page lies in the program folder, beside the dictionary folder rather than in
            // it; its text "secret words" must never reach the screen.
            writePage("PLANTED.html", "secret words");
            // Relative links, resolved from dictionary/pages: ../../PLANTED.html is the temporary
            // folder's PLANTED.html and ../.. the temporary folder itself, so
            // dictionary/pages/up/PLANTED.html reaches the same file. Returns false when either
            // link cannot be made.
            return QFile::link("../../PLANTED.html", folder + "/dictionary/pages/planted.html")
                && QFile::link("../..", folder + "/dictionary/pages/up");
        }
        // A file address of a path in the program folder, as LocationURL reports it: page("aura")
        // is that of dictionary/pages/aura.html, home("tarot") that of
        // dictionary/tarot/index.html.
        QString file(const QString &path) const { return QUrl::fromLocalFile(fake.temp.path() + '/' + path).toString(); }
        QString page(const QString &name) const { return file("dictionary/pages/" + name + ".html"); }
        QString home(const QString &table) const { return file("dictionary/" + table + "/index.html"); }
    };

    // The launcher's dictionary button, as the user starts a dictionary.
    static MDIIstrelle &open(int button)
    {
        // Button 0 starts the psychic dictionary, 2 the tarot one and 3 the tarot tool, as the
        // data rows tell; every button leads to the one MDIIstrelle that form returns.
        form<frmMain>().cmdSelectOption[button]->click();
        return form<MDIIstrelle>();
    }

private slots:
    // Runs after every test, so no mode, pending lookup or loaded window carries into the next
    // test.
    void cleanup() { resetDictionariesForTest(); }

    void launcherListsTheDictionaryOfItsButton_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("table");
        QTest::newRow("Istrelle: psychic terms") << 0 << allPsychicKeys() << "psychic";
        QTest::newRow("Korvanth: tarot terms") << 2 << QStringList{"The Star", "Cups"} << "tarot";
    }
    void launcherListsTheDictionaryOfItsButton()
    {
        QFETCH(int, button);
        QFETCH(QStringList, keys);
        QFETCH(QString, table);
        Setup s;
        MDIIstrelle &m = open(button);
        QCOMPARE(listed(m), keys);
        // Set at load, from the list's designed width.
        QCOMPARE(m.picLeft->lstKeys->columnWidth(0), twips::px(2775 - 200));
        QCOMPARE(m.picLeft->lstKeys->model()->headerData(0, Qt::Horizontal).toString(), QString("Keywords"));
        // The result window of the button opens its dictionary's home page.
        ResultWindow &w = button == 0 ? static_cast<ResultWindow &>(form<frmIstrelleMain>())
                                      : static_cast<ResultWindow &>(form<frmKorvanthMain>());
        // Button 0 shows in frmIstrelleMain and button 2 in frmKorvanthMain; both are a
        // ResultWindow, so one set of checks serves both rows.
        QVERIFY(!w.WB->isHidden());
        QVERIFY(w.lblCaption->isHidden());
        QCOMPARE(w.WB->LocationURL(), s.home(table));
        QCOMPARE(w.WB->title(), table + " home");
        // No web lookup is waiting after a plain start.
        QVERIFY(gIstrelleLookup.isEmpty());
        // Only the psychic button loads frmIstrelleMain; the tarot start leaves it unloaded until
        // something needs it.
        QCOMPARE(isLoaded<frmIstrelleMain>(), button == 0);
        QVERIFY(s.fake.messages->shown.isEmpty());
    }

    // The key list is the open dictionary's, whichever road loaded the main window.
    void keyListFollowsTheOpenDictionary_data()
    {
        QTest::addColumn<int>("first");    // launcher button pressed first (3: the tarot tool)
        QTest::addColumn<int>("second");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("tarot tool, then psychic terms") << 3 << 0 << allPsychicKeys();
        QTest::newRow("psychic terms, then tarot terms") << 0 << 2 << QStringList{"The Star", "Cups"};
        QTest::newRow("tarot terms, then psychic terms") << 2 << 0 << allPsychicKeys();
    }
    void keyListFollowsTheOpenDictionary()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QStringList, keys);
        Setup s;
        QDir(s.fake.temp.path()).mkpath("cards");
        QDir(s.fake.temp.path()).mkpath("pic");
        MDIIstrelle &m = open(first);
        QVERIFY(isLoaded<MDIIstrelle>());
        // The main window stays loaded while the launcher opens the next tool.
        MDIIstrelle &again = open(second);
        // The second button reuses the loaded main window rather than making another, and its key
        // list is replaced by that of the second dictionary.
        QCOMPARE(&again, &m);
        QCOMPARE(listed(m), keys);
    }

    void mainWindowWithoutDictionaryListsNothing()
    {
        Setup s;
        // Reached without a launcher button, so no mode flag is set; an empty list and no message
        // are the expected state, not an error.
        MDIIstrelle &m = form<MDIIstrelle>();   // the tarot road, no dictionary chosen
        QVERIFY(listed(m).isEmpty());
        // The same width as after a launcher start: 2775 less 200 twips, converted by twips::px.
        QCOMPARE(m.picLeft->lstKeys->columnWidth(0), twips::px(2775 - 200));
        QVERIFY(s.fake.messages->shown.isEmpty());
    }

    void searches_data()
    {
        QTest::addColumn<bool>("wildcard");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("opened");   // the page shown after the search
        // Exact search lists the keys that start with the typed text in any case and opens the one
        // equal to it. "AU" lists Aura, au and AU*ra but neither Astral Body nor Banana Aura, and
        // opens au. "Aur" misses AU*ra, whose third character is the star, and with no equal key
        // the first listed, Aura, opens. An empty list gives the not-found message and leaves the
        // home page.
        QTest::newRow("exact: prefix in any case, the equal term opens")
            << false << "AU" << QStringList{"Aura", "au", "AU*ra"} << "au";
        QTest::newRow("exact: outer spaces dropped") << false << "  au  " << QStringList{"Aura", "au", "AU*ra"} << "au";
        QTest::newRow("exact: no equal term, the first opens") << false << "Aur" << QStringList{"Aura"} << "aura";
        QTest::newRow("exact: star is a character") << false << "au*" << QStringList{"AU*ra"} << "star";
        QTest::newRow("exact: longer than the key") << false << "auras" << QStringList{} << "";
        QTest::newRow("exact: quote in the term") << false << "seer's" << QStringList{"Seer's Stone"} << "seer";
        // The wildcard rows fit the stars being dropped and the rest found anywhere in the key,
        // case aside: u*ra becomes ura, held by Aura and Banana Aura but not by AU*ra. A lone star
        // leaves empty text, which lists every key but the empty one; " aura" keeps its space and
        // so matches only Banana Aura. A key holding the text twice, as Banana Aura holds "an", is
        // listed once.
        QTest::newRow("wildcard: stars around") << true << "*ura*" << QStringList{"Aura", "Banana Aura"} << "aura";
        QTest::newRow("wildcard: star inside") << true << "u*ra" << QStringList{"Aura", "Banana Aura"} << "aura";
        QTest::newRow("wildcard: the equal term opens") << true << "banana aura*" << QStringList{"Banana Aura"} << "banana";
        QTest::newRow("wildcard: lone star lists every key but the empty one")
            << true << "*" << QStringList(allPsychicKeys().mid(0, 7)) << "aura";
        QTest::newRow("wildcard: space kept") << true << " aura" << QStringList{"Banana Aura"} << "banana";
        QTest::newRow("wildcard: listed once") << true << "an" << QStringList{"Clairvoyance", "Banana Aura"} << "clair";
        QTest::newRow("wildcard: quote in the term") << true << "*r's*" << QStringList{"Seer's Stone"} << "seer";
        QTest::newRow("wildcard: nothing") << true << "zz" << QStringList{} << "";
    }
    void searches()
    {
        QFETCH(bool, wildcard);
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        QFETCH(QString, opened);
        // Each road gets a fresh Setup and main window; the two roads must give the same list,
        // message and page.
        for (int road = 0; road < 2; ++road) {   // Search button, then Enter
            Setup s;
            MDIIstrelle &m = open(0);
            (wildcard ? m.picLeft->optWildCard : m.picLeft->optExact)->setChecked(true);
            m.picLeft->txtKey->setText(typed);
            press(m, road);
            QCOMPARE(listed(m), expected);
            // texts() lists each message in the order shown; only an empty result gives one,
            // kKeywordNotFound.
            QCOMPARE(s.fake.messages->texts(),
                     expected.isEmpty() ? QStringList{dictionary::kKeywordNotFound} : QStringList{});
            // The page of the term, in front; or the home page still, after nothing was found.
            frmIstrelleMain &w = form<frmIstrelleMain>();
            QCOMPARE(w.WB->LocationURL(), opened.isEmpty() ? s.home("psychic") : s.page(opened));
            QCOMPARE(w.WB->title(), opened.isEmpty() ? QString("psychic home") : opened);
            // Afterwards the result window is the active subwindow, in front of any other.
            QCOMPARE(m.mdiArea->activeSubWindow()->widget(), static_cast<QWidget *>(&w));
            QVERIFY(s.fake.webSearch->searches.isEmpty());
            // The framework calls cleanup only after the whole test, so it is called here to reset
            // the state between the two roads.
            cleanup();
        }
    }

    // Terms that differ only in letter case: a search opens the page of the
    // first of them in the table, as Display does for the same text.
    void termsEqualButForCase_data()
    {
        QTest::addColumn<bool>("wildcard");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("opened");
        // Rows on the four keys Tarot Card, TAROT, tarot, Tarot, in that order. "tarot" lists all
        // four and, of those equal to it case aside, opens the first in the table, TAROT with page
        // upper; "taro" equals none, so the first listed, Tarot Card, opens card. The wildcard
        // rows end the same way once their stars are dropped.
        QTest::newRow("exact: the first equal term") << false << "tarot" << "upper";
        QTest::newRow("exact: none equal, the first listed") << false << "taro" << "card";
        QTest::newRow("wildcard: the first equal term") << true << "*TaRoT" << "upper";
        QTest::newRow("wildcard: none equal, the first listed") << true << "rot" << "card";
    }
    void termsEqualButForCase()
    {
        QFETCH(bool, wildcard);
        QFETCH(QString, typed);
        QFETCH(QString, opened);
        for (int road = 0; road < 2; ++road) {   // Search button, then Enter
            Setup s;
            // The fixture's psychic file is removed so that makeDictionary writes the four case
            // variants in its place; their pages are written just after.
            QVERIFY(QFile::remove(s.fake.temp.path() + "/psychic.dll"));
            makeDictionary(s.fake.temp.path(), "psychic.dll", "psychic",
                           {{"Tarot Card", "dictionary/pages/card.html", ""}, {"TAROT", "dictionary/pages/upper.html", ""},
                            {"tarot", "dictionary/pages/lower.html", ""}, {"Tarot", "dictionary/pages/title.html", ""}});
            for (const QString &page : QStringList{"card", "upper", "lower", "title"})
                s.writePage("dictionary/pages/" + page + ".html", page);
            MDIIstrelle &m = open(0);
            (wildcard ? m.picLeft->optWildCard : m.picLeft->optExact)->setChecked(true);
            m.picLeft->txtKey->setText(typed);
            press(m, road);
            // Every row lists all four keys in table order, since each key starts with or holds
            // the typed text.
            QCOMPARE(listed(m), (QStringList{"Tarot Card", "TAROT", "tarot", "Tarot"}));
            frmIstrelleMain &w = form<frmIstrelleMain>();
            QCOMPARE(w.WB->LocationURL(), s.page(opened));
            QCOMPARE(w.WB->title(), opened);
            // Display of the term the search opened shows the same page.
            m.picLeft->txtKey->setText(opened == "upper" ? "tArOt" : "tarot card");
            // Cleared so that Display works from the typed text, not from a selected row, which
            // would win.
            m.picLeft->lstKeys->clearSelection();
            m.picLeft->cmdDisplay->click();
            QCOMPARE(w.WB->LocationURL(), s.page(opened));
            QVERIFY(s.fake.messages->shown.isEmpty());
            cleanup();
        }
    }

    // In tarot mode frmIstrelleMain is not loaded; the search loads it, puts it in front and opens
    // the term's page there, while frmKorvanthMain stays on the tarot home page. Return here is a
    // real key event sent to the focused box.
    void enterOpensTheTermInTarotMode()
    {
        Setup s;
        MDIIstrelle &m = open(2);
        QVERIFY(!isLoaded<frmIstrelleMain>());
        m.picLeft->optWildCard->setChecked(true);
        m.picLeft->txtKey->setText("*star*");
        m.picLeft->txtKey->setFocus();
        QTest::keyClick(m.picLeft->txtKey, Qt::Key_Return);
        QCOMPARE(listed(m), QStringList{"The Star"});
        // Loaded by the search, in front of the tarot window, on the term's page.
        QVERIFY(isLoaded<frmIstrelleMain>());
        QCOMPARE(form<frmIstrelleMain>().WB->LocationURL(), s.page("star"));
        QCOMPARE(form<frmIstrelleMain>().WB->title(), QString("star"));
        QCOMPARE(m.mdiArea->activeSubWindow()->widget(), static_cast<QWidget *>(&form<frmIstrelleMain>()));
        QCOMPARE(form<frmKorvanthMain>().WB->LocationURL(), s.home("tarot"));
    }

    // refilled tells whether the list goes back to every term after the message.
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
        QLineEdit *box = m.picLeft->txtKey;
        box->setText("clair");
        // From here the list holds Clairvoyance alone, so a refill is plain to see.
        m.picLeft->cmdSearch->click();   // the list now holds one term
        // Signals are blocked so the text change itself does not refill the list, as clearing the
        // box does; only the presses then decide.
        box->blockSignals(true);   // no refill by the change event
        box->setText(typed);
        box->blockSignals(false);
        // Two presses give two messages: each empty press warns again rather than once.
        press(m, road);
        press(m, road);
        QCOMPARE(s.fake.messages->texts(), (QStringList{dictionary::kEnterSearchTerm, dictionary::kEnterSearchTerm}));
        QCOMPARE(s.fake.messages->shown.first().icon, platform::Icon::Information);
        // Search with nothing or only spaces leaves the list as it was; Enter and Display with an
        // empty box refill it with every term.
        QCOMPARE(listed(m), refilled ? allPsychicKeys() : QStringList{"Clairvoyance"});
    }

    // In tarot mode, spaces and Enter list every term with no message, unlike Search with spaces
    // in emptySearchBox, and the first term's page opens.
    void enterWithSpacesListsEveryTerm()
    {
        Setup s;
        MDIIstrelle &m = open(2);
        m.picLeft->txtKey->setText("  ");
        press(m, 1);
        QCOMPARE(listed(m), (QStringList{"The Star", "Cups"}));
        // No term equals the blank text: the first one opens.
        QCOMPARE(form<frmIstrelleMain>().WB->LocationURL(), s.page("star"));
        QVERIFY(s.fake.messages->shown.isEmpty());
    }

    // With the web search option chosen, Search hands on the text untrimmed, " Aura Colours" with
    // its leading space, but with only spaces gives the message instead; Enter and Display search
    // even with an empty box. No road changes the list or the result window.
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
        m.picLeft->optGoogle->setChecked(true);
        m.picLeft->txtKey->setText(typed);
        const QStringList before = listed(m);
        press(m, road);
        // Each search carries the typed text and the home-page address from webpages.
        const QList<fake::Search> expected =
            searched ? QList<fake::Search>{{typed, webpages::address("home-page")}} : QList<fake::Search>{};
        QCOMPARE(s.fake.webSearch->searches, expected);
        QCOMPARE(s.fake.messages->texts(), searched ? QStringList{} : QStringList{dictionary::kEnterSearchTerm});
        QCOMPARE(listed(m), before);
        QCOMPARE(form<frmIstrelleMain>().WB->LocationURL(), s.home("psychic"));
    }

    void webSearchOpensTheSearchInTheBrowser()
    {
        FakePlatform fake;
        // The opened address carries the query percent-encoded: the quote as %27, each space as
        // %20 and the ampersand as %26, so the ampersand stays part of the query. The home-page
        // address passed in does not show in it.
        platform::BrowserWebSearch().search("seer's stone & co", webpages::address("home-page"));
        QCOMPARE(fake.web->opened, QStringList{"https://www.google.com/search?q=seer%27s%20stone%20%26%20co"});
    }

    void display_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("selected");   // "" = none
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<QString>("page");       // "" = the not-found message, nothing opened
        // A selected row wins over typed text: "x" with Clairvoyance selected opens clair. Typed
        // text is trimmed and matched case aside, so "  aURA " opens aura, but it must equal a
        // whole key: "Clair", only the start of Clairvoyance, gives the not-found message, unlike
        // an exact search. A double click follows the same rules.
        QTest::newRow("Display: selected term's page") << "x" << "Clairvoyance" << false << "clair";
        QTest::newRow("Display: typed key in another case") << "  aURA " << "" << false << "aura";
        QTest::newRow("Display: quote in the key") << "SEER'S STONE" << "" << false << "seer";
        QTest::newRow("Display: no such term") << "Ghost" << "" << false << "";
        QTest::newRow("Display: only the start of a term") << "Clair" << "" << false << "";
        QTest::newRow("double click: selected term's page") << "" << "Astral Body" << true << "astral";
        QTest::newRow("double click: no such term") << " Ghost " << "" << true << "";
    }
    void display()
    {
        QFETCH(QString, typed);
        QFETCH(QString, selected);
        QFETCH(bool, doubleClick);
        QFETCH(QString, page);
        Setup s;
        MDIIstrelle &m = open(0);
        m.picLeft->txtKey->setText(typed);
        if (!selected.isEmpty())
            select(m, selected);
        // lstKeys_DblClick is called directly; doubleClickOnTheListOpensTheTerm sends real mouse
        // events instead.
        if (doubleClick)
            m.picLeft->lstKeys_DblClick();
        else
            m.picLeft->cmdDisplay->click();
        frmIstrelleMain &w = form<frmIstrelleMain>();
        QCOMPARE(w.WB->LocationURL(), page.isEmpty() ? s.home("psychic") : s.page(page));
        QCOMPARE(w.WB->title(), page.isEmpty() ? QString("psychic home") : page);
        QCOMPARE(s.fake.messages->texts(), page.isEmpty() ? QStringList{dictionary::kKeywordNotFound} : QStringList{});
        // After Display or a double click on a selected row, the box holds that row's key.
        if (!selected.isEmpty())
            QCOMPARE(m.picLeft->txtKey->text(), selected);
    }

    void doubleClickOnTheListOpensTheTerm()
    {
        Setup s;
        MDIIstrelle &m = open(0);
        // Shown so the list has geometry and visualRect gives a place for the mouse.
        m.show();
        QTreeView *list = m.picLeft->lstKeys;
        // The row is found in allPsychicKeys because at start the list holds the whole table in
        // table order.
        const QRect item = list->visualRect(list->model()->index(int(allPsychicKeys().indexOf("Seer's Stone")), 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        QCOMPARE(m.picLeft->txtKey->text(), QString("Seer's Stone"));
        // The single click before copied the key into the box; a double click on the same place
        // opens its page.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item.center());
        QCOMPARE(form<frmIstrelleMain>().WB->title(), QString("seer"));
    }

    // Display from a clicked row in tarot mode loads frmIstrelleMain and puts it in front on the
    // term's page; frmKorvanthMain keeps the tarot home page.
    void displayInTarotModeOpensFrmIstrelleMainInFront()
    {
        Setup s;
        MDIIstrelle &m = open(2);
        select(m, "The Star", true);
        m.picLeft->cmdDisplay->click();
        frmIstrelleMain &w = form<frmIstrelleMain>();
        QCOMPARE(w.WB->LocationURL(), s.page("star"));
        QCOMPARE(m.mdiArea->activeSubWindow()->widget(), static_cast<QWidget *>(&w));
        QCOMPARE(form<frmKorvanthMain>().WB->LocationURL(), s.home("tarot"));
    }

    // Once a search has emptied the list, Display of Aura, a key of the dictionary, still gives
    // the not-found message: the first message is the search's, the second Display's, and the home
    // page stays.
    void displayOnAnEmptyListSaysNotFound()
    {
        Setup s;
        MDIIstrelle &m = open(0);
        m.picLeft->optWildCard->setChecked(true);
        m.picLeft->txtKey->setText("zz");
        m.picLeft->cmdSearch->click();   // lists nothing
        m.picLeft->txtKey->setText("Aura");
        m.picLeft->cmdDisplay->click();
        QCOMPARE(s.fake.messages->texts(), (QStringList{dictionary::kKeywordNotFound, dictionary::kKeywordNotFound}));
        QCOMPARE(form<frmIstrelleMain>().WB->LocationURL(), s.home("psychic"));
    }

    // A dictionary file that cannot be read is told by name, never taken for
    // a dictionary without the term; one that waits to be opened (a FIFO
    // beside it) is never opened, and the window answers.
    void unreadableDictionaryIsNamed_data()
    {
        // cause is a part of the message; plain text in place of a database is named as damaged,
        // the same as a database damaged in its middle.
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("cause");
        QTest::newRow("missing") << "missing" << "is missing";
        QTest::newRow("not a database") << "text" << "is damaged";
        QTest::newRow("damaged in its middle") << "damaged" << "is damaged";
        QTest::newRow("a folder in its place") << "folder" << "is a folder, not a file";
        QTest::newRow("a FIFO as its journal") << "fifo" << "which is a FIFO (named pipe), not a file";
    }
    void unreadableDictionaryIsNamed()
    {
        QFETCH(QString, damage);
        QFETCH(QString, cause);
        // No tarot dictionary is written, so the missing row needs no step and every other row
        // puts its own thing at tarot.dll.
        Setup s(false);
        const QString path = s.fake.temp.path() + "/tarot.dll";
        if (damage == "text") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("The Star, pages/star.html\n");
        } else if (damage == "damaged") {
            makeDictionary(s.fake.temp.path(), "tarot.dll", "tarot", manyRows(3000, "", 60));
            damageMiddlePage(path);
        } else if (damage == "folder") {
            QVERIFY(QDir().mkdir(path));
        } else if (damage == "fifo") {
            makeDictionary(s.fake.temp.path(), "tarot.dll", "tarot", manyRows(3));
            // The dictionary itself is sound; only its journal is a FIFO, which would hold an open
            // until a writer comes.
            QCOMPARE(::mkfifo(QFile::encodeName(path + "-journal").constData(), 0600), 0);
        }
        // Watches the journal's place in every row; in rows with no FIFO there it has nothing to
        // free, so freed() stays false.
        const FifoWatchdog watchdog(path + "-journal", 5000);
        MDIIstrelle &m = open(2);
        QVERIFY(listed(m).isEmpty());
        // Two searches, a prefix and a whole key, then Display: each must name the file again, and
        // none may list a row.
        for (QLineEdit *box = m.picLeft->txtKey; const QString &typed : QStringList{"Term", "Term 00001"}) {
            box->setText(typed);
            m.picLeft->cmdSearch->click();
        }
        m.picLeft->cmdDisplay->click();
        QVERIFY2(!watchdog.freed(), "the window waited on the FIFO");
        // Four messages: one when the tarot button loads the list, one per search, one for
        // Display. Each starts with the quoted path, names the cause and uses the Critical icon.
        QCOMPARE(s.fake.messages->shown.size(), 4);   // at load, two searches, Display
        for (const fake::Message &message : s.fake.messages->shown) {
            QVERIFY2(message.text.startsWith("The dictionary file \"" + path + "\" "), qPrintable(message.text));
            QVERIFY2(message.text.contains(cause), qPrintable(message.text));
            QCOMPARE(message.icon, platform::Icon::Critical);
        }
        QVERIFY(listed(m).isEmpty());
        // Nothing is made at a missing dictionary's place.
        QCOMPARE(QFile::exists(path), damage != "missing");
    }

    void clickCopiesTheTermAndOptionsFocusTheBox()
    {
        Setup s;
        MDIIstrelle &m = open(0);
        SearchPanel *panel = m.picLeft;
        panel->txtKey->setText("something");
        // Clicking a row replaces the typed text with its key and leaves the list whole.
        select(m, "Seer's Stone", true);
        QCOMPARE(panel->txtKey->text(), QString("Seer's Stone"));
        QCOMPARE(listed(m), allPsychicKeys());
        // Deleting the text refills the list with every term.
        panel->optExact->setChecked(true);
        panel->txtKey->setText("clair");
        panel->cmdSearch->click();
        // After a search narrowed the list to one term, clearing the box refills it with all of
        // them.
        panel->txtKey->clear();
        QCOMPARE(listed(m), allPsychicKeys());
    }

    // Pages beside the program need no connection; web pages do.
    void offline()
    {
        // Offline, the dictionary's own pages still show; the offline caption appears only for a
        // page on the web.
        Setup s;
        s.fake.internet->online = false;
        MDIIstrelle &m = open(0);
        frmIstrelleMain &w = form<frmIstrelleMain>();
        QVERIFY(!w.WB->isHidden());
        QVERIFY(w.lblCaption->isHidden());
        QCOMPARE(w.WB->title(), QString("psychic home"));
        m.picLeft->txtKey->setText("a");
        select(m, "Aura");
        m.picLeft->cmdDisplay->click();
        QCOMPARE(w.WB->title(), QString("aura"));
        // The toolbar's Search page is on the web.
        browsertoolbar::TB_ButtonClick(m.TBButtons.at(5));
        // TBButtons.at(5) is Search in the caption order checked in
        // toolbarShowsCaptionsUnderPictures; the caption takes the place while the address stays
        // on aura.
        QVERIFY(w.WB->isHidden());
        QVERIFY(!w.lblCaption->isHidden());
        QCOMPARE(w.lblCaption->text(), QString("You must be connected to the internet in order to use this software."));
        QCOMPARE(w.WB->LocationURL(), s.page("aura"));
        // A term's page brings the browser back.
        select(m, "Clairvoyance");
        // A local page again hides the caption and brings back what shows the pages.
        m.picLeft->cmdDisplay->click();
        QVERIFY(!w.WB->isHidden());
        QVERIFY(w.lblCaption->isHidden());
        QCOMPARE(w.WB->title(), QString("clair"));
    }

    // A web lookup set before the start waits while offline: nothing opens, the address is empty
    // and gIstrelleLookup keeps its value. After Unload and a start while online the lookup opens
    // and is cleared, so it runs once.
    void webLookupWaitsForAConnection()
    {
        Setup s;
        s.fake.internet->online = false;
        gIstrelleLookup = "https://www.example.org/aura";
        MDIIstrelle &m = open(0);
        frmIstrelleMain &w = form<frmIstrelleMain>();
        QVERIFY(w.WB->isHidden());
        QVERIFY(!w.lblCaption->isHidden());
        QCOMPARE(gIstrelleLookup, QString("https://www.example.org/aura"));
        QVERIFY(w.WB->LocationURL().isEmpty());
        m.Unload();
        s.fake.internet->online = true;
        open(0);
        QCOMPARE(form<frmIstrelleMain>().WB->LocationURL(), QString("https://www.example.org/aura"));
        QVERIFY(!form<frmIstrelleMain>().WB->isHidden());
        QVERIFY(gIstrelleLookup.isEmpty());
    }

    // The browser opens the pages of the site's folder and web pages,
    // nothing else; a file outside the site's folder, even one of the
    // program folder, gives the page that says so in its place.
    void browserOpensOnlyOwnAndWebPages_data()
    {
        QTest::addColumn<QString>("address");   // @ stands for the program folder, as a file address
        QTest::addColumn<QString>("opened");    // "" = refused, the page stays; =file opened; !file refused with the page saying so
        QTest::newRow("own page") << "dictionary/pages/clair.html" << "=dictionary/pages/clair.html";
        QTest::newRow("own page by file address") << "@dictionary/pages/clair.html" << "=dictionary/pages/clair.html";
        QTest::newRow("own page by a roundabout path")
            << "@dictionary/pages/../pages/./clair.html" << "=dictionary/pages/clair.html";
        QTest::newRow("web page") << "https://www.example.org/tarot" << "https://www.example.org/tarot";
        QTest::newRow("plain web page") << "http://www.example.org/" << "http://www.example.org/";
        QTest::newRow("script") << "javascript:alert(1)" << "";
        QTest::newRow("other scheme") << "ftp://www.example.org/x.html" << "";
        QTest::newRow("a typed word") << "Clair" << "";
        QTest::newRow("data") << "data:text/html,<h1>x</h1>" << "";
        // Without a scheme, climbing out of the folder is refused outright and the page before
        // stays; as a file address the same climb gives the naming page instead.
        QTest::newRow("climbing out") << "../../etc/passwd" << "";
        QTest::newRow("climbing out of the site, by page name") << "dictionary/../PLANTED.html" << "";
        QTest::newRow("file outside the program") << "file:///etc/passwd" << "!/etc/passwd";
        QTest::newRow("page of the program folder") << "PLANTED.html" << "!PLANTED.html";
        QTest::newRow("page of the program folder by file address") << "@PLANTED.html" << "!PLANTED.html";
        QTest::newRow("file beside the site") << "@psychic.dll" << "!psychic.dll";
        QTest::newRow("climbing out of the site") << "@dictionary/pages/../../PLANTED.html" << "!PLANTED.html";
        // %2e%2e and %2E%2E are "..", so these climb from dictionary to PLANTED.html beside it, as
        // does the half-encoded .%2e/%2e. from dictionary/pages; each is refused by the file it
        // reaches.
        QTest::newRow("climbing out, encoded") << "@dictionary/%2e%2e/PLANTED.html" << "!PLANTED.html";
        QTest::newRow("climbing out, encoded in capitals") << "@dictionary/%2E%2E/PLANTED.html" << "!PLANTED.html";
        QTest::newRow("climbing out, half encoded") << "@dictionary/pages/.%2e/%2e./PLANTED.html" << "!PLANTED.html";
        QTest::newRow("climbing out, slash encoded") << "@dictionary/..%2fPLANTED.html" << "!PLANTED.html";
        // %5c is a backslash, which the named file keeps as a character of its name rather than a
        // folder step, so the page names dictionary/..\PLANTED.html in the program folder.
        QTest::newRow("backslash") << "@dictionary/..%5cPLANTED.html" << "!dictionary/..\\PLANTED.html";
        // The links made by plantOutsideSite: the file link leads to PLANTED.html and the folder
        // link to the program folder; both are refused though their paths stay inside dictionary.
        QTest::newRow("link out of the site") << "@dictionary/pages/planted.html" << "!dictionary/pages/planted.html";
        QTest::newRow("folder link out of the site") << "@dictionary/pages/up/PLANTED.html" << "!dictionary/pages/up/PLANTED.html";
        // Dictionary with a capital is another folder, written by this test with the planted text;
        // it is refused even as a plain page name.
        QTest::newRow("folder named in other case") << "Dictionary/pages/planted.html" << "!Dictionary/pages/planted.html";
    }
    void browserOpensOnlyOwnAndWebPages()
    {
        QFETCH(QString, address);
        QFETCH(QString, opened);
        Setup s;
        const QString folder = s.fake.temp.path();
        // Written before plantOutsideSite, so the capitalised folder holds its own planted page.
        s.writePage("Dictionary/pages/planted.html", "secret words");
        QVERIFY(s.plantOutsideSite());
        open(0);
        frmIstrelleMain &w = form<frmIstrelleMain>();
        // A page is opened first, so the rows refused without the naming page can check that it
        // still shows.
        w.WB->Navigate("dictionary/pages/aura.html");
        if (address.startsWith('@'))
            address = "file://" + folder + '/' + address.mid(1);
        const Browser::Request request = w.WB->Navigate(address);
        // Opened covers the = and web rows; Refused covers both the silent refusals and those that
        // show the naming page.
        QCOMPARE(request, opened.startsWith('=') || opened.startsWith("http") ? Browser::Request::Opened
                                                                              : Browser::Request::Refused);
        const QString text = w.WB->findChild<QTextBrowser *>()->toPlainText();
        // In no row does either planted text reach the screen.
        QVERIFY2(!text.contains("secret words"), qPrintable(text));
        if (opened.isEmpty()) {
            QCOMPARE(w.WB->LocationURL(), s.page("aura"));
            QCOMPARE(w.WB->title(), QString("aura"));
        } else if (opened.startsWith('!')) {
            // What the user reads is the program's page naming the file.
            const QString file = opened.startsWith("!/") ? opened.mid(1) : folder + '/' + opened.mid(1);
            QVERIFY2(text.contains("This page cannot be shown"), qPrintable(text));
            // The file named is absolute for !/etc/passwd and otherwise a path in the program
            // folder.
            QVERIFY2(text.contains("The file " + file + " lies outside the dictionaries' folder and is not shown."),
                     qPrintable(text));
            QVERIFY(text.contains("Go to the dictionary's home page"));
            QVERIFY(!w.WB->isHidden());
        } else if (opened.startsWith('=')) {
            // NormalizePathSegments drops the ../ and ./ steps, so the roundabout address compares
            // equal to the plain one; the title is the page file's base name, clair.
            QCOMPARE(QUrl(w.WB->LocationURL()).adjusted(QUrl::NormalizePathSegments).toString(), s.file(opened.mid(1)));
            QCOMPARE(w.WB->title(), QFileInfo(opened).baseName());
        } else {
            QCOMPARE(w.WB->LocationURL(), opened);
        }
    }

    // A page of the site whose links lead out of the site's folder: each
    // link clicked gives the page that says so, never the file.
    void linksOutOfTheSiteAreRefused_data()
    {
        // Each href sits in dictionary/pages/links.html, so relative ones resolve from there:
        // ../../PLANTED.html reaches the program folder's PLANTED.html, and planted.html is the
        // file link made by plantOutsideSite.
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("shown");   // the page title shown after the click
        QTest::newRow("a page of the site") << "clair.html" << "clair";
        QTest::newRow("climbing out") << "../../PLANTED.html" << "This page cannot be shown";
        QTest::newRow("climbing out, encoded") << "%2e%2e/%2e%2e/PLANTED.html" << "This page cannot be shown";
        QTest::newRow("climbing out, half encoded") << ".%2E/%2e./PLANTED.html" << "This page cannot be shown";
        QTest::newRow("a file address") << "@PLANTED.html" << "This page cannot be shown";
        QTest::newRow("a link to a file outside") << "planted.html" << "This page cannot be shown";
    }
    void linksOutOfTheSiteAreRefused()
    {
        QFETCH(QString, href);
        QFETCH(QString, shown);
        Setup s;
        const QString folder = s.fake.temp.path();
        QVERIFY(s.plantOutsideSite());
        if (href.startsWith('@'))
            href = QUrl::fromLocalFile(folder + '/' + href.mid(1)).toString();
        QFile page(folder + "/dictionary/pages/links.html");
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><head><title>links</title></head><body><a href=\"" + href.toUtf8() + "\">go</a></body></html>");
        page.close();
        open(0);
        frmIstrelleMain &w = form<frmIstrelleMain>();
        QCOMPARE(w.WB->Navigate("dictionary/pages/links.html"), Browser::Request::Opened);
        auto *view = w.WB->findChild<QTextBrowser *>();
        QCOMPARE(view->toPlainText(), QString("go"));
        // Emitting anchorClicked acts as a click on the link; QTRY_COMPARE then waits until the
        // title changes, as the page may load later.
        emit view->anchorClicked(QUrl(href));
        QTRY_COMPARE(w.WB->title(), shown);
        QVERIFY(!view->toPlainText().contains("secret words"));
        if (shown != "clair")
            QVERIFY(view->toPlainText().contains("lies outside the dictionaries' folder"));
    }

    // A page that fails to load gives the program's own page, which names
    // what failed and leads to the dictionary's home page.
    void failedPageSaysWhatFailed_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("sentence");   // @ stands for the program folder
        QTest::addColumn<QString>("offered");    // the home page offered, by its title
        // An address starting with - names a file of the program folder removed before it is asked
        // for; the @ in sentence is replaced with the program folder. With the psychic home page
        // itself removed, the link offered is the site's home page, dictionary/index.html.
        QTest::newRow("page file missing") << "dictionary/pages/gone.html"
                                           << "The page file @/dictionary/pages/gone.html is missing from the program folder."
                                           << "psychic home";
        QTest::newRow("site does not answer")
            << "https://www.example.org/aura"
            << "The page https://www.example.org/aura could not be opened: the site did not answer."
            << "psychic home";
        // The dictionary's own home page is the one missing: the site's is offered.
        QTest::newRow("home page missing")
            << "-dictionary/psychic/index.html"
            << "The page file @/dictionary/psychic/index.html is missing from the program folder." << "site home";
    }
    void failedPageSaysWhatFailed()
    {
        QFETCH(QString, address);
        QFETCH(QString, sentence);
        QFETCH(QString, offered);
        Setup s;
        open(0);
        frmIstrelleMain &w = form<frmIstrelleMain>();
        w.WB->Navigate("dictionary/pages/aura.html");
        if (address.startsWith('-')) {
            address.remove(0, 1);
            QVERIFY(QFile::remove(s.fake.temp.path() + '/' + address));
        }
        // A failed page still counts as opened; the program's own page is shown for it.
        QCOMPARE(w.WB->Navigate(address), Browser::Request::Opened);
        auto *view = w.WB->findChild<QTextBrowser *>();
        QVERIFY(view);
        const QString text = view->toPlainText();
        QVERIFY2(text.contains("This page cannot be shown"), qPrintable(text));
        QVERIFY2(text.contains(sentence.replace('@', s.fake.temp.path())), qPrintable(text));
        QVERIFY(text.contains(offered == "site home" ? "Go to the home page of the dictionaries"
                                                     : "Go to the dictionary's home page"));
        // The address stays the one asked for; Back leads to the page before.
        QCOMPARE(w.WB->LocationURL(), address.startsWith("http") ? address : s.file(address));
        // The link offered opens the home page of the dictionary that is open.
        QString link;
        // Walks every fragment of the page's document and keeps the href of the last anchor found.
        for (QTextBlock b = view->document()->begin(); b.isValid(); b = b.next())
            for (auto f = b.begin(); !f.atEnd(); ++f)
                if (f.fragment().charFormat().isAnchor())
                    link = f.fragment().charFormat().anchorHref();
        QCOMPARE(QUrl(link).toString(), offered == "site home" ? s.file("dictionary/index.html") : s.home("psychic"));
        emit view->anchorClicked(QUrl(link));
        QCOMPARE(w.WB->title(), offered);
        // The first Back leaves the home page for the failed address, the second reaches aura, so
        // the failed page holds its own place in the history.
        w.WB->GoBack();
        w.WB->GoBack();
        QCOMPARE(w.WB->title(), QString("aura"));
    }

    // When the process that draws the pages could not start or ended, the
    // page area says so and why, over all of it; the next page asked for
    // tries again and shows, and nothing tries again by itself.
    void pageAreaSaysWhenNoProcessDrawsIt_data()
    {
        // A next beginning with a capital is a toolbar key, otherwise a page name in
        // dictionary/pages. The history is aura then clair, so Back gives aura, Refresh clair and
        // Home the site's home page.
        QTest::addColumn<BrowserEngine::ProcessEnd>("how");
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("next");    // the request that tries again: a page, or a toolbar key
        QTest::addColumn<QString>("title");   // of the page then shown
        using End = BrowserEngine::ProcessEnd;
        QTest::newRow("could not start, a page") << End::NotStarted << "could not start" << "seer" << "seer";
        QTest::newRow("ended, Back") << End::Ended << "has ended" << "Back" << "aura";
        QTest::newRow("crashed, Refresh") << End::Crashed << "crashed" << "Refresh" << "clair";
        QTest::newRow("killed, Home") << End::Killed << "was stopped by the system, perhaps for want of memory" << "Home"
                                      << "site home";
    }
    void pageAreaSaysWhenNoProcessDrawsIt()
    {
        QFETCH(BrowserEngine::ProcessEnd, how);
        QFETCH(QString, why);
        QFETCH(QString, next);
        QFETCH(QString, title);
        Setup s;
        MDIIstrelle &m = open(0);
        frmIstrelleMain &w = form<frmIstrelleMain>();
        w.WB->Navigate("dictionary/pages/aura.html");
        w.WB->Navigate("dictionary/pages/clair.html");
        QVERIFY(w.WB->isVisible());
        // latest is the engine now in use; pagesShown counts the pages it has drawn.
        fake::BrowserEngine *engine = fake::BrowserEngine::latest;
        QVERIFY(engine);
        auto *view = w.WB->findChild<QTextBrowser *>();
        QCOMPARE(fake::wordsShown(w.WB), QString());
        // Kept to prove below that neither the end of the process nor the resize makes the engine
        // draw a page on its own.
        const int pages = engine->pagesShown;

        engine->endProcess(how);
        const QString words = "Pages cannot be shown in this window: the process that draws them " + why + ".";
        QCOMPARE(fake::wordsShown(w.WB), words);
        QString read;
        // readText hands over the same words as are shown, so the notice can be read as well as
        // seen.
        w.WB->readText([&](const QString &text) { read = text; });
        QCOMPARE(read, words);
        // Still over all of the page area when the window changes size.
        const QSize area = w.WB->size();
        // Shrinks the window by 120 by 80 pixels; QTRY waits for the layout to resize the page
        // area before the notice is checked again.
        m.showNormal();
        m.resize(m.width() - 120, m.height() - 80);
        QTRY_VERIFY(w.WB->size() != area);
        QCOMPARE(fake::wordsShown(w.WB), words);
        QCoreApplication::processEvents();
        QCOMPARE(engine->pagesShown, pages);

        // A toolbar key is sent as a QAction whose text and data are both the key.
        if (next.front().isUpper()) {
            QAction button(next);
            button.setData(next);
            browsertoolbar::TB_ButtonClick(&button);
        } else {
            QCOMPARE(w.WB->Navigate("dictionary/pages/" + next + ".html"), Browser::Request::Opened);
        }
        QCOMPARE(fake::wordsShown(w.WB), QString());
        QCOMPARE(w.WB->title(), title);
        // The widget at the centre of the page area belongs to the QTextBrowser, so no notice is
        // left covering it.
        QCOMPARE(w.WB->childAt(w.WB->rect().center())->parentWidget(), view);
        QCOMPARE(view->toPlainText(), title);
        // Ended again, it says so again.
        engine->endProcess(how);
        QCOMPARE(fake::wordsShown(w.WB), words);
    }

    // What a page may read besides itself (frames, pictures, style
    // sheets): the site's own files, and the web while connected.
    void pagesReadOnlyFromTheSite_data()
    {
        // In address, @ becomes a file address of the program folder. Files under dictionary may
        // be read offline as well; psychic.dll and pages/aura.html lie in the program folder but
        // outside dictionary; the web needs a connection; data addresses are never read.
        QTest::addColumn<QString>("address");   // @ stands for the program folder
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("mayRead");
        QTest::newRow("a file of the site") << "@/dictionary/psychic/index.html" << true << true;
        QTest::newRow("a file of the site, offline") << "@/dictionary/psychic/index.html" << false << true;
        QTest::newRow("a file beside the site") << "@/psychic.dll" << true << false;
        QTest::newRow("a page outside the site") << "@/pages/aura.html" << true << false;
        QTest::newRow("climbing out of the site") << "@/dictionary/../psychic.dll" << true << false;
        QTest::newRow("a file of the system") << "file:///etc/passwd" << true << false;
        QTest::newRow("the web") << "https://www.example.org/x.png" << true << true;
        QTest::newRow("the web, offline") << "https://www.example.org/x.png" << false << false;
        QTest::newRow("data") << "data:text/html,<h1>x</h1>" << true << false;
    }
    void pagesReadOnlyFromTheSite()
    {
        QFETCH(QString, address);
        QFETCH(bool, online);
        QFETCH(bool, mayRead);
        Setup s;
        s.fake.internet->online = online;
        const QUrl url = address.startsWith('@') ? QUrl::fromLocalFile(s.fake.temp.path() + address.mid(1)) : QUrl(address);
        QCOMPARE(Browser::mayRead(url), mayRead);
    }

    void toolbarShowsCaptionsUnderPictures()
    {
        Setup s;
        MDIIstrelle &m = open(0);
        m.show();
        QStringList captions;
        // Every action has an icon and shows as a visible button with its caption under the
        // picture, at the window's first size.
        for (QAction *a : m.TBButtons) {
            captions << a->text();
            QVERIFY(!a->icon().isNull());
            auto *button = qobject_cast<QToolButton *>(m.TB->widgetForAction(a));
            QVERIFY(button);
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            QVERIFY(button->isVisible());
        }
        // Six actions in this order; index 5 is the Search that offline() uses.
        QCOMPARE(captions, (QStringList{"Back", "Forward", "Stop", "Refresh", "Home", "Search"}));
    }

    // However narrow the window, what the toolbar has no room for is in the
    // menu of its overflow button, and works from there; the advertising
    // block gives way one part at a time.
    void toolbarOffersWhatDoesNotFit_data()
    {
        // 0 stands for minimumWidth, read once the layout is active.
        QTest::addColumn<int>("width");   // pixels; 0: the smallest the window allows
        QTest::newRow("wide") << 1920;
        QTest::newRow("1200") << 1200;
        QTest::newRow("design width") << 1008;
        QTest::newRow("800") << 800;
        QTest::newRow("smallest") << 0;
    }
    void toolbarOffersWhatDoesNotFit()
    {
        QFETCH(int, width);
        Setup s;
        MDIIstrelle &m = open(0);
        m.showNormal();
        m.layout()->activate();
        m.resize(width ? width : m.minimumWidth(), 700);
        QTRY_COMPARE(m.width(), width ? width : m.minimumWidth());
        QCoreApplication::processEvents();
        // qt_toolbar_ext_button is the object name of the button a QToolBar uses for the actions
        // it has no room for.
        auto *more = m.TB->findChild<QToolButton *>("qt_toolbar_ext_button");
        QVERIFY(more);
        // What the toolbar shows, in order, then what it has no room for.
        const QList<QAction *> items = m.TB->actions();
        // Counts the visible actions from the start; the loops after check that all the rest are
        // hidden and that each shown one ends left of the overflow button, or of the toolbar's
        // edge when that button is hidden.
        qsizetype shown = 0;
        while (shown < items.size() && m.TB->widgetForAction(items.at(shown))->isVisible())
            ++shown;
        for (qsizetype i = shown; i < items.size(); ++i)
            QVERIFY(!m.TB->widgetForAction(items.at(i))->isVisible());
        for (qsizetype i = 0; i < shown; ++i) {
            const QRect r = m.TB->widgetForAction(items.at(i))->geometry();
            QVERIFY(r.right() < (more->isVisible() ? more->x() : m.TB->width()));
        }
        // The overflow button shows exactly when some action is hidden; with everything shown
        // there is no menu to check.
        QCOMPARE(more->isVisible(), shown < items.size());
        if (shown == items.size())
            return;
        // The user opens the overflow menu: it holds the rest, each live.
        QVERIFY(more->isEnabled());
        QList<QAction *> offered;
        QStringList links;
        // Queued before the click: the click opens the menu, which runs its own event loop, and
        // this then runs with the menu as the active popup. It keeps the menu's actions and the
        // texts of its visible ClickLabels, then clicks the first label or closes the menu.
        // Without a popup nothing is kept, and the compare after fails.
        QTimer::singleShot(0, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            offered = menu->actions();
            const QList<ClickLabel *> labels = menu->findChildren<ClickLabel *>();
            for (ClickLabel *l : labels)
                if (l->isVisible())
                    links << l->text();
            // A link in the menu opens its page and closes the menu.
            if (!labels.isEmpty())
                emit labels.first()->clicked();
            else
                menu->close();
        });
        QTest::mouseClick(more, Qt::LeftButton);
        // The menu holds exactly the hidden actions, in the toolbar's order.
        QCOMPARE(offered, items.mid(shown));
        // The advertising parts show in the menu as in the toolbar.
        QStringList hiddenLinks;
        // The advertising labels hidden from the toolbar must be those the menu shows, Label61
        // before Label4.
        for (ClickLabel *l : {m.Label61, m.Label4})
            if (!l->isVisible())
                hiddenLinks << l->text();
        QCOMPARE(links, hiddenLinks);
        // Clicking a link opens the home-page address once; with no link the menu was closed.
        // Either way no popup is left open.
        QCOMPARE(s.fake.web->opened, links.isEmpty() ? QStringList() : QStringList{webpages::address("home-page")});
        QVERIFY(!QApplication::activePopupWidget());
    }

    void advertisingGivesWayInParts()
    {
        Setup s;
        MDIIstrelle &m = open(0);
        m.showNormal();
        m.layout()->activate();
        // The three advertising parts: Label61, Label4 and the widget holding Label9.
        const QList<QWidget *> parts = {m.Label61, m.Label4, m.Label9->parentWidget()};
        QList<int> seen;
        // From 2400 pixels down to the minimum in steps of 8, the number of parts shown never
        // rises; seen keeps each new count in order and must end as 3, 2, 1, 0: all parts at
        // first, none at the end, one lost at a time.
        for (int width = 2400; width >= m.minimumWidth(); width -= 8) {
            m.resize(width, 700);
            QCoreApplication::processEvents();
            int shown = 0;
            for (QWidget *p : parts)
                shown += p->isVisible();
            if (!seen.isEmpty())
                QVERIFY2(shown <= seen.last(), qPrintable(QString::number(width)));
            if (!seen.contains(shown))
                seen << shown;
        }
        QCOMPARE(seen, (QList<int>{3, 2, 1, 0}));
    }

    void toolbar_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("page");   // where frmIstrelleMain ends
        // frmIstrelleMain's history is cups, aura, clair. Back goes to aura, and Back then Forward
        // returns to clair; Home opens the site's home page, dictionary/index.html; Search opens
        // Browser::searchPage(); Refresh and Stop stay on clair; a key in lower case matches no
        // key and changes nothing.
        QTest::newRow("Back") << QStringList{"Back"} << "aura";
        QTest::newRow("Back, Forward") << QStringList{"Back", "Forward"} << "clair";
        QTest::newRow("Home: the site's home page") << QStringList{"Home"} << "=home";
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
        // The click and Display load frmIstrelleMain on cups; the two Navigate calls then complete
        // the history.
        select(m, "Cups", true);   // a page in frmIstrelleMain, then two more
        m.picLeft->cmdDisplay->click();
        frmIstrelleMain &w = form<frmIstrelleMain>();
        w.WB->Navigate("dictionary/pages/aura.html");
        w.WB->Navigate("dictionary/pages/clair.html");
        for (const QString &key : keys) {
            QAction button(key);
            button.setData(key);
            browsertoolbar::TB_ButtonClick(&button);
        }
        const QString expected = page == "=home"     ? s.file("dictionary/index.html")
                                 : page == "=search" ? Browser::searchPage()
                                                     : s.page(page);
        QCOMPARE(w.WB->LocationURL(), expected);
        if (!page.startsWith('='))
            QCOMPARE(w.WB->title(), page);
        if (page == "=home")
            QCOMPARE(w.WB->title(), QString("site home"));
        // No key reaches frmKorvanthMain, which stays on the tarot home page.
        QCOMPARE(form<frmKorvanthMain>().WB->LocationURL(), s.home("tarot"));
    }

    void toolbarLoadsTheResultWindowFirst()
    {
        Setup s;
        MDIIstrelle &m = open(2);
        QVERIFY(!isLoaded<frmIstrelleMain>());
        // Back with only the tarot window open loads frmIstrelleMain first; it then shows the
        // tarot home page.
        m.TBButtons.at(0)->trigger();   // "Back"
        QVERIFY(isLoaded<frmIstrelleMain>());
        QCOMPARE(form<frmIstrelleMain>().WB->LocationURL(), s.home("tarot"));
        // Another key loads nothing.
        m.Unload();
        open(2);
        // Print is not one of the toolbar's keys, so it loads nothing.
        QAction other("Print");
        other.setData("Print");
        browsertoolbar::TB_ButtonClick(&other);
        QVERIFY(!isLoaded<frmIstrelleMain>());
    }
};

// QTEST_MAIN makes the application object and runs each private slot as a test, every _data slot
// feeding its rows and cleanup following each test; the moc include supplies the meta-object code
// the Q_OBJECT class needs.
QTEST_MAIN(TestSearchPanel)
#include "tst_searchpanel.moc"
