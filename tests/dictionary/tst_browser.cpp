// The result windows' page viewer: the launcher and the other tools run
// without Qt WebEngine; the first page of a dictionary loads the browser
// module, which shows the program's pages for real; without the module the
// window says so; the executable itself links no WebEngine library.
#include "DictionaryFixture.h"
#include "FakeBrowser.h"
#include "FakePlatform.h"
#include "XServer.h"
#include "dictionary/BrowserModule.h"
#include "dictionary/BrowserToolbar.h"
#include "dictionary/Lookup.h"
#include "dictionary/frmIstrelleMain.h"
#include "dictionary/frmKorvanthMain.h"
#include "dictionary/ResultWindow.h"
#include "shell/MDIIstrelle.h"
#include "shell/ModeFlags.h"
#include "shell/frmMain.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

namespace {

bool webEngineInProcess()
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

QString builtModule()
{
    return FakePlatform::builtProgramFolder() + '/' + browsermodule::kFileName;
}

// The page's text, once the viewer has it.
QString pageText(Browser *browser)
{
    QString text;
    bool done = false;
    browser->readText([&](const QString &t) {
        text = t;
        done = true;
    });
    (void)QTest::qWaitFor([&] { return done; }, 10000);
    return text;
}

// A copy of the built program's site in the test's folder, which becomes the
// program folder; the browser module is linked in beside it.
QString siteCopy(FakePlatform &fake)
{
    const QString from = FakePlatform::builtProgramFolder();
    const QString to = fake.temp.path();
    QProcess::execute("cp", {"-r", from + "/dictionary", from + "/psychic.dll", from + "/tarot.dll", to});
    QFile::link(from + '/' + browsermodule::kFileName, to + '/' + browsermodule::kFileName);
    fake.app->folder = to;
    return to;
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// The engine's page behind the browser, null where there is none.
QObject *enginePage(Browser *browser)
{
    for (QObject *o : browser->findChildren<QObject *>())
        if (o->inherits("QWebEnginePage"))
            return o;
    return nullptr;
}

// Follows the one link of the page shown, as a keyboard user does.
void followTheLink(Browser *browser)
{
    QWidget *view = browser->focusWidget() ? browser->focusWidget() : browser->findChildren<QWidget *>().last();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Tab);
    QTest::keyClick(view, Qt::Key_Return);
}

// Records the main window's native window: its id when shown, and every
// time Qt makes it anew.
struct NativeWindowWatch : QObject {
    QList<WId> shownIds;
    int idChanges = 0;
    NativeWindowWatch() { qApp->installEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (auto *m = qobject_cast<MDIIstrelle *>(o)) {
            if (e->type() == QEvent::Show)
                shownIds << m->internalWinId();
            else if (e->type() == QEvent::WinIdChange && !shownIds.isEmpty())
                ++idChanges;
        }
        return false;
    }
};

} // namespace

