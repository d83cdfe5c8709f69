// The main window's tarot panels as the user sees them: the querent strip's
// controls stand clear of one another, its boxes are empty until a reading
// names a querent, and an opened reading shows the querent form's details.

#include "FakePlatform.h"
#include "TarotRoad.h"

#include "reading/ReadingFile.h"
#include "reading/TarotReadingPanel.h"
#include "reading/frmVelquenTarotFront.h"
#include "reading/frmVelquenTarotOpen.h"
#include "shell/MDIIstrelle.h"
#include "shell/frmMain.h"
#include "shell/frmNagScreen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

// Drives the main window and the querent form through form<>() with a FakePlatform alive for each
// test, then reads the tarot strip that MDIIstrelle keeps in reading. The layout test shows the
// window for the tarot tool and checks the direct children of the strip by their geometry. The
// empty-box test reads the strip without showing or opening anything. The open test writes a
// reading file, queues its path as the next open-dialog answer and clicks the querent form's open
// button. cleanup unloads every form, so no test meets another test's window or filled boxes.
class TestReadingPanel : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { unloadAllFormsForTest(); }

    // The main window opens maximized; the test screen is 800 pixels wide.
    void stripControlsStandApart()
    {
        FakePlatform fake;
        MDIIstrelle &m = form<MDIIstrelle>();
        // The tool is chosen before Show, so the strip that gets laid out on showing is the tarot
        // one.
        m.showFor(MDIIstrelle::Tool::Tarot);
        m.Show();
        // Lets the show and the maximized layout run before any geometry is read.
        QCoreApplication::processEvents();
        QWidget *strip = m.reading->picTopTarotReading;
        QList<QWidget *> controls;
        // Only direct children are taken, so a control's own inner widgets are not counted. Only
        // those visible within the strip are taken.
        for (QWidget *w : strip->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->isVisibleTo(strip))
                controls << w;
        // Adding or hiding a control on the strip changes this count.
        QCOMPARE(controls.size(), 10);
        for (QLabel *caption : strip->findChildren<QLabel *>())
            QVERIFY2(caption->fontMetrics().horizontalAdvance(caption->text()) <= caption->width(),
                     qPrintable(caption->text()));
        for (int i = 0; i < controls.size(); ++i) {
            // strip->rect() runs from 0 to width - 1. On the 800-pixel strip, a control whose
            // right edge is 800 already fails. The message gives that edge, the width, the object
            // name and the class.
            QVERIFY2(strip->rect().contains(controls[i]->geometry()), qPrintable(QStringLiteral("%1 in %2 ").arg(controls[i]->geometry().right()).arg(strip->width()) + controls[i]->objectName()
                                                                              + controls[i]->metaObject()->className()));
            // Each pair is checked once. Controls that only touch do not intersect: one at x 0
            // with width 100 ends at 99, so the next may start at x 100.
            for (int k = i + 1; k < controls.size(); ++k)
                QVERIFY2(!controls[i]->geometry().intersects(controls[k]->geometry()),
                         qPrintable(QStringLiteral("%1 %2 overlaps %3 %4")
                                        .arg(controls[i]->metaObject()->className())
                                        .arg(controls[i]->x())
                                        .arg(controls[k]->metaObject()->className())
                                        .arg(controls[k]->x())));
        }
    }

    void boxesEmptyUntilAReadingNamesAQuerent()
    {
        FakePlatform fake;
        const TarotReadingPanel &strip = *form<MDIIstrelle>().reading;
        QVERIFY(strip.txtName->text().isEmpty());
        QVERIFY(strip.txtDOB->text().isEmpty());
        QVERIFY(strip.txtCountry->text().isEmpty());
        QVERIFY(strip.txtQ->toPlainText().isEmpty());
    }

    // Opening a saved reading from the querent form shows that form's details.
    void openedReadingShowsTheQuerent()
    {
        // dir is declared before fake and is destroyed after it, so the file stays on disk for the
        // whole test.
        QTemporaryDir dir;
        FakePlatform fake;
        const QString file = dir.filePath("reading.orv");
        QVERIFY(readingfile::write(file, {QStringLiteral("Three Cards"), QStringLiteral("m"), {5, 40, 70}, {40}}));
        // The date of birth is left empty here, so the check below compares with whatever the form
        // holds rather than with a literal.
        frmVelquenTarotFront &front = reachQuerentForm({"Ann Lee", {}, "Peru", "What next?"});
        // The answer has to be queued before the click, because the click is what asks the dialog
        // for a file.
        fake.fileDialogs->openAnswers.enqueue(file);
        front.cmdOpen->click();

        // The strip is read right after the click returns, with no event processing in between.
        const TarotReadingPanel &strip = *form<MDIIstrelle>().reading;
        QCOMPARE(strip.txtName->text(), QString("Ann Lee"));
        QCOMPARE(strip.txtDOB->text(), front.querent().dateOfBirth);
        QCOMPARE(strip.txtCountry->text(), QString("Peru"));
        QCOMPARE(strip.txtQ->toPlainText(), QString("What next?"));
        QVERIFY(strip.rtbDisp1->toPlainText().contains("Three Cards"));
    }
};

QTEST_MAIN(TestReadingPanel)
#include "tst_readingpanel.moc"
