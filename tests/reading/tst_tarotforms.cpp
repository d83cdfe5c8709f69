// The tarot tool's road up to the start of a reading: the intro form, the
// querent form and the set-up form.
#include "EventWatch.h"
#include "FakePlatform.h"
#include "LaidOut.h"
#include "QueuedInput.h"
#include "TarotRoad.h"
#include "board/frmVelquenAuto.h"
#include "reading/CardCatalogue.h"
#include "reading/ReadingFile.h"
#include "reading/ReadingState.h"
#include "reading/SpreadCatalogue.h"
#include "reading/frmVelquenTarot.h"
#include "reading/frmVelquenTarotFront.h"
#include "reading/frmVelquenTarotOpen.h"
#include "shell/MDIIstrelle.h"
#include "shell/frmMain.h"
#include "shell/frmNagScreen.h"
#include "shell/frmNagScreen2.h"
#include "platform/PauseEvents.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

// Qt Test fixture for the road from the launcher to the start of a reading. Qt Test runs each
// private slot as a test. A slot ending in _data supplies rows that the slot of the same name
// reads with QFETCH. init runs before every row and cleanup after it.
class TestTarotForms : public QObject
{
    Q_OBJECT

    static frmVelquenTarot &reachSetUpForm()
    {
        // Goes on from the querent form by clicking its Next. As nextGivesTwoDateOrders shows,
        // that hides the querent form and shows the set-up form. form<> then hands back that
        // loaded set-up form.
        reachQuerentForm().cmdNext->click();
        return form<frmVelquenTarot>();
    }

    // Types one key into a box as the keyboard would.
    static void type(QWidget *box, Qt::Key key, Qt::KeyboardModifiers mods, const QString &text)
    {
        // Sends a press and then a release straight to the box with sendEvent, so the box handles
        // the key at once even while another widget holds the focus. keyFilter relies on this
        // after moving the focus to the question box.
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QCoreApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QCoreApplication::sendEvent(box, &release);
    }

private slots:
    // Qt Test calls init and cleanup around every test function and around every data row of one.
    // The reading state is cleared before each run, and the forms are unloaded after it.
    void init() { ClearReadingState(); }
    void cleanup() { unloadAllFormsForTest(); }

    // ---- intro form ------------------------------------------------------

    void missingFolderEndsTheProgram_data()
    {
        // Each entry names a folder to create in the program folder. An entry ending in ":file"
        // makes a plain file of that name instead. Only the row with both folders expects the
        // intro to open; a file named cards counts as missing.
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<bool>("refused");
        QTest::newRow("both, cards empty") << QStringList{"cards", "pic"} << false;
        QTest::newRow("pic missing") << QStringList{"cards"} << true;
        QTest::newRow("cards missing") << QStringList{"pic"} << true;
        QTest::newRow("both missing") << QStringList{} << true;
        QTest::newRow("cards is a file") << QStringList{"pic", "cards:file"} << true;
    }
    void missingFolderEndsTheProgram()
    {
        // The row's folders are built in a fresh temporary program folder. The fake platform is
        // pointed at it, and the launcher, main window and intro form are loaded in the order the
        // program uses.
        QFETCH(QStringList, folders);
        QFETCH(bool, refused);
        // The temporary folder and everything made in it are removed when this object goes out of
        // scope at the end of the test.
        QTemporaryDir programFolder;
        for (const QString &f : folders) {
            // section(':', 0, 0) keeps the text before the colon, so "cards:file" becomes a file
            // named cards. Opening it for writing creates it empty.
            if (f.endsWith(":file")) {
                QFile file(programFolder.filePath(f.section(':', 0, 0)));
                QVERIFY(file.open(QIODevice::WriteOnly));
            } else {
                QVERIFY(QDir(programFolder.path()).mkdir(f));
            }
        }
        FakePlatform fake(programFolder.path());
        form<frmMain>().Show();
        form<MDIIstrelle>();
        frmVelquenTarotOpen &intro = form<frmVelquenTarotOpen>();
        // An accepted folder shows no message and ends nothing. The intro stays loaded, with
        // Continue hidden and disabled until Timer1 fires.
        if (!refused) {
            QVERIFY(fake.messages->shown.isEmpty());
            QVERIFY(fake.app->ends.isEmpty());
            QVERIFY(isLoaded<frmVelquenTarotOpen>());
            QVERIFY(intro.cmdContd->isHidden());
            QVERIFY(!intro.cmdContd->isEnabled());
            return;
        }
        // A refusal shows exactly one message, with a carriage return inside its text. It uses the
        // information icon and the fixed title.
        QCOMPARE(fake.messages->texts(), QStringList{"Cards or Spread Pictures are missing.\rPlease Reinstall Software."});
        QCOMPARE(fake.messages->shown[0].icon, platform::Icon::Information);
        QCOMPARE(fake.messages->shown[0].title, QString("Zeph Orvelle"));
        // The app is ended exactly once, with exit code 0.
        QCOMPARE(fake.app->ends, QList<int>{0});
        // Every window went with it, the launcher included.
        QVERIFY(Form::loadedForms().isEmpty());
    }

    void introRemindsThenOffersContinue()
    {
        FakePlatform fake;
        // The start-up road is loaded first. The stored settings are then emptied, so that the
        // check after option 3 sees only what the intro's reminder writes.
        form<frmNagScreen>();   // the start-up road, with its own reminder
        fake.settings->values.clear();
        form<frmMain>().cmdSelectOption[3]->click();
        frmVelquenTarotOpen &intro = form<frmVelquenTarotOpen>();
        QVERIFY(intro.isVisible());
        QVERIFY(!fake.settings->values.isEmpty());   // the reminder ran and stored today
        // Timer1 is armed at 3000 ms. Calling Timer1_Timer directly fires its tick without waiting
        // out the interval.
        QVERIFY(intro.Timer1->isActive());
        QCOMPARE(intro.Timer1->interval(), 3000);
        QVERIFY(intro.cmdContd->isHidden());
        QVERIFY(!intro.cmdContd->isEnabled());
        intro.Timer1_Timer();
        QVERIFY(intro.cmdContd->isVisible());
        QVERIFY(intro.cmdContd->isEnabled());
        QCOMPARE(intro.cmdContd->text(), QString("Continue...."));
        // The launcher stays hidden while the intro is up.
        QVERIFY(!form<frmMain>().isVisible());
    }

