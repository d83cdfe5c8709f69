// The keyboard in every window: Enter presses the button that has the focus,
// each access key of a window belongs to one control only, and Alt+F4 (the
// window manager's close) never leaves the program without a window.
#include "EventWatch.h"
#include "FakePlatform.h"
#include "ModalSteps.h"
#include "QueuedInput.h"
#include "abilitytest/frmDravimorSoftwareMain.h"
#include "TarotRoad.h"
#include "board/frmVelquenAuto.h"
#include "reading/frmVelquenTarot.h"
#include "reading/frmVelquenTarotFront.h"
#include "reading/frmVelquenTarotOpen.h"
#include "shell/frmMain.h"
#include "shell/MDIIstrelle.h"
#include "dictionary/SearchPanel.h"
#include "reading/TarotReadingPanel.h"
#include "shell/frmNagScreen.h"
#include "shell/frmNagScreen2.h"
#include "platform/RealPlatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

namespace {

// The window loaded last of those on screen.
QWidget *newestWindow()
{
    const QList<Form *> forms = Form::loadedForms();
    for (auto it = forms.crbegin(); it != forms.crend(); ++it)
        if ((*it)->isWindow() && (*it)->isVisible())
            return *it;
    return nullptr;
}

// Brings a window up the way a user reaches it and returns it.
QWidget *open(const QString &window)
{
    form<frmNagScreen>();   // the start-up road ends at the launcher
    frmMain &launcher = form<frmMain>();
    if (window == "launcher")
        return &launcher;
    if (window == "about") {
        launcher.mnuAbout->trigger();
        return newestWindow();
    }
    if (window == "exit screen") {
        launcher.Unload();
        return newestWindow();
    }
    const QStringList tools{"psychic dictionary", "ability test"};
    if (tools.contains(window)) {
        launcher.cmdSelectOption[tools.indexOf(window)]->click();
        return newestWindow();
    }
    if (window == "ability test hint") {
        launcher.cmdSelectOption[1]->click();
        form<frmDravimorSoftwareMain>().optName[3]->click();
        return newestWindow();
    }
    if (window == "intro") {
        launcher.cmdSelectOption[3]->click();
        frmVelquenTarotOpen &intro = form<frmVelquenTarotOpen>();
        intro.Timer1_Timer();   // the intro's timer shows Continue
        return &intro;
    }
    frmVelquenTarotFront &front = reachQuerentForm({"Ann", QString(), "Spain", "Will it rain?"});
    if (window == "querent")
        return &front;
    front.cmdNext->click();
    frmVelquenTarot &setUp = form<frmVelquenTarot>();
    if (window == "set-up")
        return &setUp;
    // "manual", or "reading": the main window with an automatic reading
    (window == "manual" ? setUp.cmdManual : setUp.cmdAuto)->click();
    return newestWindow();
}

// The button of that caption or name; a toolbar's buttons (the browser's
// "Search") are not among them.
QAbstractButton *buttonIn(QWidget *window, const QString &caption)
{
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if (b->isVisible() && !qobject_cast<QToolBar *>(b->parentWidget())
            && (QString(b->text()).remove('&') == caption || b->objectName() == caption))
            return b;
    return nullptr;
}

QString visibleWindows()
{
    QStringList names;
    for (Form *f : Form::loadedForms())
        if (f->isVisible())
            names << f->metaObject()->className();
    names.sort();
    return names.join(", ");
}

// What the user can see after a press: the windows up, what the program
// asked of the platform, and the texts and buttons of the window pressed in.
QString outcome(const FakePlatform &fake, const QPointer<QWidget> &window)
{
    QStringList out{visibleWindows()};
    out << "messages: " + fake.messages->texts().join(" / ");
    out << QString("file dialogs: %1, printed: %2, ended: %3")
               .arg(fake.fileDialogs->asked.size())
               .arg(fake.printer->printedTexts.size())
               .arg(fake.app->ends.size());
    out << "pages: " + fake.web->opened.join(" ");
    if (window) {
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (auto *e = qobject_cast<QLineEdit *>(w))
                out << e->text();
            else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
                out << p->toPlainText();
            else if (auto *t = qobject_cast<QTextEdit *>(w))
                out << t->toPlainText();
            else if (auto *l = qobject_cast<QLabel *>(w); l && l->isVisible())
                out << l->text();
            else if (auto *b = qobject_cast<QAbstractButton *>(w))
                out << QString("%1 %2 %3").arg(b->text()).arg(b->isVisible()).arg(b->isChecked());
        }
    }
    return out.join('\n');
}