class TestBrowser : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { resetDictionariesForTest(); }

    // Declared first: nothing before has loaded the module in this process.
    void otherToolsRunWithoutWebEngine()
    {
        FakePlatform fake;
        browsermodule::install({});
        form<frmMain>().cmdSelectOption[1]->click();   // the ability test
        form<frmMain>().cmdSelectOption[3]->click();   // the tarot tool
        QVERIFY(!browsermodule::loaded());
        QVERIFY(!webEngineInProcess());
    }

    void withoutTheModuleTheWindowSaysSo()
    {
        FakePlatform fake;
        browsermodule::install({});
        makeDictionary(fake.temp.path(), "psychic.dll", "psychic", {{"Aura", "dictionary/pages/aura.html", ""}});
        QVERIFY(QDir(fake.temp.path()).mkpath("dictionary/pages"));
        fake.app->folder = fake.temp.path();
        form<frmMain>().cmdSelectOption[0]->click();
        frmIstrelleMain &w = form<frmIstrelleMain>();
        QVERIFY(!w.WB->hasViewer());
        const QList<QLabel *> labels = w.WB->findChildren<QLabel *>();
        QCOMPARE(labels.size(), 1);
        QVERIFY(labels.first()->isVisibleTo(&w));
        QVERIFY(labels.first()->text().contains("Pages cannot be shown"));
        QVERIFY(labels.first()->text().contains(fake.temp.path() + '/' + browsermodule::kFileName));
        QCOMPARE(pageText(w.WB), labels.first()->text());
        // The searches still list and ask for pages.
        SearchPanel *panel = form<MDIIstrelle>().picLeft;
        panel->txtKey->setText("au");
        panel->cmdSearch->click();
        QCOMPARE(panel->listedKeys(), QStringList{"Aura"});
        QCOMPARE(w.WB->LocationURL(), QUrl::fromLocalFile(fake.temp.path() + "/dictionary/pages/aura.html").toString());
        QVERIFY(fake.messages->shown.isEmpty());
    }

    void realBrowserShowsTheDictionaryPages()
    {
        if (!QFile::exists(builtModule()))
            QSKIP("Qt WebEngine is not installed here, so the browser module was not built: nothing to show pages with");
        FakePlatform fake;
        browsermodule::install({});
        form<frmMain>().cmdSelectOption[0]->click();
        frmIstrelleMain &w = form<frmIstrelleMain>();
        QVERIFY(w.WB->hasViewer());
        QVERIFY(browsermodule::loaded());
        QVERIFY(webEngineInProcess());
        // The home page, as the engine rendered it.
        QTRY_COMPARE_WITH_TIMEOUT(w.WB->title(), QString("Zeph Istrelle - dictionary of psychic terms"), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(pageText(w.WB).contains("terms to start with", Qt::CaseInsensitive), 10000);
        // A term found by a search: the first of the list, typed in lower case.
        SearchPanel *panel = form<MDIIstrelle>().picLeft;
        QVERIFY(!panel->listedKeys().isEmpty());
        const QString term = panel->listedKeys().first();
        panel->txtKey->setText(term.toLower());
        panel->cmdSearch->click();
        QTRY_COMPARE_WITH_TIMEOUT(w.WB->title(), term + " - Zeph Istrelle", 30000);
        QTRY_VERIFY_WITH_TIMEOUT(pageText(w.WB).contains("What it is"), 10000);
        QVERIFY(pageText(w.WB).startsWith("Zeph Istrelle - dictionary of psychic terms"));
        QVERIFY(pageText(w.WB).contains(term));
        // Back to the home page, from the toolbar.
        browsertoolbar::TB_ButtonClick(form<MDIIstrelle>().TBButtons.at(0));
        QTRY_COMPARE_WITH_TIMEOUT(w.WB->title(), QString("Zeph Istrelle - dictionary of psychic terms"), 30000);
        // A link the page would follow out of the program folder is refused.
        QCOMPARE(w.WB->Navigate("file:///etc/passwd"), Browser::Request::Refused);
    }

    // A page that cannot be opened shows the program's page that says so,
    // read back from the engine: a page file removed from the program
    // folder, and a web address whose site does not answer.
    void realBrowserSaysWhenAPageCannotBeShown()
    {
        if (!QFile::exists(builtModule()))
            QSKIP("Qt WebEngine is not installed here, so the browser module was not built");
        FakePlatform fake;
        browsermodule::install({});
        const QString folder = siteCopy(fake);
        const QString missing = folder + "/dictionary/psychic/aura.html";
        QVERIFY(QFile::remove(missing));
        form<frmMain>().cmdSelectOption[0]->click();
        frmIstrelleMain &w = form<frmIstrelleMain>();
        QTRY_VERIFY_WITH_TIMEOUT(pageText(w.WB).contains("Terms to start with", Qt::CaseInsensitive), 30000);

        SearchPanel *panel = form<MDIIstrelle>().picLeft;
        panel->txtKey->setText("Aura");
        panel->cmdDisplay->click();
        QTRY_VERIFY_WITH_TIMEOUT(pageText(w.WB).contains("This page cannot be shown"), 30000);
        QString text = pageText(w.WB);
        QVERIFY2(text.contains("The page file " + missing + " is missing from the program folder."), qPrintable(text));
        QVERIFY(text.contains("Go to the dictionary's home page"));
        QCOMPARE(w.WB->title(), QString("This page cannot be shown"));
        QCOMPARE(w.WB->LocationURL(), QUrl::fromLocalFile(missing).toString());
        // Refresh tries the page again: put back, it shows.
        QVERIFY(QFile::copy(FakePlatform::builtProgramFolder() + "/dictionary/psychic/aura.html", missing));
        browsertoolbar::TB_ButtonClick(form<MDIIstrelle>().TBButtons.at(3));   // "Refresh"
        QTRY_COMPARE_WITH_TIMEOUT(w.WB->title(), QString("Aura - Zeph Istrelle"), 30000);
        QVERIFY(QFile::remove(missing));
        panel->cmdDisplay->click();
        QTRY_VERIFY_WITH_TIMEOUT(pageText(w.WB).contains("This page cannot be shown"), 30000);
        // The offered link leads to the dictionary's home page.
        followTheLink(w.WB);
        QTRY_COMPARE_WITH_TIMEOUT(w.WB->title(), QString("Zeph Istrelle - dictionary of psychic terms"), 30000);
        QCOMPARE(w.WB->LocationURL(), QUrl::fromLocalFile(folder + "/dictionary/psychic/index.html").toString());

        // A web address while online, whose site never answers.
        QCOMPARE(w.WB->Navigate("http://zeph-orvelle.invalid/aura.html"), Browser::Request::Opened);
        QTRY_VERIFY_WITH_TIMEOUT(pageText(w.WB).contains("This page cannot be shown"), 30000);
        text = pageText(w.WB);
        QVERIFY2(text.contains("The page http://zeph-orvelle.invalid/aura.html could not be opened: the site did not answer"),
                 qPrintable(text));
        // Back leads to the page before the one that failed.
        w.WB->GoBack();
        QTRY_COMPARE_WITH_TIMEOUT(w.WB->title(), QString("Zeph Istrelle - dictionary of psychic terms"), 30000);
    }

    // Frames of a page follow the address rule of the pages themselves, and
    // a page of the site reads no file outside the site's folder.
    void realBrowserShowsNoFrameOutsideTheSite()
    {
        if (!QFile::exists(builtModule()))
            QSKIP("Qt WebEngine is not installed here, so the browser module was not built");
        FakePlatform fake;
        browsermodule::install({});
        const QString folder = siteCopy(fake);
        writeFile(fake.temp.path() + "/secret.txt", QByteArray(4000, 'M'));
        writeFile(folder + "/dictionary/psychic/framed.html",
                  "<html><head><title>framed</title><style>body{margin:0;background:#fff}"
                  "iframe{border:0;width:300px;height:200px;display:block}</style></head><body>"
                  "<iframe src=\"" + QUrl::fromLocalFile(fake.temp.path() + "/secret.txt").toEncoded() + "\"></iframe>"
                  "<iframe src=\"inner.txt\"></iframe></body></html>");
        writeFile(folder + "/dictionary/psychic/inner.txt", QByteArray(4000, 'M'));
        form<frmMain>().cmdSelectOption[0]->click();
        frmIstrelleMain &w = form<frmIstrelleMain>();
        QTRY_VERIFY_WITH_TIMEOUT(pageText(w.WB).contains("Terms to start with", Qt::CaseInsensitive), 30000);
        QCOMPARE(w.WB->Navigate("dictionary/psychic/framed.html"), Browser::Request::Opened);
        QTRY_COMPARE_WITH_TIMEOUT(w.WB->title(), QString("framed"), 30000);
        // What the user sees: the frame of the site's own file is full of
        // letters, the frame of the file outside the site stays empty.
        const auto inkIn = [&](const QRect &box) {
            const QImage shot = w.WB->grab().toImage();
            int dark = 0;
            for (int y = box.top(); y <= box.bottom() && y < shot.height(); ++y)
                for (int x = box.left(); x <= box.right() && x < shot.width(); ++x)
                    dark += qGray(shot.pixel(x, y)) < 128;
            return dark;
        };
        // Once the page and every frame of it has finished loading, and the
        // allowed frame is drawn, the refused one is still empty.
        QObject *page = enginePage(w.WB);
        QVERIFY(page && page->property("loading").isValid());
        QTRY_VERIFY_WITH_TIMEOUT(!page->property("loading").toBool(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(inkIn(QRect(0, 200, 300, 200)) > 1000, 30000);
        QCOMPARE(inkIn(QRect(0, 0, 300, 200)), 0);
        QVERIFY(!Browser::mayRead(QUrl("file:///etc/passwd")));
        QVERIFY(Browser::mayRead(QUrl::fromLocalFile(folder + "/dictionary/psychic/inner.txt")));
    }

    // A page of the site that leads to a file of the program folder outside
    // the site's folder, by a link, a meta refresh or an address asked for:
    // the user sees the program's page saying so, never the planted file.
    void realBrowserShowsNoPageOutsideTheSite_data()
    {
        QTest::addColumn<QString>("road");     // link, refresh or address
        QTest::addColumn<QString>("target");   // @ stands for the program folder, as a file address
        QTest::addColumn<QString>("title");    // of the page shown
        const QString refused = "This page cannot be shown";
        const QStringList outside = {"../../PLANTED.html", "%2e%2e/%2e%2e/PLANTED.html", ".%2E/%2e./PLANTED.html",
                                     "..\\..\\PLANTED.html", "planted-link.html", "@PLANTED.html"};
        for (const QString &road : {QString("link"), QString("refresh")}) {
            QTest::addRow("%s to a page of the site", qPrintable(road))
                << road << "index.html" << "Zeph Istrelle - dictionary of psychic terms";
            for (const QString &target : outside)
                QTest::addRow("%s to %s", qPrintable(road), qPrintable(target)) << road << target << refused;
        }
        QTest::newRow("address: page name") << "address" << "PLANTED.html" << refused;
        QTest::newRow("address: climbing out") << "address" << "@dictionary/psychic/../../PLANTED.html" << refused;
        QTest::newRow("address: climbing out, encoded") << "address" << "@dictionary/%2e%2e/PLANTED.html" << refused;
    }
    void realBrowserShowsNoPageOutsideTheSite()
    {
        QFETCH(QString, road);
        QFETCH(QString, target);
        QFETCH(QString, title);
        if (!QFile::exists(builtModule()))
            QSKIP("Qt WebEngine is not installed here, so the browser module was not built");
        FakePlatform fake;
        browsermodule::install({});
        const QString folder = siteCopy(fake);
        writeFile(folder + "/PLANTED.html", "<html><head><title>planted</title></head><body>secret words</body></html>");
        QVERIFY(QFile::link("../../PLANTED.html", folder + "/dictionary/psychic/planted-link.html"));
        if (target.startsWith('@'))
            target = "file://" + folder + '/' + target.mid(1);
        const QByteArray href = target.toHtmlEscaped().toUtf8();
        writeFile(folder + "/dictionary/psychic/leads-out.html",
                  road == "refresh" ? "<html><head><meta http-equiv=\"refresh\" content=\"0; url=" + href
                                          + "\"><title>leads out</title></head><body>wait</body></html>"
                                    : "<html><head><title>leads out</title></head><body><a href=\"" + href
                                          + "\">go</a></body></html>");
        form<frmMain>().cmdSelectOption[0]->click();
        frmIstrelleMain &w = form<frmIstrelleMain>();
        QTRY_VERIFY_WITH_TIMEOUT(pageText(w.WB).contains("Terms to start with", Qt::CaseInsensitive), 30000);
        if (road == "address") {
            QCOMPARE(w.WB->Navigate(target), Browser::Request::Refused);
        } else {
            QCOMPARE(w.WB->Navigate("dictionary/psychic/leads-out.html"), Browser::Request::Opened);
            if (road == "link") {
                QTRY_COMPARE_WITH_TIMEOUT(w.WB->title(), QString("leads out"), 30000);
                followTheLink(w.WB);
            }
        }
        QTRY_COMPARE_WITH_TIMEOUT(w.WB->title(), title, 30000);
        const QString text = pageText(w.WB);
        QVERIFY2(!text.contains("secret words"), qPrintable(text));
        if (title.startsWith("This page"))
            QVERIFY2(text.contains("lies outside the dictionaries' folder and is not shown"), qPrintable(text));
        if (road == "address")
            QVERIFY2(text.contains("The file " + folder + "/PLANTED.html lies outside"), qPrintable(text));
    }

    // Where the process that draws the pages cannot start (here a command
    // put before it that ends at once, as a sandbox the system refuses
    // does), the page area says so instead of staying white, and each page
    // asked for later tries a new process.  The engine reads the flag once
    // per program run, so the check runs again in a child process.
    void realBrowserSaysWhenNoProcessDrawsThePage()
    {
        const QString flags = "--renderer-cmd-prefix=/bin/false";
        if (!QFile::exists(builtModule()))
            QSKIP("Qt WebEngine is not installed here, so the browser module was not built");
        if (qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS") != flags) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("QTWEBENGINE_CHROMIUM_FLAGS", flags);
            QProcess child;
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QCoreApplication::applicationFilePath(), {"realBrowserSaysWhenNoProcessDrawsThePage"});
            QVERIFY(child.waitForFinished(180000));
            const QString out = QString::fromLocal8Bit(child.readAll());
            QVERIFY2(child.exitCode() == 0 && out.contains("PASS   : TestBrowser::realBrowserSaysWhenNoProcessDrawsThePage()"),
                     qPrintable(out.right(4000)));
            return;
        }
        FakePlatform fake;
        browsermodule::install({});
        form<frmMain>().cmdSelectOption[0]->click();
        frmIstrelleMain &w = form<frmIstrelleMain>();
        QVERIFY(w.WB->hasViewer());
        const QString words = "Pages cannot be shown in this window: the process that draws them could not start.";
        QTRY_COMPARE_WITH_TIMEOUT(fake::wordsShown(w.WB), words, 30000);
        QCOMPARE(pageText(w.WB), words);
        // A term asked for: the words go while a new process is tried, and
        // come back when it cannot start either.
        SearchPanel *panel = form<MDIIstrelle>().picLeft;
        panel->txtKey->setText("Aura");
        panel->cmdDisplay->click();
        QCOMPARE(fake::wordsShown(w.WB), QString());
        QTRY_COMPARE_WITH_TIMEOUT(fake::wordsShown(w.WB), words, 30000);
    }

    // The main window opens maximised, in the native window of its first
    // show: the page is asked for before the window is first shown, so Qt
    // never has to build the window anew for the browser.  Qt does that only
    // where windows are drawn with OpenGL, which the offscreen platform of the
    // test run never does, so there the check runs again in a child process
    // on a private X server with a window manager.
    void dictionaryOpensMaximisedInOneNativeWindow_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("lookup");   // what the psychic terms' window opens first
        QTest::newRow("psychic terms") << 0 << "";
        QTest::newRow("tarot terms") << 2 << "";
        // The last search's pattern, left from an earlier opening: no page.
        QTest::newRow("psychic terms after a search") << 0 << "aur";
    }
    void dictionaryOpensMaximisedInOneNativeWindow()
    {
        QFETCH(int, tool);
        QFETCH(QString, lookup);
        if (!QFile::exists(builtModule()))
            QSKIP("Qt WebEngine is not installed here, so the browser module was not built");
        if (!xserver::onXServer()) {
            const xserver::Run run = xserver::runTestFunction(QString("dictionaryOpensMaximisedInOneNativeWindow:")
                                                              + QTest::currentDataTag());
            if (!run.ran)
                QSKIP("Xvfb is needed to show the window on a real X server");
            QVERIFY2(run.passed, qPrintable(run.verdicts));
            return;
        }
        FakePlatform fake;
        browsermodule::install({});
        NativeWindowWatch watch;
        gIstrelleLookup = lookup;
        form<frmMain>().cmdSelectOption[tool]->click();
        MDIIstrelle &m = form<MDIIstrelle>();
        ResultWindow &w = tool == 0 ? static_cast<ResultWindow &>(form<frmIstrelleMain>())
                                    : static_cast<ResultWindow &>(form<frmKorvanthMain>());
        if (lookup.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(pageText(w.WB).contains("terms to start with", Qt::CaseInsensitive), 30000);
        } else {
            // The first page comes later, from the search panel, once the
            // window is on screen.
            QVERIFY(QTest::qWaitForWindowExposed(&m));
            m.picLeft->txtKey->setText("Aura");
            m.picLeft->cmdDisplay->click();
            QTRY_COMPARE_WITH_TIMEOUT(w.WB->title(), QString("Aura - Zeph Istrelle"), 30000);
        }
        QVERIFY(m.isVisible());
        QVERIFY(m.windowState() & Qt::WindowMaximized);
        if (xserver::managed()) {
            // The window manager, which may be slow to answer, frames it over the whole screen.
            QTRY_COMPARE_WITH_TIMEOUT(m.frameGeometry().size(), m.screen()->availableGeometry().size(), 15000);
            QVERIFY(m.frameGeometry() != m.geometry());
        }
        QCOMPARE(watch.shownIds.size(), 1);
        QVERIFY(watch.shownIds.first() != 0);
        QCOMPARE(watch.idChanges, 0);
        QCOMPARE(m.internalWinId(), watch.shownIds.first());
    }

    void executableLinksNoWebEngine()
    {
        const QString readelf = QStandardPaths::findExecutable("readelf");
        if (readelf.isEmpty())
            QSKIP("readelf is not installed");
        const auto needed = [&](const QString &file) {
            QProcess p;
            p.start(readelf, {"-d", file});
            p.waitForFinished();
            QStringList out;
            for (const QString &line : QString::fromLocal8Bit(p.readAllStandardOutput()).split('\n'))
                if (line.contains("(NEEDED)"))
                    out << line.section('[', 1).section(']', 0, 0);
            return out;
        };
        const QStringList program = needed(FakePlatform::builtProgramFolder() + "/ZephFreeOrvelle");
        QVERIFY(program.contains("libQt6Widgets.so.6"));
        for (const QString &library : program)
            QVERIFY2(!library.contains("WebEngine"), qPrintable(library));
        if (QFile::exists(builtModule()))
            QVERIFY(needed(builtModule()).contains("libQt6WebEngineWidgets.so.6"));
    }
};

QTEST_MAIN(TestBrowser)
#include "tst_browser.moc"