    void continueClearsTheQuerentBoxesOnly()
    {
        FakePlatform fake;
        frmVelquenTarotFront &front = reachQuerentForm();
        QVERIFY(!isLoaded<frmVelquenTarotOpen>());
        QVERIFY(front.isVisible());
        // The day list has 31 entries and the year list 151. Month 11 is December, so the months
        // start at index 0 with January. The starting choice reads 1 January 1980.
        QCOMPARE(front.cmbDate->count(), 31);
        QCOMPARE(front.cmbYear->count(), 151);
        QCOMPARE(front.cmbMonth->itemText(11), QString("December"));
        QCOMPARE(front.cmbDate->currentText() + front.cmbMonth->currentText() + front.cmbYear->currentText(),
                 QString("1January1980"));
        QVERIFY(front.txtName->text().isEmpty());

        // A second pass after Next: only the three text boxes are emptied.
        front.txtName->setText("Ann");
        front.txtCountry->setText("Wales");
        front.txtQuestion->setPlainText("Will it rain?");
        // Index 4 is May. The check below shows the month choice survives the second pass, while
        // the three text boxes are emptied.
        front.cmbMonth->setCurrentIndex(4);
        front.cmdNext->click();
        QVERIFY(!front.isVisible());
        // Goes back through the launcher's option 3, the intro's tick and Continue. The same front
        // object is shown again, so the test can compare it with what it held before.
        form<frmMain>().cmdSelectOption[3]->click();
        form<frmVelquenTarotOpen>().Timer1_Timer();
        form<frmVelquenTarotOpen>().cmdContd->click();
        QVERIFY(front.isVisible());
        QCOMPARE(front.txtName->text() + front.txtCountry->text() + front.txtQuestion->toPlainText(), QString());
        QCOMPARE(front.cmbMonth->currentText(), QString("May"));
        // Still 31, not 62, so the day list was not filled a second time.
        QCOMPARE(front.cmbDate->count(), 31);   // not loaded again
        // strName keeps the name taken at Next, even though the box itself is now empty.
        QCOMPARE(front.strName, QString("Ann"));
    }

    // ---- querent form --------------------------------------------------------

