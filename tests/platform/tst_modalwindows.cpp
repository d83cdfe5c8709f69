// Windows that wait for the user (message boxes, file dialogs, modal forms)
// and the program's other windows meanwhile: input sent to them in the same
// burst goes where it was sent once the waiting window has gone, a close that
// is not taken leaves its window on screen, no form goes from under its own
// box, and the pointer over a box is the ordinary arrow.
#include "EventWatch.h"
#include "FakePlatform.h"
#include "ModalSteps.h"
#include "QueuedInput.h"
#include "TarotRoad.h"
#include "abilitytest/frmDravimorSoftwareMain.h"
#include "abilitytest/frmDravimorSoftwareMsg.h"
#include "dictionary/SearchPanel.h"
#include "platform/RealPlatform.h"
#include "reading/TarotReadingPanel.h"
#include "reading/frmVelquenTarot.h"
#include "reading/frmVelquenTarotFront.h"
#include "shell/MDIIstrelle.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"
#include "shell/frmNagScreen.h"
#include "shell/frmNagScreen2.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {

// The program's own message boxes and file dialogs in place of the doubles,
// for the life of this object.
class RealBoxes
{
public:
    RealBoxes()
        : m_messages(platform::install(std::unique_ptr<platform::MessageBoxes>(new platform::QtMessageBoxes)))
        , m_files(platform::install(std::unique_ptr<platform::FileDialogs>(new platform::QtFileDialogs)))
    {
    }
    ~RealBoxes()
    {
        platform::install(std::move(m_messages));
        platform::install(std::move(m_files));
    }

private:
    std::unique_ptr<platform::MessageBoxes> m_messages;
    std::unique_ptr<platform::FileDialogs> m_files;
};

// Whether the timer by which an access key clicks its button a moment after
// pressing it has come to the button, taken or not.
class ClickTimer
{
public:
    explicit ClickTimer(QAbstractButton *button)
        : m_watch([this, button](QObject *receiver, QEvent *event) {
              came = came || (button && receiver == button && event->type() == QEvent::Timer);
          })
    {
    }
    bool came = false;

private:
    EventWatch m_watch;
};

// The querent form up with its Name box focused; its Exit button.
QAbstractButton *querentFormUp(QPointer<Form> &owner)
{
    frmVelquenTarotFront &front = reachQuerentForm();
    owner = &front;
    front.txtName->setFocus();
    return front.cmdCancel;
}

void altKey(QWidget *window, Qt::Key key)
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == window ? focus : window, key, Qt::AltModifier);
}

// A copy of the program folder whose psychic dictionary is damaged or missing.
QString folderWithPsychicDictionary(const QString &scratch, bool damaged)
{
    const QDir built(FakePlatform::builtProgramFolder());
    for (const QString &entry : built.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry != QLatin1String("psychic.dll"))
            QFile::link(built.filePath(entry), scratch + '/' + entry);
    }
    if (damaged) {
        QFile copy(scratch + "/psychic.dll");
        if (!QFile::copy(built.filePath("psychic.dll"), copy.fileName()) || !copy.open(QIODevice::ReadWrite))
            return QString();
        copy.write(QByteArray(100, '\x5a'));
    }
    return scratch;
}

} // namespace

