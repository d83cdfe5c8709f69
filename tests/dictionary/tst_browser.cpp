// The result windows' page viewer: the launcher and the other tools run
// without Qt WebEngine; the first page of a dictionary loads the browser
// module, which shows the program's pages for real; without the module the
// window says so; the executable itself links no WebEngine library.
#include "DictionaryFixture.h"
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
    void cleanup()
    {
        unloadAllFormsForTest();
        gIstrelleMode = gKorvanthMode = 0;
        gIstrelleLookup.clear();
    }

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
        makeDictionary(fake.temp.path(), "psychic.dll", "psychic", {{"Aura", "pages/aura.html", ""}});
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
        QCOMPARE(w.WB->LocationURL(), QUrl::fromLocalFile(fake.temp.path() + "/pages/aura.html").toString());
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

    // The main window opens maximised, in the native window of its first
    // show: the page is asked for before the window is first shown, so Qt
    // never has to build the window anew for the browser.  Qt does that only
    // where windows are drawn with OpenGL, which the offscreen platform of the
    // test run never does, so there the check runs again in a child process
    // on a private X server with a window manager.
    void dictionaryOpensMaximisedInOneNativeWindow_data()
    {
        QTest::addColumn<int>("tool");
        QTest::newRow("psychic terms") << 0;
        QTest::newRow("tarot terms") << 2;
    }
    void dictionaryOpensMaximisedInOneNativeWindow()
    {
        QFETCH(int, tool);
        if (!QFile::exists(builtModule()))
            QSKIP("Qt WebEngine is not installed here, so the browser module was not built");
        if (!xserver::onXServer()) {
            const xserver::Run run = xserver::runTestFunction(QString("dictionaryOpensMaximisedInOneNativeWindow:")
                                                              + QTest::currentDataTag());
            if (!run.ran)
                QSKIP("Xvfb and openbox are needed to show the window on a real X server");
            QVERIFY2(run.passed, qPrintable(run.verdicts));
            return;
        }
        FakePlatform fake;
        browsermodule::install({});
        NativeWindowWatch watch;
        form<frmMain>().cmdSelectOption[tool]->click();
        MDIIstrelle &m = form<MDIIstrelle>();
        ResultWindow &w = tool == 0 ? static_cast<ResultWindow &>(form<frmIstrelleMain>())
                                    : static_cast<ResultWindow &>(form<frmKorvanthMain>());
        QTRY_VERIFY_WITH_TIMEOUT(pageText(w.WB).contains("terms to start with", Qt::CaseInsensitive), 30000);
        // The window manager has had its say.
        QTest::qWait(500);
        QVERIFY(m.isVisible());
        QVERIFY(m.windowState() & Qt::WindowMaximized);
        QCOMPARE(m.frameGeometry().size(), m.screen()->availableGeometry().size());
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
