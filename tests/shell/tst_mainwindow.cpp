// The main window shows one tool at a time, whatever road led there: a
// reading with the querent strip, Save, Print and the reading text beside
// the board, and nothing of the dictionaries; a dictionary with its toolbar
// and search panel, and nothing of a reading; maximised every time.
#include "../dictionary/DictionaryFixture.h"
#include "FakePlatform.h"
#include "TarotRoad.h"
#include "XServer.h"
#include "dictionary/BrowserModule.h"
#include "dictionary/frmIstrelleMain.h"
#include "manual/frmVelquenTarotManual.h"
#include "reading/ReadingFile.h"
#include "reading/frmVelquenTarot.h"
#include "reading/frmVelquenTarotFront.h"
#include "shell/MDIIstrelle.h"
#include "shell/frmMain.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

namespace {

// What the user sees of the main window.
struct View {
    bool shown = false;
    bool maximised = false;
    bool querentStrip = false;
    bool saveAndPrint = false;
    bool readingText = false;
    bool toolbar = false;
    bool searchPanel = false;
    QStringList children;   // the child windows shown, in the order they came
    bool operator==(const View &) const = default;
};

char *toString(const View &v)
{
    return QTest::toString(QStringLiteral("shown %1 maximised %2 strip %3 save/print %4 reading text %5 "
                                          "toolbar %6 search panel %7 children (%8)")
                               .arg(v.shown).arg(v.maximised).arg(v.querentStrip).arg(v.saveAndPrint)
                               .arg(v.readingText).arg(v.toolbar).arg(v.searchPanel)
                               .arg(v.children.join(", ")));
}

View viewOf(MDIIstrelle &m)
{
    View v;
    v.shown = m.isVisible();
    v.maximised = m.windowState().testFlag(Qt::WindowMaximized);
    v.querentStrip = m.reading->picTopTarotReading->isVisible();
    v.saveAndPrint = m.reading->cmdSave->isVisible() && m.reading->cmdPrint->isVisible();
    v.readingText = m.reading->picRight1->isVisible() && m.reading->rtbDisp1->isVisible();
    v.toolbar = m.TB->isVisible();
    v.searchPanel = m.picLeft->isVisible() && m.picTop->isVisible();
    for (QMdiSubWindow *sub : m.mdiArea->subWindowList())
        if (sub->isVisible() && sub->widget())
            v.children << QString::fromLatin1(sub->widget()->metaObject()->className());
    return v;
}

View readingView()
{
    return {true, true, true, true, true, false, false, {"frmVelquenAuto"}};
}

View dictionaryView(const QStringList &children)
{
    return {true, true, false, false, false, true, true, children};
}

// Steps of the roads, as the user takes them.
void cast()
{
    form<frmVelquenTarotFront>().Show();
    form<frmVelquenTarotFront>().cmdNext->click();
    form<frmVelquenTarot>().cmdAuto->click();
}

void open(FakePlatform &fake, const QString &path)
{
    form<frmVelquenTarotFront>().Show();
    fake.fileDialogs->openAnswers << path;
    form<frmVelquenTarotFront>().cmdOpen->click();
}

// From the querent form: set-up, Manual, one card of the Celtic Cross
// picked, Back: the launcher and the querent form come up, the main window
// loaded and hidden.
void pickOneCardAndGoBack()
{
    form<frmVelquenTarotFront>().cmdNext->click();
    form<frmVelquenTarot>().cmdManual->click();
    frmVelquenTarotManual &manual = form<frmVelquenTarotManual>();
    manual.p[0]->click();
    manual.cmdBack->click();
}

// The psychic terms from the launcher, and a search for "astral".
void searchAstral()
{
    form<frmMain>().cmdSelectOption[0]->click();
    MDIIstrelle &m = form<MDIIstrelle>();
    m.picLeft->txtKey->setText(QStringLiteral("astral"));
    m.picLeft->cmdSearch->click();
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { resetDictionariesForTest(); }

    // The roads that end in a reading, the first of them the first opening
    // of a saved reading in a fresh program.
    void readingShowsWithTheTarotPanelsOnly_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("opened") << "opened";
        QTest::newRow("cast") << "cast";
        QTest::newRow("opened again after the main window's Exit") << "opened, exit, opened";
        QTest::newRow("cast after the main window's Exit") << "opened, exit, cast";
        QTest::newRow("cast after a search in a dictionary") << "picked, astral, cast";
        QTest::newRow("opened after a search in a dictionary") << "picked, astral, opened";
        QTest::newRow("manual reading after a search in a dictionary") << "picked, astral, manual";
    }
    void readingShowsWithTheTarotPanelsOnly()
    {
        QFETCH(QString, road);
        FakePlatform fake;
        const QString saved = fake.temp.filePath("saved.orv");
        QVERIFY(readingfile::write(saved, {"Three Cards", "r", {12, 40, 5}, {40}}));
        reachQuerentForm({QStringLiteral("Ada"), QString(), QStringLiteral("France"), QStringLiteral("Why?")});

        for (const QString &step : road.split(QStringLiteral(", "))) {
            if (step == "opened") {
                open(fake, saved);
            } else if (step == "cast") {
                cast();
            } else if (step == "exit") {
                form<MDIIstrelle>().cmdExit->click();
                QVERIFY(!isLoaded<MDIIstrelle>());
            } else if (step == "picked") {
                pickOneCardAndGoBack();
                QVERIFY(isLoaded<MDIIstrelle>());
                QVERIFY(form<frmMain>().isVisible());
            } else if (step == "astral") {
                searchAstral();
                QVERIFY(form<MDIIstrelle>().picLeft->lstKeys->model()->rowCount() > 0);
            } else if (step == "manual") {
                form<frmVelquenTarotFront>().Show();
                form<frmVelquenTarotFront>().cmdNext->click();
                form<frmVelquenTarot>().lstOption->setCurrentRow(1);   // One Card
                form<frmVelquenTarot>().cmdManual->click();
                form<frmVelquenTarotManual>().p[0]->click();
            }
        }

        MDIIstrelle &m = form<MDIIstrelle>();
        QCOMPARE(viewOf(m), readingView());
        // The reading is on screen, beside its querent, and Save writes it.
        QVERIFY(m.reading->rtbDisp1->toPlainText().contains(QStringLiteral("Spread Type - ")));
        QCOMPARE(m.reading->txtName->text(), QStringLiteral("Ada"));
        const QString copy = fake.temp.filePath("copy.orv");
        fake.fileDialogs->saveAnswers << copy;
        m.reading->cmdSave->click();
        QVERIFY(readingfile::read(copy).has_value());
    }