// The access keys a window claims (Alt and a letter), each with the captions
// that claim it: its buttons, labels that lead to a control, frame titles
// and the titles on its menu bar, shown or not.
QHash<QString, QStringList> accessKeys(QWidget *window)
{
    QHash<QString, QStringList> keys;
    auto claim = [&](const QString &text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            keys[key.toString()] << text;
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window))
            continue;
        if (auto *bar = qobject_cast<QMenuBar *>(w)) {
            for (QAction *a : bar->actions())
                claim(a->text());
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            claim(b->text());
        } else if (auto *l = qobject_cast<QLabel *>(w); l && l->buddy()) {
            claim(l->text());
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            claim(g->title());
        }
    }
    return keys;
}

// The text of a text box or text area, and its cursor put at the end.
QString textAtEnd(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box)) {
        line->end(false);
        return line->text();
    }
    if (auto *plain = qobject_cast<QPlainTextEdit *>(box)) {
        plain->moveCursor(QTextCursor::End);
        return plain->toPlainText();
    }
    auto *rich = qobject_cast<QTextEdit *>(box);
    rich->moveCursor(QTextCursor::End);
    return rich->toPlainText();
}

// The text box of that name in a window open() brought up.
QWidget *textBox(QWidget *window, const QString &name)
{
    if (auto *front = qobject_cast<frmVelquenTarotFront *>(window))
        return name == "name" ? static_cast<QWidget *>(front->txtName) : front->txtQuestion;
    if (auto *setUp = qobject_cast<frmVelquenTarot *>(window))
        return name == "name" ? static_cast<QWidget *>(setUp->txtName) : setUp->txtQ;
    if (auto *m = qobject_cast<MDIIstrelle *>(window))
        return name == "reading" ? static_cast<QWidget *>(m->reading->rtbDisp1) : m->picLeft->txtKey;
    auto *exitScreen = qobject_cast<frmNagScreen2 *>(window);
    const QHash<QString, QWidget *> boxes{{"name", exitScreen->txtName}, {"e-mail", exitScreen->txtEmail},
                                          {"message", exitScreen->txtMessage},
                                          {"friend's name", exitScreen->txtFriendName},
                                          {"friend's e-mail", exitScreen->txtFriendEmail}};
    return boxes.value(name);
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { unloadAllFormsForTest(); }

    // Each button is reached as a user reaches it, takes the focus, and is
    // pressed with Enter and with the keypad's Enter: the same comes of it
    // as of a click, and a click does something.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("windowsAfter");   // the windows a click leaves up
        const QString reading = "MDIIstrelle, frmVelquenAuto";
        const QString dictionary = "MDIIstrelle, frmIstrelleMain";
        QTest::newRow("launcher, Istrelle") << "launcher" << "Istrelle" << dictionary;
        QTest::newRow("launcher, Dravimor Software") << "launcher" << "Dravimor Software" << "frmDravimorSoftwareMain";
        QTest::newRow("launcher, Korvanth") << "launcher" << "Korvanth" << "MDIIstrelle, frmKorvanthMain";
        QTest::newRow("launcher, Velquen") << "launcher" << "Velquen" << "frmVelquenTarotOpen";
        QTest::newRow("about box, OK") << "about" << "OK" << "frmMain";
        QTest::newRow("exit screen, Exit") << "exit screen" << "Exit" << "";
        QTest::newRow("exit screen, Refer A Friend Now") << "exit screen" << "Refer A Friend Now" << "frmNagScreen2";
        QTest::newRow("intro, Continue") << "intro" << "Continue...." << "frmVelquenTarotFront";
        QTest::newRow("querent, Next") << "querent" << "Next" << "frmVelquenTarot";
        QTest::newRow("querent, Reset") << "querent" << "Reset" << "frmVelquenTarotFront";
        QTest::newRow("querent, Exit") << "querent" << "Exit" << "frmMain";
        QTest::newRow("querent, Open Previous Record") << "querent" << "Open Previous Record" << "frmVelquenTarotFront";
        QTest::newRow("set-up, Manual") << "set-up" << "Manual" << "frmVelquenTarotManual";
        QTest::newRow("set-up, AutoCast") << "set-up" << "AutoCast" << reading;
        QTest::newRow("set-up, Back") << "set-up" << "Back" << "frmVelquenTarotFront";
        QTest::newRow("set-up, Exit") << "set-up" << "Exit" << "frmMain";
        QTest::newRow("manual, a face-down card") << "manual" << "p0" << "frmVelquenTarotManual";
        QTest::newRow("manual, Back") << "manual" << "Back" << "frmMain, frmVelquenTarotFront";
        QTest::newRow("manual, Exit") << "manual" << "Exit" << "frmMain";
        QTest::newRow("reading, Save") << "reading" << "Save" << reading;
        QTest::newRow("reading, Print") << "reading" << "Print" << reading;
        QTest::newRow("main window, Exit") << "reading" << "Exit" << "frmMain";
        QTest::newRow("dictionary, Search") << "psychic dictionary" << "Search" << dictionary;
        QTest::newRow("dictionary, Display") << "psychic dictionary" << "Display" << dictionary;
        QTest::newRow("ability test, Check My Ability") << "ability test" << "Check My Ability" << "frmDravimorSoftwareMain";
        QTest::newRow("ability test, Exit") << "ability test" << "Exit" << "frmMain";
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, windowsAfter);

        QString before, clicked;
        {
            FakePlatform fake;
            QPointer<QWidget> w = open(window);
            QVERIFY(w);
            QAbstractButton *b = buttonIn(w, button);
            QVERIFY2(b, qPrintable(button));
            QVERIFY2(b->focusPolicy() & Qt::TabFocus, "the button can be reached with Tab");
            // Settled as for the keys below: a window laid out for its size
            // (the toolbar shows what fits).
            QVERIFY(activate(b->window()));
            before = outcome(fake, w);
            b->click();
            QCOMPARE(visibleWindows(), windowsAfter);
            clicked = outcome(fake, w);
            QVERIFY2(clicked != before, "the click does something");
        }
        const QList<QPair<Qt::Key, Qt::KeyboardModifiers>> keys{{Qt::Key_Return, Qt::NoModifier},
                                                                 {Qt::Key_Enter, Qt::KeypadModifier}};
        for (const auto &[key, modifiers] : keys) {
            FakePlatform fake;
            QPointer<QWidget> w = open(window);
            QAbstractButton *b = buttonIn(w, button);
            QVERIFY(b);
            QVERIFY(activate(b->window()));
            b->setFocus(Qt::TabFocusReason);
            QCOMPARE(QApplication::focusWidget(), b);
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            QCOMPARE(outcome(fake, w), clicked);
        }
    }

    // Two controls with one access key in a window make Qt only move the
    // focus between them; every window keeps each of its keys to one.
    void accessKeysAreTheirOwn_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *w : {"launcher", "about", "exit screen", "intro", "querent", "set-up", "manual",
                              "reading", "psychic dictionary", "ability test"})
            QTest::newRow(w) << QString(w);
    }
    void accessKeysAreTheirOwn()
    {
        QFETCH(QString, window);
        FakePlatform fake;
        QWidget *w = open(window);
        QVERIFY(w);
        const QHash<QString, QStringList> keys = accessKeys(w);
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            QVERIFY2(it.value().size() == 1, qPrintable(it.key() + " is claimed by " + it.value().join(", ")));
    }

    // Whatever window the window manager closes (its close box, Alt+F4), a
    // window of the program is left on screen, or the program has ended.
    void closeFromTheWindowManagerLeavesAWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("windowsAfter");   // "ended" when the program has ended
        const QString launcher = "frmMain";
        QTest::newRow("launcher") << "launcher" << "frmNagScreen2";
        QTest::newRow("exit screen") << "exit screen" << "ended";
        QTest::newRow("about box") << "about" << launcher;
        QTest::newRow("intro") << "intro" << launcher;
        QTest::newRow("querent form") << "querent" << launcher;
        QTest::newRow("set-up form") << "set-up" << launcher;
        QTest::newRow("manual form") << "manual" << launcher;
        QTest::newRow("main window, reading") << "reading" << launcher;
        QTest::newRow("main window, dictionary") << "psychic dictionary" << launcher;
        QTest::newRow("ability test") << "ability test" << launcher;
        QTest::newRow("ability test hint") << "ability test hint" << "frmDravimorSoftwareMain";
        QTest::newRow("message box on the exit screen") << "message box" << "frmNagScreen2";
        QTest::newRow("message box at start-up") << "second copy" << "ended";
    }
    void closeFromTheWindowManagerLeavesAWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, windowsAfter);
        FakePlatform fake;
        QPointer<QTimer> introTimer;
        if (window == "message box" || window == "second copy") {
            // A real message box, closed while it waits for an answer.
            auto previous = platform::install(std::make_unique<platform::QtMessageBoxes>());
            bool closedByTheClose = false;
            const auto hide = [](QWidget *box) { box->hide(); };
            ModalSteps user({[&](QWidget *box) {
                                 QPointer<QWidget> up(box);
                                 queueClose(box);
                                 closedByTheClose = QTest::qWaitFor([&] { return !up || !up->isVisible(); }, 10000);
                                 if (up)
                                     up->hide();   // the close did nothing: the test fails below
                             },
                             hide});   // a box asked again: the test fails below
            if (window == "second copy") {
                fake.app->previous = true;
                form<frmNagScreen>();
            } else {
                frmNagScreen2 *exitScreen = static_cast<frmNagScreen2 *>(open("exit screen"));
                exitScreen->cmdSubmit->click();   // both e-mail boxes empty: refused
            }
            QVERIFY(closedByTheClose);
            QCOMPARE(user.taken, 1);
            platform::install(std::move(previous));
        } else {
            QWidget *w = open(window);
            QVERIFY(w && w->isVisible());
            if (auto *intro = qobject_cast<frmVelquenTarotOpen *>(w))
                introTimer = intro->Timer1;
            queueClose(w);
            QCoreApplication::processEvents();
        }
        if (windowsAfter == "ended") {
            QCOMPARE(fake.app->ends, QList<int>{0});
        } else {
            QCOMPARE(visibleWindows(), windowsAfter);
            QVERIFY(fake.app->ends.isEmpty());
        }
        QVERIFY(!introTimer || !introTimer->isActive());
    }

    // Alt (or the Super key) with a letter types nothing in any text box; the
    // window's access keys still act from the box, and the characters made
    // with AltGr (the group switch, or Ctrl+Alt) still type.
    void altKeysNeverType_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("accessKey");
        QTest::addColumn<QString>("acts");   // what the access key does: "menu", "file dialog", "message"
        QTest::addColumn<QString>("altGr");  // what the AltGr keys type there
        QTest::newRow("querent form, name") << "querent" << "name" << int(Qt::Key_O) << "file dialog" << "";
        QTest::newRow("querent form, question") << "querent" << "question" << int(Qt::Key_O) << "file dialog" << "@é";
        QTest::newRow("set-up form, name") << "set-up" << "name" << int(Qt::Key_H) << "menu" << "@é";
        QTest::newRow("set-up form, question") << "set-up" << "question" << int(Qt::Key_H) << "menu" << "@é";
        QTest::newRow("reading text") << "reading" << "reading" << int(Qt::Key_H) << "menu" << "@é";
        QTest::newRow("dictionary search box") << "psychic dictionary" << "search" << int(Qt::Key_H) << "menu" << "@é";
        for (const char *box : {"name", "e-mail", "message", "friend's name", "friend's e-mail"})
            QTest::newRow(qPrintable(QString("tell-a-friend, ") + box))
                << "exit screen" << QString(box) << int(Qt::Key_N) << "message" << "@é";
    }
    void altKeysNeverType()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(int, accessKey);
        QFETCH(QString, acts);
        QFETCH(QString, altGr);
        FakePlatform fake;
        QWidget *w = open(window);
        QVERIFY(w && activate(w));
        QWidget *t = textBox(w, box);
        QVERIFY(t);
        t->setFocus();
        const QString before = textAtEnd(t);
        const QList<QPair<Qt::Key, Qt::KeyboardModifiers>> keys{
            {Qt::Key_F, Qt::AltModifier}, {Qt::Key_Q, Qt::AltModifier}, {Qt::Key_Z, Qt::AltModifier},
            {Qt::Key_Z, Qt::AltModifier | Qt::ShiftModifier}, {Qt::Key_A, Qt::MetaModifier},
            {Qt::Key_5, Qt::AltModifier}};
        for (const auto &[key, modifiers] : keys) {
            QString text = QKeySequence(key).toString().toLower();
            if (modifiers & Qt::ShiftModifier)
                text = text.toUpper();
            QTest::sendKeyEvent(QTest::Click, t, key, text, modifiers);
            if (QWidget *menu = QApplication::activePopupWidget())
                menu->close();   // Alt+F opens a File menu where there is one
            QCOMPARE(textAtEnd(t), before);
        }
        QVERIFY(fake.messages->shown.isEmpty() && fake.fileDialogs->asked.isEmpty());

        if (!altGr.isEmpty()) {
            t->setFocus();
            QTest::sendKeyEvent(QTest::Click, t, Qt::Key_At, QString("@"), Qt::GroupSwitchModifier);
            QTest::sendKeyEvent(QTest::Click, t, Qt::Key_Eacute, QString("é"),
                                Qt::ControlModifier | Qt::AltModifier);
            QCOMPARE(textAtEnd(t), before + altGr);
        }

        t->setFocus();
        QTest::keyClick(t, Qt::Key(accessKey), Qt::AltModifier);
        if (acts == "menu") {
            QTRY_VERIFY(QApplication::activePopupWidget());
            QApplication::activePopupWidget()->close();
        } else if (acts == "file dialog") {
            QTRY_COMPARE(fake.fileDialogs->asked.size(), 1);
        } else {
            QTRY_VERIFY(!fake.messages->shown.isEmpty());
        }
    }

    // F10 opens the first menu of the window's menu bar, also where the menus
    // have no access key; Escape closes it.
    void f10OpensTheMenuBar_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("menu");
        QTest::newRow("launcher") << "launcher" << "&File";
        QTest::newRow("querent form") << "querent" << "File";
        QTest::newRow("set-up form") << "set-up" << "&Help";
        QTest::newRow("manual form") << "manual" << "&File";
        QTest::newRow("main window, board") << "reading" << "File";
        QTest::newRow("main window, dictionary") << "psychic dictionary" << "&File";
        QTest::newRow("ability test") << "ability test" << "File";
    }
    void f10OpensTheMenuBar()
    {
        QFETCH(QString, window);
        QFETCH(QString, menu);
        FakePlatform fake;
        QWidget *w = open(window);
        QVERIFY(w && activate(w));
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : w;
        QTest::keyClick(focus, Qt::Key_F10);
        QTRY_VERIFY(QApplication::activePopupWidget());
        auto *opened = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(opened);
        QCOMPARE(opened->title(), menu);
        QTest::keyClick(opened, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    // Alt+O presses "Open Previous Record": the reading file dialog comes.
    void altOOpensAPreviousRecord()
    {
        FakePlatform fake;
        QWidget *w = open("querent");
        auto *front = static_cast<frmVelquenTarotFront *>(w);
        QVERIFY(activate(w));
        front->txtName->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(fake.fileDialogs->asked.size(), 1);
        QCOMPARE(fake.fileDialogs->asked[0].title, QString("Select the source file"));
    }

    // While the board is the main window's active child, Alt+H opens the
    // board's Help menu, which stands in place of the main window's.
    void altHOpensTheBoardsHelp()
    {
        FakePlatform fake;
        QWidget *w = open("reading");
        QVERIFY(activate(w));
        frmVelquenAuto &board = form<frmVelquenAuto>();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(board.mnuHelp->isVisible());
        QTest::keyClick(board.mnuHelp, Qt::Key_Escape);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
