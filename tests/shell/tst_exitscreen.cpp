// The exit screen and its tell-a-friend frame.
#include "FakePlatform.h"
#include "platform/Text.h"
#include "shell/TellAFriend.h"
#include "shell/UnloadAllForms.h"
#include "shell/WebPages.h"
#include "shell/frmMain.h"
#include "shell/frmNagScreen.h"
#include "shell/frmNagScreen2.h"

#include <QTest>
#include <cmath>

namespace {

// Counts the times an exit screen is put on screen, from before it exists.
class ShowCounter : public QObject
{
public:
    // Counts Show events for frmNagScreen2 objects only; other forms' events are ignored.
    int shows = 0;
    // Filtering at the application level sees events for every object, including forms created
    // after the counter, so a screen that does not yet exist is still counted.
    ShowCounter() { qApp->installEventFilter(this); }
    ~ShowCounter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && qobject_cast<frmNagScreen2 *>(o))
            ++shows;
        // Returning false lets every event go on to its target; the counter only watches.
        return false;
    }
};

// A marker that no row enters as real text, so fill() can tell "leave the design text" apart from
// an empty entry.
const QString kUntouched = QStringLiteral("<untouched>");

// Fills the five boxes; kUntouched leaves a box with its design text.
void fill(frmNagScreen2 &s, const QString &name, const QString &email, const QString &message,
          const QString &friendName, const QString &friendEmail)
{
    if (name != kUntouched)
        s.txtName->setText(name);
    if (email != kUntouched)
        s.txtEmail->setText(email);
    if (message != kUntouched)
        s.txtMessage->setText(message);
    if (friendName != kUntouched)
        s.txtFriendName->setText(friendName);
    if (friendEmail != kUntouched)
        s.txtFriendEmail->setText(friendEmail);
}

// Builds the expected referral address: the fixed page, then the encoded field pairs, then taf6
// pointing back to the site. The fields argument must begin with "&" to join onto the page
// parameter.
QString referral(const QString &fields)
{
    return webpages::kSite + "/zeph-free-orvelle/ssd.php?page=zephms-refer-a-friend" + fields
        + "&taf6=" + webpages::kSite + "/zeph-free-orvelle/";
}

} // namespace

