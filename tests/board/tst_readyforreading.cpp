// The first automatic reading of a run, as the user meets it: the waiting
// notice is drawn whole before the reading starts, and what is made ready
// while the set-up form waits for the user shows nothing and changes no
// reading.
#include "FakePlatform.h"
#include "TarotRoad.h"
#include "board/ReadyForReading.h"
#include "board/frmVelquenAuto.h"
#include "reading/ReadingState.h"
#include "reading/frmVelquenTarot.h"
#include "reading/frmVelquenTarotFront.h"
#include "shell/MDIIstrelle.h"
#include "shell/frmMain.h"

#include <QSet>
#include <QTest>
#include <QTimer>

namespace {

// Notes the widgets that paint.
class PaintLog : public QObject
{
public:
    QSet<QObject *> painted;
    void watch(QWidget *w)
    {
        w->installEventFilter(this);
        for (QWidget *child : w->findChildren<QWidget *>())
            child->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted.insert(watched);
        return false;
    }
};

frmVelquenTarot &shownSetUpForm()
{
    reachQuerentForm().cmdNext->click();
    frmVelquenTarot &setUp = form<frmVelquenTarot>();
    if (!QTest::qWaitForWindowExposed(&setUp))
        qWarning("the set-up form was not exposed");
    return setUp;
}

} // namespace

class TestReadyForReading : public QObject
{
    Q_OBJECT
private slots:
    void init() { ClearReadingState(); }
    void cleanup() { unloadAllFormsForTest(); }

    // Once the set-up form has painted, the reading is made ready behind
    // it: the main window gets its native window but stays hidden, no board
    // is loaded, and the reading state the form's load reset stays as it is.
    // The launcher alone makes nothing ready.  Runs first: the preparation
    // is done once a run, and an earlier reading's pause would have done it.
    void preparingShowsNothingAndChangesNoReading()
    {
        FakePlatform fake;
        frmVelquenTarotFront &front = reachQuerentForm();
        MDIIstrelle &main = form<MDIIstrelle>();
        QVERIFY(!main.testAttribute(Qt::WA_WState_Created));
        front.cmdNext->click();
        QVERIFY(QTest::qWaitForWindowExposed(&form<frmVelquenTarot>()));
        QTRY_VERIFY(main.testAttribute(Qt::WA_WState_Created));
        QVERIFY(!main.isVisible());
        QVERIFY(!isLoaded<frmVelquenAuto>());
        QVERIFY(form<frmVelquenTarot>().isVisible());
        QVERIFY(form<frmVelquenTarot>().picMessage->isHidden());
        QCOMPARE(gSpreadName, QString("-1"));
        QCOMPARE(gSpreadCardCount, -1);
        QCOMPARE(gAutoRequested, kFalse);
        QVERIFY(!IsArrayDimensioned(gDealtCards));
        QCOMPARE(main.reading->text().toPlainText(), QString("RichTextBox1"));
    }

    // "AutoCast" draws its notice, texts and all, before the pause of an
    // upright reading and before the deal of one with reversals, whose first
    // letting events run is the first chance the screen has otherwise.
    void noticeIsDrawnWholeBeforeTheReading_data()
    {
        QTest::addColumn<bool>("reversals");
        QTest::newRow("reversals, no pause") << true;
        QTest::newRow("upright, after a pause") << false;
    }
    void noticeIsDrawnWholeBeforeTheReading()
    {
        QFETCH(bool, reversals);
        FakePlatform fake;
        frmVelquenTarot &setUp = shownSetUpForm();
        setUp.chkRev->setChecked(reversals);
        QVERIFY(setUp.picMessage->isHidden());
        PaintLog log;
        log.watch(setUp.picMessage);
        const QList<QObject *> notice{setUp.picMessage, setUp.Label1, setUp.Label2};
        bool wholeAtFirstEvents = false;
        bool seen = false;
        fake.pauses->onDoEvents = [&] {
            if (seen)
                return;
            seen = true;
            wholeAtFirstEvents = true;
            for (QObject *w : notice)
                wholeAtFirstEvents = wholeAtFirstEvents && log.painted.contains(w);
        };
        setUp.cmdAuto->click();
        QVERIFY(seen);
        QVERIFY(wholeAtFirstEvents);
        QCOMPARE(fake.pauses->paused, reversals ? QList<int>{} : QList<int>{3000});
        QVERIFY(form<frmVelquenAuto>().isVisible());
    }

    // The decoding threads are kept up only while the set-up form is on
    // screen: going back to the querent's details (which leaves the form
    // loaded, hidden) stops that, and coming forward again starts it anew.
    void threadsAreKeptUpOnlyWhileTheSetUpFormShows()
    {
        FakePlatform fake;
        frmVelquenTarot &setUp = shownSetUpForm();
        auto *refresh = setUp.findChild<QTimer *>(QStringLiteral("threadsRefresh"));
        QVERIFY(refresh);
        QTRY_VERIFY(refresh->isActive());
        setUp.cmdBack->click();
        QVERIFY(isLoaded<frmVelquenTarot>());
        QVERIFY(!setUp.isVisible());
        QVERIFY(!refresh->isActive());
        form<frmVelquenTarotFront>().cmdNext->click();
        QCOMPARE(&form<frmVelquenTarot>(), &setUp);
        QVERIFY(QTest::qWaitForWindowExposed(&setUp));
        QTRY_VERIFY(refresh->isActive());
    }

    // Without the main window loaded (no tarot road taken), preparing does
    // not load it: its load event belongs to the road that first shows it.
    void preparingLoadsNoMainWindow()
    {
        FakePlatform fake;
        form<frmMain>().Show();
        PrepareReading();
        QVERIFY(!isLoaded<MDIIstrelle>());
    }
};

QTEST_MAIN(TestReadyForReading)
#include "tst_readyforreading.moc"