    void keyFilter_data()
    {
        QTest::addColumn<bool>("country");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");   // box text after typing into "Ab"
        QTest::addColumn<bool>("refused");
        // The modifiers are kept as plain ints in the rows and turned back into
        // Qt::KeyboardModifiers in keyFilter.
        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        // Name rows accept ASCII letters, space, Backspace, Delete and keys that carry no text.
        // They refuse digits, punctuation, accented letters, Enter, Escape and the Ctrl shortcuts.
        // Backspace on "Ab" with the caret at the end leaves "A". Delete there leaves "Ab" and is
        // not refused.
        QTest::newRow("capital") << false << int(Qt::Key_O) << int(Qt::ShiftModifier) << "O" << "AbO" << false;
        QTest::newRow("small") << false << int(Qt::Key_Z) << none << "z" << "Abz" << false;
        QTest::newRow("space") << false << int(Qt::Key_Space) << none << " " << "Ab " << false;
        QTest::newRow("backspace") << false << int(Qt::Key_Backspace) << none << "\b" << "A" << false;
        QTest::newRow("delete") << false << int(Qt::Key_Delete) << none << "\x7f" << "Ab" << false;
        QTest::newRow("shift alone") << false << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << "" << "Ab" << false;
        QTest::newRow("arrow") << false << int(Qt::Key_Left) << none << "" << "Ab" << false;
        QTest::newRow("digit") << false << int(Qt::Key_7) << none << "7" << "Ab" << true;
        QTest::newRow("apostrophe") << false << int(Qt::Key_Apostrophe) << none << "'" << "Ab" << true;
        QTest::newRow("hyphen") << false << int(Qt::Key_Minus) << none << "-" << "Ab" << true;
        QTest::newRow("accented letter") << false << int(Qt::Key_Eacute) << none << QString(QChar(0xE9)) << "Ab" << true;
        QTest::newRow("enter") << false << int(Qt::Key_Return) << none << "\r" << "Ab" << true;
        QTest::newRow("escape") << false << int(Qt::Key_Escape) << none << "\x1b" << "Ab" << true;
        QTest::newRow("paste shortcut") << false << int(Qt::Key_V) << ctrl << "\x16" << "Ab" << true;
        QTest::newRow("copy shortcut, no text") << false << int(Qt::Key_C) << ctrl << "" << "Ab" << true;
        QTest::newRow("cut shortcut") << false << int(Qt::Key_X) << ctrl << "\x18" << "Ab" << true;
        // The country box keeps the same rule but has its own refusal message.
        QTest::newRow("country letter") << true << int(Qt::Key_E) << none << "e" << "Abe" << false;
        QTest::newRow("country digit") << true << int(Qt::Key_1) << none << "1" << "Ab" << true;
        QTest::newRow("country accented letter") << true << int(Qt::Key_Udiaeresis) << none << QString(QChar(0xFC)) << "Ab" << true;
    }
    void keyFilter()
    {
        QFETCH(bool, country);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, after);
        QFETCH(bool, refused);
        FakePlatform fake;
        // The clipboard holds digits, so a paste shortcut that got through would change the box.
        // An "after" of "Ab" shows that it did not.
        QApplication::clipboard()->setText("99");
        frmVelquenTarotFront &front = form<frmVelquenTarotFront>();
        QLineEdit *box = country ? front.txtCountry : front.txtName;
        // end(false) puts the caret after "Ab" with nothing selected, so a typed letter is
        // appended and Backspace removes the b.
        box->setText("Ab");
        box->end(false);
        // The focus is moved away first, so a refusal can be seen putting the focus back into the
        // box.
        front.txtQuestion->setFocus();
        type(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers), text);
        QCOMPARE(box->text(), after);
        if (refused) {
            QCOMPARE(front.focusWidget(), box);   // the focus goes back into the box
            // The message text depends on which box refused the key.
            QCOMPARE(fake.messages->texts(), QStringList{country ? "Country cannot contain Numbers and Special Characters"
                                                                 : "Name cannot contain Numbers and Special Characters"});
            QCOMPARE(fake.messages->shown[0].icon, platform::Icon::Information);
        } else {
            QVERIFY(fake.messages->shown.isEmpty());
        }
    }

    // The question box takes digits and punctuation that the name and country boxes refuse, and
    // shows no message.
    void questionBoxIsNotFiltered()
    {
        FakePlatform fake;
        frmVelquenTarotFront &front = form<frmVelquenTarotFront>();
        type(front.txtQuestion, Qt::Key_7, Qt::NoModifier, "7");
        type(front.txtQuestion, Qt::Key_Question, Qt::NoModifier, "?");
        QCOMPARE(front.txtQuestion->toPlainText(), QString("7?"));
        QVERIFY(fake.messages->shown.isEmpty());
    }

    void nextGivesTwoDateOrders_data()
    {
        // The button path stores the date of birth day first and leaves strDate and strMonth
        // empty. The menu path stores it month first and fills both.
        QTest::addColumn<bool>("menu");
        QTest::addColumn<QString>("strDOB");
        QTest::addColumn<QString>("strDate");
        // 31 February passes through as text: the three lists are joined without any date check.
        QTest::newRow("button, day first") << false << "31 February 1980" << "";
        QTest::newRow("menu item, month first") << true << "February 31, 1980" << "31";
    }
    void nextGivesTwoDateOrders()
    {
        QFETCH(bool, menu);
        QFETCH(QString, strDOB);
        QFETCH(QString, strDate);
        FakePlatform fake;
        frmVelquenTarotFront &front = reachQuerentForm();
        front.txtName->setText("Ann Lee");
        front.txtCountry->setText("Wales");
        front.txtQuestion->setPlainText("Will it rain?");
        front.cmbDate->setCurrentText("31");
        front.cmbMonth->setCurrentText("February");
        if (menu)
            front.mnuNext->trigger();
        else
            front.cmdNext->click();

        // The two paths differ only in the date fields. The name, country and question are taken
        // the same way by both.
        QCOMPARE(front.strDOB, strDOB);
        QCOMPARE(front.strDate, strDate);
        QCOMPARE(front.strMonth, menu ? QString("February") : QString());
        QCOMPARE(front.strName, QString("Ann Lee"));
        QCOMPARE(front.strCountry, QString("Wales"));
        QCOMPARE(front.strQ, QString("Will it rain?"));
        frmVelquenTarot &setUp = form<frmVelquenTarot>();
        // The set-up form always shows the day first.
        QCOMPARE(setUp.txtDOB->text(), QString("31 February 1980"));
        // The querent boxes on the set-up form receive the plain question, without the "Question:
        // " prefix that its load writes (see questionBoxTakesTheEarlierQuestionOnLoad).
        QCOMPARE(setUp.txtName->text(), QString("Ann Lee"));
        QCOMPARE(setUp.txtCountry->text(), QString("Wales"));
        QCOMPARE(setUp.txtQ->toPlainText(), QString("Will it rain?"));
        QVERIFY(setUp.isVisible());
        QVERIFY(!front.isVisible());
    }

    void nextAgainAfterBack()
    {
        FakePlatform fake;
        frmVelquenTarot &setUp = reachSetUpForm();
        // Deck index 1 sets the deck letter to "m" at once (see deckListSetsTheDeckLetterAtOnce).
        // The spread row 3 and this deck are the choices expected to survive.
        setUp.cboCards->setCurrentIndex(1);
        setUp.lstOption->setCurrentRow(3);
        // Back hides the set-up form but leaves it loaded, shows the querent form again and keeps
        // the launcher hidden.
        setUp.cmdBack->click();
        frmVelquenTarotFront &front = form<frmVelquenTarotFront>();
        QVERIFY(front.isVisible());
        QVERIFY(!setUp.isVisible());
        QVERIFY(!form<frmMain>().isVisible());
        front.txtName->setText("Bea");
        front.cmdNext->click();
        // The same set-up form, not loaded again: choices kept, new name in.
        QCOMPARE(&form<frmVelquenTarot>(), &setUp);
        QCOMPARE(setUp.txtName->text(), QString("Bea"));
        QCOMPARE(setUp.lstOption->currentRow(), 3);
        // The deck letter is still "m". A fresh load of the set-up form would have reset it to "r"
        // (see loadResetsTheReadingState), so this confirms the form was not loaded again.
        QCOMPARE(gDeckLetter, QString("m"));
        QCOMPARE(front.strName, QString("Bea"));
    }

    void resetByButtonAndMenu_data()
    {
        QTest::addColumn<bool>("menu");
        QTest::newRow("button") << false;
        QTest::newRow("menu") << true;
    }
    void resetByButtonAndMenu()
    {
        QFETCH(bool, menu);
        FakePlatform fake;
        frmVelquenTarotFront &front = reachQuerentForm();
        front.txtName->setText("Ann");
        front.txtCountry->setText("Wales");
        front.txtQuestion->setPlainText("Why?");
        // Moves every list off its starting choice. Year index 0 is not 1980, so the reset has to
        // restore the year by its value and not by index 0.
        front.cmbDate->setCurrentIndex(9);
        front.cmbMonth->setCurrentIndex(9);
        front.cmbYear->setCurrentIndex(0);
        front.txtQuestion->setFocus();
        if (menu)
            front.mnuReset->trigger();
        else
            front.cmdReset->click();
        QCOMPARE(front.txtName->text() + front.txtCountry->text() + front.txtQuestion->toPlainText(), QString());
        // Day and month go back to index 0, the year to 1980, and the focus to the name box.
        QCOMPARE(front.cmbDate->currentIndex(), 0);
        QCOMPARE(front.cmbMonth->currentIndex(), 0);
        QCOMPARE(front.cmbYear->currentText(), QString("1980"));
        QCOMPARE(front.focusWidget(), front.txtName);
    }

    void querentFormShowsTheLauncherWhenItGoes_data()
    {
        // 0 is the Exit button, 1 the Exit menu item and 2 the window's close box. All three
        // unload the querent form and bring back the launcher.
        QTest::addColumn<int>("how");
        QTest::newRow("Exit button") << 0;
        QTest::newRow("Exit menu") << 1;
        QTest::newRow("close box") << 2;
    }
    void querentFormShowsTheLauncherWhenItGoes()
    {
        QFETCH(int, how);
        FakePlatform fake;
        frmVelquenTarotFront &front = reachQuerentForm();
        QVERIFY(!form<frmMain>().isVisible());
        if (how == 0)
            front.cmdCancel->click();
        else if (how == 1)
            front.mnuExit->trigger();
        else
            front.close();
        QVERIFY(!isLoaded<frmVelquenTarotFront>());
        QVERIFY(form<frmMain>().isVisible());
    }

    void querentLinks()
    {
        FakePlatform fake;
        frmVelquenTarotFront &front = form<frmVelquenTarotFront>();
        // Three menu items open three web pages, in this order. Only the first and third addresses
        // are checked, by their endings.
        front.mnuHelp->trigger();
        front.mnuOnline->trigger();
        front.mnuUpdate->trigger();
        QCOMPARE(fake.web->opened.size(), 3);
        QVERIFY(fake.web->opened[0].endsWith("help-web-page"));
        QVERIFY(fake.web->opened[2].endsWith("download-web-page"));
        // The money-making menu item is not visible.
        QVERIFY(!front.mnuMakeMoney->isVisible());
    }

    // A refused file leaves the reading on screen as it was.
    void openingARefusedFileChangesNothingOnScreen()
    {
        FakePlatform fake;
        frmVelquenTarotFront &front = reachQuerentForm();
        MDIIstrelle &m = form<MDIIstrelle>();
        m.reading->rtbDisp1->setPlainText("the last reading");
        // The file lists card 1 twice, and opening it must be refused with "Please Check The
        // File.".
        const QString path = fake.temp.filePath("bad.orv");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(readingfile::encode(SavedReading{"Three Cards", "r", {1, 1, 2}, {}}));
        f.close();
        // The fake open dialog answers the next request with this path.
        fake.fileDialogs->openAnswers << path;
        front.cmdOpen->click();
        QCOMPARE(fake.messages->texts(), QStringList{"Please Check The File."});
        // After the refusal, the old reading text is untouched and the reading window stays
        // hidden. No replay is flagged, and the querent form stays on screen.
        QCOMPARE(m.reading->rtbDisp1->toPlainText(), QString("the last reading"));
        QVERIFY(!m.isVisible());
        QCOMPARE(gReplaySaved, kFalse);
        QVERIFY(front.isVisible());
    }

    // ---- set-up form -----------------------------------------------------------

    void loadResetsTheReadingState()
    {
        FakePlatform fake;
        // What an earlier reading left.
        gManualMode = gAutoRequested = gManualRequested = gMinorOnly = gMajorOnly = gAllowReversed = kTrue;
        gSpreadName = "Celtic Cross";
        gSpreadCardCount = 10;
        gDeckLetter = "m";
        gDealtCards = CardArray::of({1, 2, 3});
        gReversedCards = CardArray::of({2});
        gSavedSpreadName = "One Card";
        gReplaySaved = kTrue;
        frmVelquenTarot &setUp = reachSetUpForm();
        // After the load, the spread name is "-1", the count is -1, the deck letter is "r", and
        // all six flags are false.
        QCOMPARE(gSpreadName, QString("-1"));
        QCOMPARE(gSpreadCardCount, -1);
        QCOMPARE(gDeckLetter, QString("r"));
        for (Flag f : {gManualMode, gAutoRequested, gManualRequested, gMinorOnly, gMajorOnly, gAllowReversed})
            QCOMPARE(f, kFalse);
        // The dealt and reversed card arrays are left undimensioned.
        QVERIFY(!IsArrayDimensioned(gDealtCards));
        QVERIFY(!IsArrayDimensioned(gReversedCards));
        // The saved-reading group is kept.
        QCOMPARE(gSavedSpreadName, QString("One Card"));
        QCOMPARE(gReplaySaved, kTrue);
        // Design state of the choice.
        QCOMPARE(setUp.cboCards->currentText(), QString("Rider Waite Tarot Deck"));
        QCOMPARE(setUp.cboCards->count(), 2);
        QCOMPARE(setUp.lstOption->currentRow(), 0);
        QCOMPARE(setUp.no, 10);
        QCOMPARE(setUp.MaxCardInSet, qint16(0));
        QVERIFY(setUp.chkRev->isChecked());
        QVERIFY(!setUp.chkHA->isChecked() && !setUp.chkLA->isChecked());
        QVERIFY(setUp.picMessage->isHidden());
    }

    void questionBoxTakesTheEarlierQuestionOnLoad()
    {
        FakePlatform fake;
        frmVelquenTarotFront &front = form<frmVelquenTarotFront>();
        // strQ is set before the set-up form exists, so its load is the only step that writes the
        // question box here.
        front.strQ = "Old question";
        QCOMPARE(form<frmVelquenTarot>().txtQ->toPlainText(), QString("Question: Old question"));
    }

    void everySpreadShowsPictureAndDescription_data()
    {
        QTest::addColumn<int>("index");
        // One row per spread in the catalogue, each named by its list text.
        for (const SpreadEntry &s : SpreadCatalogue::entries())
            QTest::newRow(qPrintable(s.listName)) << s.index;
    }
    void everySpreadShowsPictureAndDescription()
    {
        QFETCH(int, index);
        FakePlatform fake;
        frmVelquenTarot &setUp = reachSetUpForm();
        // The list holds 13 spreads. Each row's text comes from the catalogue entry with the same
        // index.
        QCOMPARE(setUp.lstOption->count(), 13);
        const SpreadEntry &spread = *SpreadCatalogue::byIndex(index);
        QCOMPARE(setUp.lstOption->item(index)->text(), spread.listName);
        setUp.lstOption->setCurrentRow(index);
        QCOMPARE(setUp.txtDisp->toPlainText(), spread.description);
        QCOMPARE(setUp.no, spread.cardCount);
        // Selecting a row sets MaxCardInSet, i and gSpreadIndex all to the row index, and sets no
        // to that spread's card count.
        QCOMPARE(int(setUp.MaxCardInSet), index);
        QCOMPARE(int(setUp.i), index);
        QCOMPARE(gSpreadIndex, index);
        // Both images are converted to RGB32 before comparing, so a difference only in pixel
        // format does not fail the test.
        const QImage expected(SpreadCatalogue::pictureFile(fake.app->folder, index));
        QVERIFY(!expected.isNull());
        QCOMPARE(setUp.pctCard->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 expected.convertToFormat(QImage::Format_RGB32));
    }

    void worksWithoutSpreadPictures()
    {
        QTemporaryDir programFolder;
        // Both folders exist but pic is empty, so the program starts but has no spread pictures to
        // show.
        QDir(programFolder.path()).mkdir("cards");
        QDir(programFolder.path()).mkdir("pic");
        FakePlatform fake(programFolder.path());
        frmVelquenTarot &setUp = reachSetUpForm();
        // Row 9 still sets the count to 21 and shows the description. It leaves the picture empty
        // instead of failing.
        setUp.lstOption->setCurrentRow(9);
        QVERIFY(setUp.pctCard->pixmap().isNull());
        QCOMPARE(setUp.no, 21);
        QCOMPARE(setUp.txtDisp->toPlainText(), SpreadCatalogue::byIndex(9)->description);
    }

    void arcanaBoxesExcludeEachOther_data()
    {
        // Each letter is one click: H on chkHA, L on chkLA.
        QTest::addColumn<QString>("clicks");   // boxes clicked in order: H major, L minor
        QTest::addColumn<bool>("major");
        QTest::addColumn<bool>("minor");
        // Checking one box clears the other. For example, "LHH": L checks minor; the first H
        // checks major and clears minor; the second H clears major, leaving both off.
        QTest::newRow("major then minor") << "HL" << false << true;
        QTest::newRow("minor then major") << "LH" << true << false;
        QTest::newRow("major on and off") << "HH" << false << false;
        QTest::newRow("minor, major, major off") << "LHH" << false << false;
        QTest::newRow("major alone") << "H" << true << false;
    }
    void arcanaBoxesExcludeEachOther()
    {
        QFETCH(QString, clicks);
        QFETCH(bool, major);
        QFETCH(bool, minor);
        FakePlatform fake;
        frmVelquenTarot &setUp = reachSetUpForm();
        for (QChar c : clicks)
            (c == 'H' ? setUp.chkHA : setUp.chkLA)->click();
        QCOMPARE(setUp.chkHA->isChecked(), major);
        QCOMPARE(setUp.chkLA->isChecked(), minor);
    }

    void deckListSetsTheDeckLetterAtOnce()
    {
        FakePlatform fake;
        frmVelquenTarot &setUp = reachSetUpForm();
        // Changing the deck list sets the global deck letter right away, with no cast needed:
        // index 1 gives "m" and index 0 gives "r".
        setUp.cboCards->setCurrentIndex(1);
        QCOMPARE(gDeckLetter, QString("m"));
        setUp.cboCards->setCurrentIndex(0);
        QCOMPARE(gDeckLetter, QString("r"));
    }

    void autoCastPausesOnlyWithoutReversals_data()
    {
        QTest::addColumn<bool>("reversals");
        QTest::addColumn<QString>("options");   // H major, L minor
        QTest::addColumn<QList<int>>("pauses");
        // Only casts with reversals turned off ask the platform for one 3000 ms pause. The arcana
        // choice does not matter.
        QTest::newRow("reversals allowed") << true << "" << QList<int>{};
        QTest::newRow("upright") << false << "" << QList<int>{3000};
        QTest::newRow("major with reversals") << true << "H" << QList<int>{};
        QTest::newRow("minor upright") << false << "L" << QList<int>{3000};
    }
    void autoCastPausesOnlyWithoutReversals()
    {
        QFETCH(bool, reversals);
        QFETCH(QString, options);
        QFETCH(QList<int>, pauses);
        FakePlatform fake;
        frmVelquenTarotFront &front = reachQuerentForm();
        front.txtName->setText("Ann");
        front.txtCountry->setText("Wales");
        front.txtQuestion->setPlainText("Why?");
        front.cmdNext->click();
        frmVelquenTarot &setUp = form<frmVelquenTarot>();
        // Row 9 is the Romany/ Gypsy spread of 21 cards, as the checks below confirm.
        setUp.lstOption->setCurrentRow(9);
        setUp.chkRev->setChecked(reversals);
        if (options.contains('H'))
            setUp.chkHA->click();
        if (options.contains('L'))
            setUp.chkLA->click();
        setUp.cmdAuto->click();

        // The fake records the length of each pause requested.
        QCOMPARE(fake.pauses->paused, pauses);
        QCOMPARE(gAutoRequested, kTrue);
        QCOMPARE(gManualRequested, kFalse);
        QCOMPARE(gManualMode, kFalse);
        // AutoCast copies the spread name, its count and the three option boxes into the globals,
        // with auto requested and manual mode off.
        QCOMPARE(gSpreadName, QString("The Romany/ Gypsy Spread"));
        QCOMPARE(gSpreadCardCount, 21);
        QCOMPARE(gAllowReversed, toFlag(reversals));
        QCOMPARE(gMajorOnly, toFlag(options.contains('H')));
        QCOMPARE(gMinorOnly, toFlag(options.contains('L')));
        MDIIstrelle &m = form<MDIIstrelle>();
        QCOMPARE(m.reading->txtName->text(), QString("Ann"));
        // The date of birth was never changed, so the board shows the starting choice, day first.
        QCOMPARE(m.reading->txtDOB->text(), QString("1 January 1980"));
        QCOMPARE(m.reading->txtCountry->text(), QString("Wales"));
        QCOMPARE(m.reading->txtQ->toPlainText(), QString("Why?"));
        QVERIFY(!m.reading->picRight1->isHidden());
        // The auto board is loaded and shown.
        QVERIFY(isLoaded<frmVelquenAuto>());
        QVERIFY(form<frmVelquenAuto>().isVisible());
        QCOMPARE(gDealtCards.count(), 22);   // 21 cards and the spare entry
        // The start button unloads the form without bringing the launcher back.
        QVERIFY(!isLoaded<frmVelquenTarot>());
        QVERIFY(!form<frmMain>().isVisible());
    }

    // A second reading while the board from the first is still loaded is dealt too.
    void autoCastDealsOnABoardAlreadyLoaded()
    {
        FakePlatform fake;
        frmVelquenTarot &first = reachSetUpForm();
        // The first cast, on spread row 3, loads the board and leaves a current reading.
        first.lstOption->setCurrentRow(3);
        first.cmdAuto->click();
        QVERIFY(isLoaded<frmVelquenAuto>());
        QVERIFY(readingfile::currentReading());

        // The querent form is reached again while the board is still loaded. Its Next loads the
        // set-up form afresh for the second cast.
        reachQuerentForm().cmdNext->click();
        frmVelquenTarot &second = form<frmVelquenTarot>();
        second.lstOption->setCurrentRow(1);
        second.cmdAuto->click();
        const std::optional<SavedReading> reading = readingfile::currentReading();
        QVERIFY(reading);
        // The current reading is the second, One Card reading with a single card, and the panel
        // names that card.
        QCOMPARE(reading->spreadName, QString("One Card"));
        QCOMPARE(reading->cards.size(), 1);
        QVERIFY(form<MDIIstrelle>().reading->rtbDisp1->toPlainText().contains(CardCatalogue::name(reading->cards[0])));
    }

    // Open Previous Record replays the file on the board, whatever the last
    // reading's options were, and the replayed reading saves back the same.
    void openPreviousRecordReplaysTheFile()
    {
        FakePlatform fake;
        const QString path = fake.temp.filePath("saved.orv");
        // Three cards in deck "m", with card 40 marked reversed.
        const SavedReading saved{"Three Cards", "m", {12, 40, 5}, {40}};
        QVERIFY(readingfile::write(path, saved));

        frmVelquenTarot &setUp = reachSetUpForm();
        // A Major Arcana cast, so that the replay below is seen clearing an earlier reading's
        // options.
        setUp.chkHA->click();
        setUp.cmdAuto->click();   // a Major Arcana reading with reversals
        QCOMPARE(gMajorOnly, kTrue);

        frmVelquenTarotFront &front = form<frmVelquenTarotFront>();
        // The querent form is shown again with Show, since the cast left it hidden.
        front.Show();
        fake.fileDialogs->openAnswers << path;
        front.cmdOpen->click();
        QVERIFY(fake.messages->shown.isEmpty());
        // After the replay, every option flag is false and gReplaySaved is back to false. The
        // spread and deck come from the file.
        for (Flag f : {gMinorOnly, gMajorOnly, gAllowReversed, gAutoRequested, gManualRequested, gManualMode})
            QCOMPARE(f, kFalse);
        QCOMPARE(gReplaySaved, kFalse);   // the replay ran
        QCOMPARE(gSpreadName, QString("Three Cards"));
        QCOMPARE(gDeckLetter, QString("m"));
        MDIIstrelle &m = form<MDIIstrelle>();
        QVERIFY(m.isVisible());
        QVERIFY(form<frmVelquenAuto>().isVisible());
        const QString text = m.reading->rtbDisp1->toPlainText();
        QVERIFY(text.contains(CardCatalogue::name(12)));
        // Only card 40 carries the " - Reversed" label. Card 12 appears upright.
        QVERIFY(text.contains(CardCatalogue::name(40) + " - Reversed"));
        QVERIFY(!text.contains(CardCatalogue::name(12) + " - Reversed"));

        const QString again = fake.temp.filePath("again.orv");
        fake.fileDialogs->saveAnswers << again;
        m.reading->cmdSave->click();
        // Saving the replayed reading to a new file reads back equal to what was written at the
        // start.
        QCOMPARE(readingfile::read(again), std::optional<SavedReading>(saved));
    }

    // After a replay the reading panel shows the end of the text with the
    // caret there; after a deal, the start.  A replay on a fresh board and
    // one on the board a deal left both show the end.
    void readingPanelShowsEndAfterReplayStartAfterDeal()
    {
        FakePlatform fake;
        const QString path = fake.temp.filePath("saved.orv");
        // Ten cards, so that the reading text is taller than the panel and the scroll bar has a
        // range to test.
        QVERIFY(readingfile::write(path, {"Celtic Cross", "r", {12, 40, 5, 77, 0, 21, 22, 60, 3, 9}, {40}}));
        frmVelquenTarotFront &front = reachQuerentForm();
        MDIIstrelle &m = form<MDIIstrelle>();
        const QTextEdit *panel = m.reading->rtbDisp1;
        const QScrollBar *scroll = panel->verticalScrollBar();
        // The window shown, the text laid out.
        auto settle = [&] {
            QVERIFY(QTest::qWaitForWindowExposed(&m));
            QTRY_VERIFY(laidOutWhole(*panel));
        };

        // Opens the file through the querent form. The panel must be scrolled to the bottom, with
        // the caret at the end of the text.
        auto open = [&] {
            front.Show();
            fake.fileDialogs->openAnswers << path;
            front.cmdOpen->click();
            settle();
            QVERIFY(panel->toPlainText().contains(CardCatalogue::name(40) + " - Reversed"));
            QVERIFY(scroll->maximum() > 0);   // the reading is taller than the panel
            QCOMPARE(scroll->value(), scroll->maximum());
            QVERIFY(panel->textCursor().atEnd());
        };
        open();
        // A QVERIFY that fails inside the lambda returns only from the lambda, so the test checks
        // for failure here and stops.
        if (QTest::currentTestFailed())
            return;

        // A cast on the default spread must leave the panel at the top, with the caret at position
        // 0.
        front.cmdNext->click();
        form<frmVelquenTarot>().cmdAuto->click();
        settle();
        QVERIFY(scroll->maximum() > 0);
        QCOMPARE(scroll->value(), 0);
        QCOMPARE(panel->textCursor().position(), 0);

        // A second replay, now onto the board the cast left, must again scroll to the end.
        open();
    }

    // A reading on screen is the one Save writes and Print prints, also
    // after Next on the querent form has loaded the set-up form afresh
    // (which resets the reading state and the deck): byte for byte the file
    // of before the visit.  The next reading then takes its place.
    void shownReadingOutlivesAVisitToTheSetUpForm_data()
    {
        // true opens the reading from a file; false casts it on the Romany/ Gypsy spread with the
        // Marseilles deck.
        QTest::addColumn<bool>("opened");   // opened from a file, or cast
        QTest::newRow("opened from a file") << true;
        QTest::newRow("cast") << false;
    }
    void shownReadingOutlivesAVisitToTheSetUpForm()
    {
        QFETCH(bool, opened);
        FakePlatform fake;
        frmVelquenTarotFront &front = reachQuerentForm();
        const QString file = fake.temp.filePath("file.orv");
        if (opened) {
            // The file's deck letter is "m", so the reset to "r" below is visible in the
            // comparison.
            QVERIFY(readingfile::write(file, {"Celtic Cross", "m", {12, 40, 5, 77, 0, 21, 22, 60, 3, 9}, {40, 0}}));
            fake.fileDialogs->openAnswers << file;
            front.cmdOpen->click();
        } else {
            front.cmdNext->click();
            frmVelquenTarot &setUp = form<frmVelquenTarot>();
            setUp.lstOption->setCurrentRow(9);   // The Romany/ Gypsy Spread
            setUp.cboCards->setCurrentIndex(1);  // Marseilles
            setUp.cmdAuto->click();
            // The cast hides the querent form; Show brings it back for the Next below.
            front.Show();
        }
        MDIIstrelle &m = form<MDIIstrelle>();
        // Queues the path for the save dialog, clicks Save and returns the file's bytes. A missing
        // file returns a marker, so a failed save compares as unequal.
        auto save = [&](const QString &name) {
            const QString path = fake.temp.filePath(name);
            fake.fileDialogs->saveAnswers << path;
            m.reading->cmdSave->click();
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
        };
        const QByteArray before = save("before.orv");
        if (opened) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // A freshly opened reading saves back byte for byte equal to the file it came from.
            QCOMPARE(before, f.readAll());
        }
        const std::optional<SavedReading> shown = readingfile::read(fake.temp.filePath("before.orv"));
        QVERIFY(shown);
        QCOMPARE(shown->deckLetter, QString("m"));
        m.reading->cmdPrint->click();

        // AutoCast or the earlier load left the set-up form to be loaded by this Next. That load
        // clears the dealt cards and sets the deck back to "r".
        front.cmdNext->click();
        QVERIFY(!IsArrayDimensioned(gDealtCards));   // the set-up form's load reset the reading state
        QCOMPARE(gDeckLetter, QString("r"));
        m.Show();
        // Even so, the reading on screen saves to the same bytes as before, and prints the same
        // text twice without any message.
        QCOMPARE(save("after.orv"), before);
        m.reading->cmdPrint->click();
        QVERIFY(fake.messages->shown.isEmpty());
        QCOMPARE(fake.printer->printedTexts.size(), 2);
        QCOMPARE(fake.printer->printedTexts[1], fake.printer->printedTexts[0]);
        QVERIFY(fake.printer->printedTexts[1].contains(CardCatalogue::name(shown->cards.last())));

        // Another reading replaces it.
        frmVelquenTarot &setUp = form<frmVelquenTarot>();
        setUp.lstOption->setCurrentRow(1);   // One Card
        setUp.cmdAuto->click();
        save("next.orv");
        const std::optional<SavedReading> next = readingfile::read(fake.temp.filePath("next.orv"));
        QVERIFY(next);
        QCOMPARE(next->spreadName, QString("One Card"));
        QCOMPARE(next->deckLetter, QString("r"));
        // The new One Card reading replaces the shown one. It saves with deck "r" and with the
        // single card now in gDealtCards.
        QCOMPARE(next->cards, QList<qint32>{gDealtCards.at(0)});
    }

    void manualHandsTheChoiceOn()
    {
        FakePlatform fake;
        frmVelquenTarot &setUp = reachSetUpForm();
        // Row 3 is Three Cards, on deck index 1, Minor Arcana only, with reversals off.
        setUp.lstOption->setCurrentRow(3);
        setUp.cboCards->setCurrentIndex(1);
        setUp.chkLA->click();
        setUp.chkRev->setChecked(false);
        setUp.cmdManual->click();
        // Manual asks for no pause, even with reversals off, unlike AutoCast.
        QVERIFY(fake.pauses->paused.isEmpty());
        QCOMPARE(gManualMode, kTrue);
        QCOMPARE(gManualRequested, kTrue);
        QCOMPARE(gAutoRequested, kFalse);
        QCOMPARE(gSpreadName, QString("Three Cards"));
        QCOMPARE(gSpreadCardCount, 3);
        QCOMPARE(gMinorOnly, kTrue);
        QCOMPARE(gMajorOnly, kFalse);
        QCOMPARE(gAllowReversed, kFalse);
        QCOMPARE(gDeckLetter, QString("m"));
        // The form's own fields copy the choice: card holds the spread name, MaxCardInSet holds
        // the row, and no holds the count.
        QCOMPARE(setUp.card, QString("Three Cards"));
        QCOMPARE(int(setUp.MaxCardInSet), 3);
        QCOMPARE(setUp.no, 3);
        // The querent strip waits for the deal; the launcher stays away.
        QCOMPARE(form<MDIIstrelle>().reading->txtName->text(), QString());
        QVERIFY(!form<frmMain>().isVisible());
    }

    void setUpFormShowsTheLauncherOnlyWhenLeft_data()
    {
        // 0 is Exit, 1 the close box, 2 Back and 3 AutoCast. Only Exit and the close box bring the
        // launcher back.
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("launcher");
        QTest::newRow("Exit") << 0 << true;
        QTest::newRow("close box") << 1 << true;
        QTest::newRow("Back") << 2 << false;
        QTest::newRow("AutoCast") << 3 << false;
    }
    void setUpFormShowsTheLauncherOnlyWhenLeft()
    {
        QFETCH(int, how);
        QFETCH(bool, launcher);
        FakePlatform fake;
        frmVelquenTarot &setUp = reachSetUpForm();
        // The close box has no button, so its slot holds nullptr and that row calls close()
        // instead.
        QPushButton *buttons[] = {setUp.cmdCancel, nullptr, setUp.cmdBack, setUp.cmdAuto};
        if (how == 1)
            setUp.close();
        else
            buttons[how]->click();
        QCOMPARE(form<frmMain>().isVisible(), launcher);
        // Only Back keeps the set-up form loaded.
        QCOMPARE(isLoaded<frmVelquenTarot>(), how == 2);
    }

    // Exit, Back or a close from the window manager sent while "Please Wait"
    // shows is held off: the reading comes, and the set-up form lives until
    // the click that started it is done.  The pause keeps the user's input
    // back, as the window system does through it: a click or a close sent
    // in the pause arrives in the deal.  What the pause does run is a timer,
    // as the animated click of Exit's access key pressed in one burst with
    // AutoCast's: that click waits while the deal holds input off, and is
    // dropped once the form has gone.
    void leavingDuringTheWaitingNoticeIsHeldOff_data()
    {
        // leave names what the user does. sentIn is the phase in which it is sent. arrivesIn is
        // the phase in which it first reaches the program; empty means it never does.
        QTest::addColumn<QString>("leave");
        QTest::addColumn<QString>("sentIn");
        QTest::addColumn<QString>("arrivesIn");
        for (const char *leave : {"Exit clicked", "Back clicked", "close sent"}) {
            QTest::newRow(qPrintable(QString("%1 in the pause").arg(leave))) << QString(leave) << "pause" << "deal";
            QTest::newRow(qPrintable(QString("%1 in the deal").arg(leave))) << QString(leave) << "deal" << "deal";
        }
        // The access-key rows send in the pause and expect the delayed click never to arrive.
        for (const char *key : {"Exit's access key", "Back's access key"})
            QTest::newRow(qPrintable(QString("%1, its timer coming in the pause").arg(key))) << QString(key) << "pause" << "";
        // The main window is on screen once the board deals.
        QTest::newRow("main window's close sent in the deal") << "main window's close sent" << "deal" << "deal";
    }
    void leavingDuringTheWaitingNoticeIsHeldOff()
    {
        QFETCH(QString, leave);
        QFETCH(QString, sentIn);
        QFETCH(QString, arrivesIn);
        FakePlatform fake;
        frmVelquenTarot &setUp = reachSetUpForm();
        QVERIFY(setUp.isVisible());
        setUp.chkRev->setChecked(false);
        QPointer<frmVelquenTarot> alive(&setUp);
        // Any leave not in the table, here the main window's close, falls back to the reading
        // window through value()'s default.
        const QHash<QString, QWidget *> targets{{"Exit clicked", setUp.cmdCancel}, {"Back clicked", setUp.cmdBack},
                                                 {"close sent", &setUp}, {"Exit's access key", setUp.cmdCancel},
                                                 {"Back's access key", setUp.cmdBack}};
        QWidget *target = targets.value(leave, &form<MDIIstrelle>());

        // Where the leave first reaches the program, once AutoCast's click
        // is in: its click or close at the window, or the button's click
        // from its timer.
        QString phase = "set-up";
        // phase moves from set-up to pause to deal as the fake platform's callbacks run. arrived
        // keeps the first phase, after set-up, in which the leave reached the program.
        QString arrived;
        auto arrives = [&] {
            if (arrived.isEmpty() && phase != "set-up")
                arrived = phase;
        };
        // Counts a mouse press or a close delivered to the QWindow of the target's top-level
        // window as the leave arriving.
        EventWatch watch([&](QObject *receiver, QEvent *event) {
            const bool input = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Close;
            if (input && receiver == target->window()->windowHandle())
                arrives();
        });
        // For a button, its clicked signal also counts as arriving. This is how the access key's
        // delayed click is seen.
        if (auto *button = qobject_cast<QAbstractButton *>(target))
            connect(button, &QAbstractButton::clicked, &watch, arrives);

        // If the target is not yet on screen, queued stays false and the leave is sent again on
        // the next step. For example, the main window's close is repeated at each deal step until
        // the board shows that window.
        bool queued = false;
        auto queueLeave = [&] {
            if (queued)
                return;
            queued = target->isVisible();   // what the user reaches is on screen
            // animateClick shows the button pressed and delivers the click later from a timer, so
            // only the timer event reaches the program during the pause.
            if (leave.endsWith("access key"))   // its animated click comes from a timer
                static_cast<QAbstractButton *>(target)->animateClick();
            else if (leave.endsWith("close sent"))
                queueClose(target);
            else
                queueClick(target);
        };
        bool aliveThroughout = true;
        // The program's pause lasts long enough for the access key's timer.
        bool timerCame = false;
        // Records a timer event delivered to the target, that is, the access key's delayed click
        // coming due.
        EventWatch timers([&](QObject *receiver, QEvent *event) {
            timerCame = timerCame || (receiver == target && event->type() == QEvent::Timer);
        });
        // The pause's length argument is ignored. When the leave belongs to the pause, it is sent
        // here.
        fake.pauses->onPause = [&](int) {
            phase = "pause";
            if (sentIn != "pause")
                return;
            queueLeave();
            QElapsedTimer waited;
            waited.start();
            // For access keys, pause events keep running until the target's timer has come, or
            // until 5000 ms have passed, so the delayed click falls inside the pause.
            while (leave.endsWith("access key") && !timerCame && waited.elapsed() < 5000)
                platform::runPauseEvents();
        };
        // Each step of the deal lets pending window events run.
        fake.pauses->onDoEvents = [&] {
            // Each deal step sends the leave if it belongs to the deal. It then lets pending
            // events run and records whether the set-up form has lived through every step.
            phase = "deal";
            if (sentIn == "deal")
                queueLeave();
            QCoreApplication::processEvents();
            aliveThroughout = aliveThroughout && alive;
        };

        // AutoCast's click is queued like a user's click. The single processEvents below delivers
        // it, and the whole pause and deal run inside that call.
        queueClick(setUp.cmdAuto);
        QCoreApplication::processEvents();
        QVERIFY(queued);
        // The leave reached the program in the expected phase, or never for the access keys. The
        // set-up form stayed alive throughout.
        QCOMPARE(arrived, arrivesIn);
        QVERIFY(timerCame || !leave.endsWith("access key"));
        QVERIFY(aliveThroughout);
        // Runs what the click left pending and then flushes deferred deletes, so the set-up form's
        // deletion finishes and the QPointer reads null.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QVERIFY(!alive);
        // Whatever the leave, the reading arrived: the board is shown with a dealt card named in
        // the panel. The launcher, querent form and reminder stay hidden.
        MDIIstrelle &m = form<MDIIstrelle>();
        QVERIFY(m.isVisible());
        QVERIFY(form<frmVelquenAuto>().isVisible());
        const std::optional<SavedReading> reading = readingfile::currentReading();
        QVERIFY(reading);
        QVERIFY(m.reading->rtbDisp1->toPlainText().contains(CardCatalogue::name(reading->cards.at(0))));
        QVERIFY(!form<frmMain>().isVisible());
        QVERIFY(!form<frmVelquenTarotFront>().isVisible());
        QVERIFY(!form<frmNagScreen2>().isVisible());
        // Polls until the reading window becomes the active window, since activation arrives
        // asynchronously.
        QTRY_COMPARE(QApplication::activeWindow(), &m);
    }
};

// QTEST_MAIN builds the QApplication and runs every test slot. The moc include supplies the
// Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(TestTarotForms)
#include "tst_tarotforms.moc"
