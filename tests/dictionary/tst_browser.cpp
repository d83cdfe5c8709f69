// The result windows' page viewer: the launcher and the other tools run
// without Qt WebEngine; the first page of a dictionary loads the browser
// module, which shows the program's pages for real; without the module the
// window says so; the executable itself links no WebEngine library.
#include "DictionaryFixture.h"
#include "FakePlatform.h"
#include "dictionary/BrowserModule.h"
#include "dictionary/BrowserToolbar.h"
#include "dictionary/Lookup.h"
#include "dictionary/frmIstrelleMain.h"
#include "shell/MDIIstrelle.h"
#include "shell/ModeFlags.h"
#include "shell/frmMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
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