class TestExitScreen : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { unloadAllFormsForTest(); }

    // ---- exit screen ----------------------------------------------------

    void designTexts()
    {
        FakePlatform fake;
        frmNagScreen2 &s = form<frmNagScreen2>();
        QCOMPARE(s.windowTitle(), QString("Zeph Orvelle v1.30"));
        QCOMPARE(s.lblNagScreen2Caption->text(), QString("Zeph Orvelle v1.30"));
        QVERIFY(!s.picNagscreen2Icon->pixmap().isNull());
        QVERIFY(!s.windowIcon().isNull());
        QCOMPARE(s.Check1->text(), "Click Here To Visit " + webpages::kSiteHost + " Now");
        QCOMPARE(s.cmdClose->text(), QString("E&xit"));
        QCOMPARE(s.Frame2->title(), QString("Refer A Friend"));
        QCOMPARE(s.Frame6->title(), QString("Download Quorvale Softwares"));
        QCOMPARE(s.lblGoToHome->text(), QString("Click Here To Visit Quorvale Softwares"));
        QCOMPARE(s.cmdSubmit->text(), QString("Refer A Friend &Now"));
        QCOMPARE(s.txtName->text(), QString("Your Name"));
        QCOMPARE(s.txtEmail->text(), QString("Your Email Address"));
        QCOMPARE(s.txtFriendName->text(), QString("Friend's Name"));
        QCOMPARE(s.txtFriendEmail->text(), QString("Friend's Email Address"));
        QCOMPARE(s.txtMessage->text(), QString("Your Message\r\n"));
        // "Your Message" has 12 characters, so a size of 14 proves the trailing "\r\n" is two real
        // characters.
        QCOMPARE(s.txtMessage->text().size(), 14);
        // The message box lies below the frame's lower edge.
        QVERIFY(s.txtMessage->y() >= s.Frame2->height());
        // Each promotional text names the publisher's site.
        for (const QString &t : exitscreen::kPromotionalTexts)
            QVERIFY2(t.contains(webpages::kSiteHost), qPrintable(t));
        // Kept on top, and not activated by being shown.
        QVERIFY(s.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(s.testAttribute(Qt::WA_ShowWithoutActivating));
        // The window must still accept focus, because the boxes take typing even though showing
        // does not activate it.
        QVERIFY(!(s.windowFlags() & Qt::WindowDoesNotAcceptFocus));   // the boxes take typing
        QVERIFY(!(s.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(s.windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void promotionalPickByDraw_data()
    {
        // draw is the value the fake random source hands out next; text is the 1-based number of
        // the promotional text expected.
        QTest::addColumn<float>("draw");
        QTest::addColumn<int>("text");   // 1 to 4
        // The rows pin each quarter's edges: 0.2499 stays on text 1, 0.25 moves to text 2, and the
        // largest float below 1 still gives text 4, so no draw reaches a fifth.
        QTest::newRow("0") << 0.0f << 1;
        QTest::newRow("0.2499") << 0.2499f << 1;
        QTest::newRow("0.25") << 0.25f << 2;
        QTest::newRow("0.4999") << 0.4999f << 2;
        QTest::newRow("0.5") << 0.5f << 3;
        QTest::newRow("0.7499") << 0.7499f << 3;
        QTest::newRow("0.75") << 0.75f << 4;
        QTest::newRow("largest below 1") << std::nextafter(1.0f, 0.0f) << 4;
    }
    void promotionalPickByDraw()
    {
        QFETCH(float, draw);
        QFETCH(int, text);
        FakePlatform fake;
        // The start-up screen seeds and draws on its own, so the counters are read after it loads
        // and only the exit screen's calls are compared.
        form<frmNagScreen>();   // the start-up road draws first
        const int seeded = fake.random->randomizeCalls;
        const int drawn = fake.random->draws;
        fake.random->script({draw});
        frmNagScreen2 &s = form<frmNagScreen2>();
        // kPromotionalTexts is 0-based, so text 1 is index 0.
        QCOMPARE(s.Label2->text(), exitscreen::kPromotionalTexts[text - 1]);
        QCOMPARE(fake.random->randomizeCalls, seeded + 1);   // re-seeded at load
        QCOMPARE(fake.random->draws, drawn + 1);              // one draw
    }

    void eachTextComesUpWithTheSameChance()
    {
        FakePlatform fake;
        int counts[4] = {0, 0, 0, 0};
        // Each of 400 loads draws once, which gives about 100 per text; the 60 to 140 bounds allow
        // for random spread while still catching a text that never or always comes up.
        for (int i = 0; i < 400; ++i) {
            const QString t = form<frmNagScreen2>().Label2->text();
            for (int k = 0; k < 4; ++k)
                if (t == exitscreen::kPromotionalTexts[k])
                    ++counts[k];
            // Unloading makes the next form<>() call load a fresh screen, which draws again.
            unloadAllFormsForTest();
        }
        for (int k = 0; k < 4; ++k)
            QVERIFY2(counts[k] > 60 && counts[k] < 140, qPrintable(QString::number(counts[k])));
    }

    void hideBeforeLoadLeavesItLoadedAndHidden()
    {
        FakePlatform fake;
        ShowCounter counter;
        // 0.6 falls in the third quarter, so the text is index 2; the second value should stay
        // unused, because a single load draws once, as checked below.
        fake.random->script({0.6f, 0.1f});
        QVERIFY(!isLoaded<frmNagScreen2>());
        // Hide on a form that is not loaded still loads it, which runs the draw.
        form<frmNagScreen2>().Hide();
        QVERIFY(isLoaded<frmNagScreen2>());
        QVERIFY(!form<frmNagScreen2>().isVisible());
        QCOMPARE(counter.shows, 0);   // never flashed on screen
        QCOMPARE(form<frmNagScreen2>().Label2->text(), exitscreen::kPromotionalTexts[2]);

        // The next Show shows it without loading it again.
        form<frmNagScreen2>().Show();
        QVERIFY(form<frmNagScreen2>().isVisible());
        QCOMPARE(counter.shows, 1);
        // One seed and one draw across Hide, Show, Hide and Show prove that Show reused the loaded
        // form instead of loading it again.
        QCOMPARE(fake.random->randomizeCalls, 1);
        QCOMPARE(fake.random->draws, 1);
        QCOMPARE(form<frmNagScreen2>().Label2->text(), exitscreen::kPromotionalTexts[2]);
        QVERIFY(form<frmNagScreen2>().windowFlags() & Qt::WindowStaysOnTopHint);

        // Hidden and shown again: still the same text, still on top.
        form<frmNagScreen2>().Hide();
        form<frmNagScreen2>().Show();
        QCOMPARE(form<frmNagScreen2>().Label2->text(), exitscreen::kPromotionalTexts[2]);
        QVERIFY(form<frmNagScreen2>().windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void toolButtonsLoadItWithoutShowingIt()
    {
        FakePlatform fake;
        ShowCounter counter;
        form<frmNagScreen>();
        // Clicking this main-window tool button must load the exit screen without putting it on
        // screen.
        form<frmMain>().cmdSelectOption[1]->click();
        QVERIFY(isLoaded<frmNagScreen2>());
        QCOMPARE(counter.shows, 0);
    }

    void linkBoxOpensOnePagePerTick()
    {
        FakePlatform fake;
        frmNagScreen2 &s = form<frmNagScreen2>();
        QVERIFY(!s.Check1->isChecked());
        // A click ticks the box; the handler opens the home page once and unticks it again.
        s.Check1->click();
        QCOMPARE(fake.web->opened, QStringList{webpages::address("home-page")});
        QVERIFY(!s.Check1->isChecked());
        s.Check1->click();
        QCOMPARE(fake.web->opened.size(), 2);
        QVERIFY(!s.Check1->isChecked());
        // Unticking from code (as the handler's own second run sees it) opens nothing.
        s.Check1->setChecked(false);
        QCOMPARE(fake.web->opened.size(), 2);
        // A tick from code opens the page once too and is undone.
        s.Check1->setChecked(true);
        QCOMPARE(fake.web->opened.size(), 3);
        QVERIFY(!s.Check1->isChecked());
    }

    void otherProgramsLink()
    {
        FakePlatform fake;
        // The label's clicked signal is emitted directly rather than through a mouse press.
        emit form<frmNagScreen2>().lblGoToHome->clicked();
        QCOMPARE(fake.web->opened, QStringList{webpages::address("quorvalesoftwares")});
    }

    void exitAndCloseBoxEndTheProgramOnce_data()
    {
        // road picks how the exit screen is dismissed: button click, window close, or Enter or
        // Space on the button.
        QTest::addColumn<int>("road");
        QTest::newRow("Exit") << 0;
        QTest::newRow("close box") << 1;
        QTest::newRow("Enter on Exit") << 2;
        QTest::newRow("space on Exit") << 3;
    }
    void exitAndCloseBoxEndTheProgramOnce()
    {
        QFETCH(int, road);
        FakePlatform fake;
        form<frmNagScreen>();
        // The main window must be up so that closing it brings up the exit screen; no end is
        // recorded until the exit screen itself goes.
        form<frmMain>().cmdSelectOption[3]->click();   // the main window is up
        form<frmMain>().close();                        // the exit screen shows
        frmNagScreen2 &s = form<frmNagScreen2>();
        QVERIFY(s.isVisible());
        QVERIFY(fake.app->ends.isEmpty());
        // Exit holds focus, so the key rows reach the button without moving focus first.
        QCOMPARE(s.focusWidget(), s.cmdClose);
        switch (road) {
        case 0: s.cmdClose->click(); break;
        case 1: s.close(); break;
        case 2: QTest::keyClick(s.cmdClose, Qt::Key_Return); break;
        case 3: QTest::keyClick(s.cmdClose, Qt::Key_Space); break;
        }
        // ends records each end request with its code; exactly one 0 means the program ended once,
        // cleanly, whichever road was taken.
        QCOMPARE(fake.app->ends, QList<int>{0});
        // Ending also unloads every form.
        QVERIFY(Form::loadedForms().isEmpty());
    }

    void tabOrder()
    {
        FakePlatform fake;
        frmNagScreen2 &s = form<frmNagScreen2>();
        QCOMPARE(s.focusWidget(), s.cmdClose);
        QList<QWidget *> chain;
        QWidget *w = s.cmdClose;
        // Walks the focus chain from Exit until it comes back, keeping only widgets that take Tab
        // focus, are visible within the form and are enabled. The expected order is not the boxes'
        // on-screen order.
        do {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&s) && w->isEnabled())
                chain << w;
            w = w->nextInFocusChain();
        } while (w != s.cmdClose);
        const QList<QWidget *> expected{s.cmdClose, s.Check1, s.txtName, s.cmdSubmit, s.txtEmail,
                                        s.txtFriendEmail, s.txtFriendName, s.txtMessage};
        QCOMPARE(chain, expected);
    }

    // ---- tell-a-friend --------------------------------------------------

    void hintsClearAndComeBack()
    {
        FakePlatform fake;
        frmNagScreen2 &s = form<frmNagScreen2>();
        // The focus handlers are called directly here; the next test drives them through real
        // focus changes.
        s.txtName_GotFocus();
        QCOMPARE(s.txtName->text(), QString());
        s.txtName_LostFocus();
        QCOMPARE(s.txtName->text(), QString("Your Name"));
        // A hint surrounded by spaces still counts as the hint, so the spaces are trimmed before
        // comparing and the box is cleared.
        s.txtName->setText("  Your Name ");
        s.txtName_GotFocus();
        QCOMPARE(s.txtName->text(), QString());
        // A box left with only spaces gets its hint back.
        s.txtName->setText("   ");
        s.txtName_LostFocus();
        QCOMPARE(s.txtName->text(), QString("Your Name"));
        // "Your name" differs from the hint only in case and is kept, so the comparison is
        // case-sensitive.
        s.txtName->setText("Your name");   // letter case counts
        s.txtName_GotFocus();
        QCOMPARE(s.txtName->text(), QString("Your name"));
        s.txtName->setText("Ann");
        s.txtName_LostFocus();
        QCOMPARE(s.txtName->text(), QString("Ann"));

        s.txtEmail_GotFocus();
        QCOMPARE(s.txtEmail->text(), QString());
        s.txtEmail_LostFocus();
        QCOMPARE(s.txtEmail->text(), QString("Your Email Address"));
        s.txtFriendName_GotFocus();
        QCOMPARE(s.txtFriendName->text(), QString());
        s.txtFriendName_LostFocus();
        QCOMPARE(s.txtFriendName->text(), QString("Friend's Name"));
        s.txtFriendEmail_GotFocus();
        QCOMPARE(s.txtFriendEmail->text(), QString());
        s.txtFriendEmail_LostFocus();
        QCOMPARE(s.txtFriendEmail->text(), QString("Friend's Email Address"));

        // The message's design text ends with a line break: the first focus keeps it.
        s.txtMessage_GotFocus();
        // "Your Message\r\n" is not equal to the hint "Your Message", so the first focus keeps the
        // design text.
        QCOMPARE(s.txtMessage->text(), QString("Your Message\r\n"));
        s.txtMessage->setText("");
        s.txtMessage_LostFocus();
        // When the box is emptied, the hint it restores has no line break, so the next focus does
        // clear it.
        QCOMPARE(s.txtMessage->text(), QString("Your Message"));
        s.txtMessage_GotFocus();
        QCOMPARE(s.txtMessage->text(), QString());
    }

    void hintsFollowTheRealFocus()
    {
        FakePlatform fake;
        frmNagScreen2 &s = form<frmNagScreen2>();
        s.Show();
        s.activateWindow();
        // The window must really be active before focus changes, or no focus events reach the
        // handlers.
        QVERIFY(QTest::qWaitForWindowActive(&s));
        QCOMPARE(QApplication::focusWidget(), s.cmdClose);
        s.txtName->setFocus(Qt::MouseFocusReason);
        QCOMPARE(s.txtName->text(), QString());
        s.txtEmail->setFocus(Qt::TabFocusReason);
        QCOMPARE(s.txtName->text(), QString("Your Name"));
        QCOMPARE(s.txtEmail->text(), QString());
        // The space is refused and the refusal message is shown once, while focus stays in the
        // e-mail box.
        QTest::keyClicks(s.txtEmail, "a b");
        QCOMPARE(s.txtEmail->text(), QString("ab"));
        QCOMPARE(QApplication::focusWidget(), s.txtEmail);
        QCOMPARE(fake.messages->texts(), QStringList{"Email Address Cannot Contain Space"});
        // Leaving a box that holds real text keeps that text.
        s.cmdClose->setFocus(Qt::TabFocusReason);
        QCOMPARE(s.txtEmail->text(), QString("ab"));
    }

    void spaceRefusedInEmailBoxes_data()
    {
        // The index picks from the boxes array in the test; only indexes 0 and 1 refuse spaces.
        QTest::addColumn<int>("box");   // 0 own e-mail, 1 friend's e-mail, 2 name, 3 friend's name
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("messages");
        QTest::newRow("own e-mail") << 0 << "a@b.com" << 3;
        QTest::newRow("friend's e-mail") << 1 << "a@b.com" << 3;
        QTest::newRow("name") << 2 << " a @b.com " << 0;
        QTest::newRow("friend's name") << 3 << " a @b.com " << 0;
    }
    void spaceRefusedInEmailBoxes()
    {
        QFETCH(int, box);
        QFETCH(QString, expected);
        QFETCH(int, messages);
        FakePlatform fake;
        frmNagScreen2 &s = form<frmNagScreen2>();
        QLineEdit *boxes[4] = {s.txtEmail, s.txtFriendEmail, s.txtName, s.txtFriendName};
        QLineEdit *t = boxes[box];
        t->clear();
        QTest::keyClicks(t, " a @b.com ");
        QCOMPARE(t->text(), expected);
        QCOMPARE(fake.messages->shown.size(), messages);
        for (const fake::Message &m : fake.messages->shown) {
            QCOMPARE(m.text, QString("Email Address Cannot Contain Space"));
            QCOMPARE(m.icon, platform::Icon::Critical);
            QCOMPARE(m.buttons, platform::Buttons::OK);
        }
        // The handler's own contract: 32 is discarded, every other code passes.
        qint16 key = 32;
        s.txtEmail_KeyPress(key);
        QCOMPARE(key, qint16(0));
        key = 'x';
        s.txtFriendEmail_KeyPress(key);
        QCOMPARE(key, qint16('x'));
        // Pasted text is taken as it is.
        t->insert(" c d");
        QVERIFY(t->text().endsWith(" c d"));
    }

    void submitChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("friendName");
        QTest::addColumn<QString>("friendEmail");
        QTest::addColumn<QString>("refusal");   // empty: the referral goes through
        const QString u = kUntouched;
        const QString proper = "Please Enter Proper Email Address";
        // The rows fix the order of the checks: equal addresses first, then a missing @ or full
        // stop, then name, message and friend's name. Untouched e-mail boxes hold their design
        // text, which lacks an @.
        QTest::newRow("all untouched") << u << u << u << u << u << proper;
        QTest::newRow("equal addresses") << "Ann" << "ann@x.com" << "Hi" << "Bob" << "ann@x.com"
                                         << "Please Enter Distinct Email Addresses";
        QTest::newRow("equal but for spaces") << "Ann" << "  ann@x.com" << "Hi" << "Bob" << "ann@x.com "
                                              << "Please Enter Distinct Email Addresses";
        // Two blank addresses are equal once trimmed, so the distinct check refuses them before
        // the format check.
        QTest::newRow("equal and both empty") << "Ann" << "" << "Hi" << "Bob" << "   "
                                              << "Please Enter Distinct Email Addresses";
        // The address comparison is case-sensitive, so these count as distinct and pass.
        QTest::newRow("differ in case") << "Ann" << "Ann@x.com" << "Hi" << "Bob" << "ann@x.com" << "";
        QTest::newRow("own without @") << "Ann" << "ann.x.com" << "Hi" << "Bob" << "bob@y.org" << proper;
        QTest::newRow("friend's without @") << "Ann" << "ann@x.com" << "Hi" << "Bob" << "bob.y.org" << proper;
        QTest::newRow("own without .") << "Ann" << "ann@xcom" << "Hi" << "Bob" << "bob@y.org" << proper;
        QTest::newRow("friend's without .") << "Ann" << "ann@x.com" << "Hi" << "Bob" << "bob@yorg" << proper;
        QTest::newRow("own untouched") << "Ann" << u << "Hi" << "Bob" << "bob@y.org" << proper;
        QTest::newRow("own empty") << "Ann" << "" << "Hi" << "Bob" << "bob@y.org" << proper;
        // The @ and the full stop may appear in either order.
        QTest::newRow("full stop only before @") << "Ann" << "a.nn@xcom" << "Hi" << "Bob" << "b.ob@yorg" << "";
        QTest::newRow("name empty") << "" << "ann@x.com" << "Hi" << "Bob" << "bob@y.org"
                                    << "Please Enter Your Name";
        QTest::newRow("name spaces") << "   " << "ann@x.com" << "Hi" << "Bob" << "bob@y.org"
                                     << "Please Enter Your Name";
        QTest::newRow("name untouched") << u << "ann@x.com" << "Hi" << "Bob" << "bob@y.org"
                                        << "Please Enter Your Name";
        QTest::newRow("name hint in spaces") << " Your Name  " << "ann@x.com" << "Hi" << "Bob" << "bob@y.org"
                                             << "Please Enter Your Name";
        QTest::newRow("message empty") << "Ann" << "ann@x.com" << "" << "Bob" << "bob@y.org"
                                       << "Please Enter Your Message";
        QTest::newRow("message hint") << "Ann" << "ann@x.com" << "Your Message" << "Bob" << "bob@y.org"
                                      << "Please Enter Your Message";
        // The untouched message, "Your Message\r\n", is not the hint, so it passes.
        QTest::newRow("message untouched") << "Ann" << "ann@x.com" << u << "Bob" << "bob@y.org" << "";
        QTest::newRow("friend's name empty") << "Ann" << "ann@x.com" << "Hi" << "" << "bob@y.org"
                                             << "Please Enter Your Friend's Name";
        QTest::newRow("friend's name untouched") << "Ann" << "ann@x.com" << "Hi" << u << "bob@y.org"
                                                 << "Please Enter Your Friend's Name";
        QTest::newRow("name before message") << "" << "ann@x.com" << "" << "" << "bob@y.org"
                                             << "Please Enter Your Name";
        QTest::newRow("message before friend's name") << "Ann" << "ann@x.com" << "" << "" << "bob@y.org"
                                                      << "Please Enter Your Message";
        QTest::newRow("all proper") << "Ann" << "ann@x.com" << "Hi" << "Bob" << "bob@y.org" << "";
    }
    void submitChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QString, message);
        QFETCH(QString, friendName);
        QFETCH(QString, friendEmail);
        QFETCH(QString, refusal);
        FakePlatform fake;
        frmNagScreen2 &s = form<frmNagScreen2>();
        fill(s, name, email, message, friendName, friendEmail);
        // Clearing gTafUrl first keeps a leftover address from an earlier press from satisfying
        // the checks below.
        gTafUrl.clear();
        s.cmdSubmit->click();
        if (refusal.isEmpty()) {
            QCOMPARE(fake.messages->shown.size(), 0);
            QCOMPARE(fake.web->opened.size(), 1);
            // The opened page is the address stored in gTafUrl.
            QCOMPARE(fake.web->opened.first(), gTafUrl);
        } else {
            QCOMPARE(fake.messages->texts(), QStringList{refusal});
            QCOMPARE(fake.messages->shown.first().icon, platform::Icon::Critical);
            QCOMPARE(fake.messages->shown.first().buttons, platform::Buttons::OK);
            QCOMPARE(fake.messages->shown.first().title, platform::kAppTitle);
            QVERIFY(fake.web->opened.isEmpty());
            QVERIFY(gTafUrl.isEmpty());
        }
        // Every press copies the trimmed entries, whatever the checks find.
        QCOMPARE(gTafName, trimSpaces(s.txtName->text()));
        QCOMPARE(gTafEmail, trimSpaces(s.txtEmail->text()));
        QCOMPARE(gTafMessage, trimSpaces(s.txtMessage->text()));
        QCOMPARE(gTafFriendName, trimSpaces(s.txtFriendName->text()));
        QCOMPARE(gTafFriendEmail, trimSpaces(s.txtFriendEmail->text()));
    }

    void trimmingIsSpacesOnly()
    {
        QCOMPARE(trimSpaces("  a b  "), QString("a b"));
        // Only the space character is trimmed; tab, carriage return and line feed stay.
        QCOMPARE(trimSpaces("\ta\r\n"), QString("\ta\r\n"));
        QCOMPARE(trimSpaces("    "), QString());
        QCOMPARE(trimSpaces(""), QString());
    }

    void referralAddress_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("friendName");
        QTest::addColumn<QString>("friendEmail");
        QTest::addColumn<QString>("fields");
        // The untouched message keeps its line break, encoded as %0D%0A.
        QTest::newRow("plain, message untouched")
            << "Ann" << "ann@example.com" << kUntouched << "Bob" << "bob@example.org"
            << "&taf1=Ann&taf2=ann%40example.com&taf3=Your%20Message%0D%0A&taf4=Bob&taf5=bob%40example.org";
        QTest::newRow("trimmed")
            << "  Ann Lee  " << " ann@example.com" << "  Hello there " << " Bob " << "bob@example.org  "
            << "&taf1=Ann%20Lee&taf2=ann%40example.com&taf3=Hello%20there&taf4=Bob&taf5=bob%40example.org";
        // &, =, #, ? and + are percent-encoded, so no value can split a pair, end the query or be
        // read as a space.
        QTest::newRow("query characters")
            << "Tom & Jerry" << "t&j=1@x.com" << "a=b #1\r\nsee you?" << "Rock+Roll" << "r#r@y.org"
            << "&taf1=Tom%20%26%20Jerry&taf2=t%26j%3D1%40x.com&taf3=a%3Db%20%231%0D%0Asee%20you%3F"
               "&taf4=Rock%2BRoll&taf5=r%23r%40y.org";
        // Non-ASCII characters are encoded as UTF-8 bytes, for example ë becomes %C3%AB; % and /
        // are encoded too.
        QTest::newRow("percent, slash, accents")
            << "Zo\u00eb 100%" << "zoe@caf\u00e9.fr" << "50/50 \u2013 ok" << "Ren\u00e9e" << "r.e@x.de"
            << "&taf1=Zo%C3%AB%20100%25&taf2=zoe%40caf%C3%A9.fr&taf3=50%2F50%20%E2%80%93%20ok"
               "&taf4=Ren%C3%A9e&taf5=r.e%40x.de";
        // Letters, digits and - _ . ~ stay as they are.
        QTest::newRow("unreserved stay")
            << "A-Z_a.z~0" << "a_b-c~d@e.f" << "ok" << "x" << "y@z.q"
            << "&taf1=A-Z_a.z~0&taf2=a_b-c~d%40e.f&taf3=ok&taf4=x&taf5=y%40z.q";
    }
    void referralAddress()
    {
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QString, message);
        QFETCH(QString, friendName);
        QFETCH(QString, friendEmail);
        QFETCH(QString, fields);
        FakePlatform fake;
        frmNagScreen2 &s = form<frmNagScreen2>();
        fill(s, name, email, message, friendName, friendEmail);
        s.cmdSubmit->click();
        QCOMPARE(fake.messages->texts(), QStringList());
        QCOMPARE(gTafUrl, referral(fields));
        QCOMPARE(fake.web->opened, QStringList{referral(fields)});
        // The boxes keep their entries; a second press opens the page again.
        const QString before = s.txtName->text();
        s.cmdSubmit->click();
        QCOMPARE(s.txtName->text(), before);
        QCOMPARE(fake.web->opened, (QStringList{referral(fields), referral(fields)}));
        // Six fields exactly, in their order: no value added or split one.
        const QString query = gTafUrl.section('?', 1);
        QStringList keys;
        for (const QString &pair : query.split('&'))
            keys << pair.section('=', 0, 0);
        QCOMPARE(keys, (QStringList{"page", "taf1", "taf2", "taf3", "taf4", "taf5", "taf6"}));
        // A '#' would start a fragment and cut off the fields after it.
        QVERIFY(!gTafUrl.contains('#'));
        QVERIFY(!gTafUrl.contains(' '));
        QVERIFY(!gTafUrl.contains('\n'));
    }

    void sendChecksTheModuleVariables()
    {
        FakePlatform fake;
        gTafName = "Ann";
        gTafEmail = "Your Email Address";
        gTafMessage = "Hi";
        gTafFriendName = "Bob";
        gTafFriendEmail = "bob@y.org";
        // SendTellAFriend checks the module variables directly, not the boxes: an own e-mail equal
        // to its hint is refused.
        SendTellAFriend();
        gTafEmail = "ann@x.com";
        // The friend's address is refused when it equals the hint once trimmed, and again when it
        // is empty, so nothing is opened.
        gTafFriendEmail = "  Friend's Email Address ";
        SendTellAFriend();
        gTafFriendEmail = "";
        SendTellAFriend();
        QCOMPARE(fake.messages->texts(), (QStringList{"Please Enter Your Email", "Please Enter Your Friend's Email",
                                                      "Please Enter Your Friend's Email"}));
        QVERIFY(fake.web->opened.isEmpty());
    }
};

QTEST_MAIN(TestExitScreen)
#include "tst_exitscreen.moc"