    // The roads that end in a dictionary, the first of them a dictionary
    // from the launcher of a fresh program.
    void dictionaryShowsWithItsPanelsOnly_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QStringList>("children");
        QTest::newRow("from the launcher") << "" << QStringList{"frmIstrelleMain"};
        QTest::newRow("beside a reading") << "reading" << QStringList{"frmIstrelleMain"};
        // The main window loaded by the manual pick and never shown.
        QTest::newRow("after a manual pick") << "picked" << QStringList{"frmIstrelleMain"};
        // Set-up's Exit leaves the first dictionary in the main window.
        QTest::newRow("after the set-up form's Exit")
            << "picked, astral, set-up exit" << QStringList{"frmIstrelleMain", "frmKorvanthMain"};
    }
    void dictionaryShowsWithItsPanelsOnly()
    {
        QFETCH(QString, road);
        QFETCH(QStringList, children);
        FakePlatform fake;
        const QString saved = fake.temp.filePath("saved.orv");
        QVERIFY(readingfile::write(saved, {"Three Cards", "r", {12, 40, 5}, {40}}));
        int tool = 0;
        for (const QString &step : road.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
            if (step == "reading") {
                // The reading stays on screen and the launcher comes back
                // when the querent form is left.
                reachQuerentForm();
                open(fake, saved);
                form<frmVelquenTarotFront>().cmdCancel->click();
                QVERIFY(form<MDIIstrelle>().isVisible());
                QVERIFY(form<frmMain>().isVisible());
            } else if (step == "picked") {
                reachQuerentForm();
                pickOneCardAndGoBack();
                QVERIFY(!form<MDIIstrelle>().isVisible());
            } else if (step == "astral") {
                searchAstral();
            } else if (step == "set-up exit") {
                form<frmVelquenTarotFront>().Show();
                form<frmVelquenTarotFront>().cmdNext->click();
                form<frmVelquenTarot>().cmdCancel->click();
                QVERIFY(form<frmMain>().isVisible());
                tool = 2;   // the other dictionary
            }
        }
        form<frmMain>().cmdSelectOption[tool]->click();

        MDIIstrelle &m = form<MDIIstrelle>();
        QCOMPARE(viewOf(m), dictionaryView(children));
        // The key list is the dictionary's just opened.
        QCOMPARE(m.picLeft->lstKeys->model()->rowCount(), readDictionary(
            FakePlatform::builtProgramFolder() + (tool == 0 ? "/psychic.dll" : "/tarot.dll"),
            tool == 0 ? "psychic" : "tarot").size());
    }

    // The page viewer joining a main window that shows a reading makes Qt
    // build the window anew where windows are drawn with OpenGL, which the
    // offscreen platform never does: on a private X server with a window
    // manager, the window that comes back is maximised still.
    void dictionaryBesideAReadingStaysMaximised()
    {
        const QString module = FakePlatform::builtProgramFolder() + '/' + browsermodule::kFileName;
        if (!QFile::exists(module))
            QSKIP("Qt WebEngine is not installed here, so the browser module was not built");
        if (!xserver::onXServer()) {
            const xserver::Run run = xserver::runTestFunction("dictionaryBesideAReadingStaysMaximised");
            if (!run.ran || !run.managed)
                QSKIP("Xvfb and openbox are needed to draw the window with OpenGL under a window manager");
            QVERIFY2(run.passed, qPrintable(run.verdicts));
            return;
        }
        FakePlatform fake;
        browsermodule::install({});
        const QString saved = fake.temp.filePath("saved.orv");
        QVERIFY(readingfile::write(saved, {"Three Cards", "r", {12, 40, 5}, {40}}));
        reachQuerentForm();
        open(fake, saved);
        MDIIstrelle &m = form<MDIIstrelle>();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        QTRY_COMPARE_WITH_TIMEOUT(m.frameGeometry().size(), m.screen()->availableGeometry().size(), 15000);
        form<frmVelquenTarotFront>().cmdCancel->click();
        form<frmMain>().cmdSelectOption[0]->click();

        // Once the dictionary's home page is in, and the window manager has framed the window.
        QTRY_VERIFY_WITH_TIMEOUT(!form<frmIstrelleMain>().WB->title().isEmpty(), 30000);
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        QTRY_COMPARE_WITH_TIMEOUT(m.frameGeometry().size(), m.screen()->availableGeometry().size(), 15000);
        QCOMPARE(viewOf(m), dictionaryView({"frmIstrelleMain"}));
    }

    // A main window made afresh opens maximised, though the last one was not.
    void freshMainWindowOpensMaximised()
    {
        FakePlatform fake;
        form<frmMain>().cmdSelectOption[0]->click();
        form<MDIIstrelle>().showNormal();
        QVERIFY(!form<MDIIstrelle>().windowState().testFlag(Qt::WindowMaximized));
        form<MDIIstrelle>().cmdExit->click();
        QVERIFY(!isLoaded<MDIIstrelle>());
        form<frmMain>().cmdSelectOption[2]->click();
        QCOMPARE(viewOf(form<MDIIstrelle>()), dictionaryView({"frmKorvanthMain"}));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