class TestModalWindows : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { unloadAllFormsForTest(); }

    // A modal window closed and a close sent to the window under it in one
    // burst: the first close ends the wait, so the second is the owner's own
    // close, and its unload runs (the launcher leaves the exit screen, the
    // ability test brings the launcher back).
    void theOwnersCloseAfterTheModalWindowIsTaken_data()
    {
        QTest::addColumn<QString>("modal");
        QTest::addColumn<bool>("byEscape");   // else the window manager's close
        QTest::newRow("about box closed") << "about" << false;
        QTest::newRow("about box's Escape") << "about" << true;
        QTest::newRow("hint closed") << "hint" << false;
        QTest::newRow("hint's Escape") << "hint" << true;
    }
    void theOwnersCloseAfterTheModalWindowIsTaken()
    {
        QFETCH(QString, modal);
        QFETCH(bool, byEscape);
        FakePlatform fake;
        fake.app->waitsForModals = true;
        form<frmNagScreen>();
        frmMain &launcher = form<frmMain>();
        QPointer<Form> owner = &launcher;
        if (modal == "hint") {
            launcher.cmdSelectOption[1]->click();
            owner = &form<frmDravimorSoftwareMain>();
        }
        QVERIFY(owner->isVisible());
        ModalSteps burst({[&](QWidget *up) {
            if (byEscape)
                queueKey(up, Qt::Key_Escape);
            else
                queueClose(up);
            queueClose(owner);
        }});
        if (modal == "hint")
            form<frmDravimorSoftwareMain>().optName[3]->click();
        else
            launcher.mnuAbout->trigger();

        QCOMPARE(burst.taken, 1);
        QVERIFY(!isLoaded<frmAbout>() && !isLoaded<frmDravimorSoftwareMsg>());
        QTRY_VERIFY(!owner || !owner->isLoaded());
        if (modal == "hint") {
            QVERIFY(form<frmMain>().isVisible());
        } else {
            QVERIFY(isLoaded<frmNagScreen2>() && form<frmNagScreen2>().isVisible());
        }
        QVERIFY(fake.app->ends.isEmpty());
    }

    // A close sent to another window of the program in the same burst as
    // AutoCast: the deal holds it off, and the window stays on screen,
    // loaded, rather than vanishing without its unload.
    void aCloseDuringADealLeavesItsWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("ability test") << "ability test";
        QTest::newRow("launcher") << "launcher";
    }
    void aCloseDuringADealLeavesItsWindow()
    {
        QFETCH(QString, window);
        FakePlatform fake;
        fake.pauses->onDoEvents = [] { QCoreApplication::processEvents(); };
        reachQuerentForm().cmdNext->click();
        frmVelquenTarot &setUp = form<frmVelquenTarot>();
        Form &other = window == "launcher" ? static_cast<Form &>(form<frmMain>())
                                           : static_cast<Form &>(form<frmDravimorSoftwareMain>());
        other.Show();
        QVERIFY(setUp.isVisible() && QTest::qWaitForWindowExposed(&other));

        queueClick(setUp.cmdAuto);
        queueClose(&other);
        QCoreApplication::processEvents();

        QTRY_VERIFY(form<MDIIstrelle>().isVisible());
        QVERIFY(other.isLoaded());
        QVERIFY(other.isVisible());
        QVERIFY(other.windowHandle() && other.windowHandle()->isVisible());
    }

    // An access key pressed just before a message box or a file dialog comes
    // up clicks its button a moment later, while the box waits: the window
    // under the box stays until the box has gone, and the click acts after it.
    void noWindowGoesFromUnderItsBox_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("querent name: Alt+E, then 1") << "querent 1";
        QTest::newRow("querent: Alt+O, Alt+E") << "querent open";
        QTest::newRow("reading: Alt+S, Alt+X") << "reading save";
        QTest::newRow("reading with no printer: Alt+P, Alt+X") << "reading print";
        QTest::newRow("dictionary: zzzq, Alt+X, Enter") << "dictionary";
    }
    void noWindowGoesFromUnderItsBox()
    {
        QFETCH(QString, road);
        FakePlatform fake;
        fake.printer->available = false;
        fake.pauses->onDoEvents = [] { QCoreApplication::processEvents(); };
        RealBoxes real;

        QPointer<Form> owner;
        QAbstractButton *exit = nullptr;
        if (road.startsWith("querent")) {
            exit = querentFormUp(owner);
        } else if (road.startsWith("reading")) {
            reachQuerentForm({"Ann", QString(), "Spain", "Will it rain?"}).cmdNext->click();
            form<frmVelquenTarot>().cmdAuto->click();
            owner = &form<MDIIstrelle>();
            exit = form<MDIIstrelle>().cmdExit;
        } else {
            form<frmMain>().cmdSelectOption[0]->click();
            owner = &form<MDIIstrelle>();
            exit = form<MDIIstrelle>().cmdExit;
            form<MDIIstrelle>().picLeft->txtKey->setFocus();
        }
        QVERIFY(activate(owner));
        const ClickTimer exitsTimer(exit);
        std::optional<bool> ownerStayedUnderTheBox;
        ModalSteps closer({[&](QWidget *box) {
                              ownerStayedUnderTheBox = owner && owner->isLoaded() && owner->isVisible();
                              if (auto *dialog = qobject_cast<QDialog *>(box))
                                  dialog->reject();
                          }},
                          [&] { return exitsTimer.came; });

        if (road == "querent 1") {
            altKey(owner, Qt::Key_E);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
        } else if (road == "querent open") {
            altKey(owner, Qt::Key_O);
            altKey(owner, Qt::Key_E);
        } else if (road.startsWith("reading")) {
            altKey(owner, road.endsWith("save") ? Qt::Key_S : Qt::Key_P);
            altKey(owner, Qt::Key_X);
        } else {
            QTest::keyClicks(QApplication::focusWidget(), "zzzq");
            altKey(owner, Qt::Key_X);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }

        QTRY_COMPARE(closer.taken, 1);
        QCOMPARE(ownerStayedUnderTheBox, std::optional<bool>(true));
        // The key was pressed: its click acts once the box has gone.
        QTRY_VERIFY(!owner || !owner->isLoaded());
        QVERIFY(!QApplication::activeModalWidget());
        QTRY_VERIFY(form<frmMain>().isVisible());
    }

    // A modal window minimized is still up: the handler that showed it waits
    // on, and so does the input held under it (a close sent to the owner is
    // refused, an access key's click waits); restored, it is the same window,
    // still waited for.  Closed, the wait ends and the held click acts.
    void aMinimizedModalWindowStillWaits_data()
    {
        QTest::addColumn<QString>("modal");
        QTest::newRow("about box") << "about";
        QTest::newRow("querent name's message, Exit's click under it") << "message";
    }
    void aMinimizedModalWindowStillWaits()
    {
        QFETCH(QString, modal);
        FakePlatform fake;
        fake.app->waitsForModals = true;
        RealBoxes real;

        QPointer<Form> owner;
        QAbstractButton *exit = nullptr;
        if (modal == "about") {
            form<frmNagScreen>();
            owner = &form<frmMain>();
        } else {
            exit = querentFormUp(owner);
        }
        QVERIFY(activate(owner));
        const ClickTimer exitsTimer(exit);

        // What the user sees while the window is minimized, then restored.
        struct Look {
            bool handlerReturned, windowUp, minimized, ownerThere, exitsTimerCame;
        };
        QList<Look> looks;
        bool handlerReturned = false;
        QPointer<QWidget> box;
        const auto look = [&] {
            looks << Look{handlerReturned, box && box->isVisible(), box && box->isMinimized(),
                          owner && owner->isLoaded() && owner->isVisible(), exitsTimer.came};
        };
        ModalSteps minimizer({[&](QWidget *up) {
            box = up;
            up->showMinimized();
            queueClose(owner);
            QTimer::singleShot(300, up, [&] {
                look();
                box->showNormal();
                QTimer::singleShot(100, box, [&] {
                    look();
                    if (auto *dialog = qobject_cast<QDialog *>(box.data()))
                        dialog->reject();
                    else
                        queueClose(box);
                });
            });
        }});

        if (modal == "about") {
            form<frmMain>().mnuAbout->trigger();
        } else {
            altKey(owner, Qt::Key_E);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
        }
        handlerReturned = true;

        QCOMPARE(minimizer.taken, 1);
        QCOMPARE(looks.size(), 2);
        for (const Look &seen : looks) {
            QVERIFY(!seen.handlerReturned);
            QVERIFY(seen.windowUp);
            QVERIFY(seen.ownerThere);
        }
        QVERIFY(looks[0].minimized);
        QVERIFY(!looks[1].minimized);
        QVERIFY(!box || !box->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        if (modal == "about") {
            // The close came while the box was up: refused, the launcher stays.
            QVERIFY(!isLoaded<frmAbout>());
            QVERIFY(owner && owner->isLoaded() && owner->isVisible());
        } else {
            // Exit's click came while the message was minimized, and acts now.
            QVERIFY(looks[0].exitsTimerCame);
            QTRY_VERIFY(!owner || !owner->isLoaded());
            QTRY_VERIFY(form<frmMain>().isVisible());
        }
    }

    // The busy cursor of a dictionary's opening gives way to the arrow while
    // the message that the dictionary is damaged or missing waits for the
    // user, and nothing is left of it afterwards.
    void theArrowOverADictionarysMessage_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("damaged") << true;
        QTest::newRow("missing") << false;
    }
    void theArrowOverADictionarysMessage()
    {
        QFETCH(bool, damaged);
        FakePlatform probe;
        const QString folder = folderWithPsychicDictionary(probe.temp.path(), damaged);
        QVERIFY(!folder.isEmpty());
        FakePlatform fake(folder);
        RealBoxes real;
        form<frmNagScreen>();
        QString shown;
        std::optional<Qt::CursorShape> overBox;
        ModalSteps closer({[&](QWidget *box) {
            shown = box->findChild<QLabel *>("qt_msgbox_label") ? box->findChild<QLabel *>("qt_msgbox_label")->text()
                                                                : QString();
            const QCursor *cursor = QGuiApplication::overrideCursor();
            overBox = cursor ? cursor->shape() : Qt::ArrowCursor;
            qobject_cast<QDialog *>(box)->reject();
        }});
        form<frmMain>().cmdSelectOption[0]->click();

        QCOMPARE(closer.taken, 1);
        QVERIFY2(shown.contains(damaged ? "is damaged" : "psychic.dll"), qPrintable(shown));
        QCOMPARE(overBox, std::optional<Qt::CursorShape>(Qt::ArrowCursor));
        QTRY_VERIFY(!QGuiApplication::overrideCursor());
    }
};

QTEST_MAIN(TestModalWindows)
#include "tst_modalwindows.moc"
