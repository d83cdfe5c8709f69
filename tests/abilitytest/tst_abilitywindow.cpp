// The ability test window as the user meets it: opening from the launcher,
// scenarios and skill levels, checks with their verdicts and score, the hint
// dialog, the links and menus, and the road back to the launcher.
#include "FakePlatform.h"
#include "abilitytest/AbilityPictures.h"
#include "abilitytest/AbilityTest.h"
#include "abilitytest/frmDravimorSoftwareMain.h"
#include "abilitytest/frmDravimorSoftwareMsg.h"
#include "abilitytest/modDravimorSoftware.h"
#include "shell/Scramble.h"
#include "shell/WebPages.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"
#include "shell/frmNagScreen.h"

#include <QTest>

using Window = frmDravimorSoftwareMain;

namespace {

const float kTop = 0.99999994f;   // the largest draw below 1

// QPixmap has no equality, so both sides become QImage and are compared pixel by pixel against the
// stored picture of that list (the scenario index) and number.
bool samePicture(const QLabel *box, int list, int number)
{
    return box->pixmap().toImage() == abilitypictures::picture(list, number).toImage();
}

QStringList captions(const Window &w)
{
    QStringList out;
    // The radio buttons are read in their list order, so the result lines up index for index with
    // abilitytest::itemCaptions(scenario).
    for (QRadioButton *b : w.optName)
        out << b->text();
    return out;
}

int enabledItems(const Window &w)
{
    int n = 0;
    // The count alone is not enough: a second pass returns -1 unless the enabled buttons form one
    // leading block. For example, enabled, disabled, enabled gives n = 2, but button 2 is enabled
    // while 2 < 2 is false, so the result is -1 and any count comparison fails.
    for (QRadioButton *b : w.optName)
        n += b->isEnabled() ? 1 : 0;
    // The enabled ones are always the first ones.
    for (int i = 0; i < w.optName.size(); ++i)
        if (w.optName[i]->isEnabled() != (i < n))
            return -1;
    return n;
}

int selectedItem(const Window &w)
{
    // The first checked button wins; -1 means no item is chosen.
    for (int i = 0; i < w.optName.size(); ++i)
        if (w.optName[i]->isChecked())
            return i;
    return -1;
}

QList<bool> marks(const QList<QAction *> &items)
{
    // Checked states are returned in the order the actions are passed, so a comparison pins both
    // which menu item carries the mark and that only one does.
    QList<bool> out;
    for (QAction *a : items)
        out << a->isChecked();
    return out;
}

int hintsShown(const FakePlatform &fake)
{
    int n = 0;
    // Only hint dialogs are counted, so other modals the fake records, such as the about box,
    // leave this count alone.
    for (QWidget *w : fake.app->modals)
        n += qobject_cast<frmDravimorSoftwareMsg *>(w) ? 1 : 0;
    return n;
}

// The hint's box off again for the next test.
void forgetHint() { gHideTestHint.reset(); }

} // namespace

class TestAbilityWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt runs this after every test function and data row. Without it, form<Window>() could return
    // the window left by the previous row, and a ticked hint box would silence hints in later
    // tests.
    void cleanup()
    {
        unloadAllFormsForTest();
        forgetHint();
    }

    // The second launcher button opens the test as a visible top-level window, not an MDI child,
    // and hides the launcher.
    void launcherOpensTheTest()
    {
        FakePlatform fake;
        form<frmNagScreen>();
        frmMain &launcher = form<frmMain>();
        launcher.cmdSelectOption[1]->click();
        QVERIFY(isLoaded<Window>());
        Window &w = form<Window>();
        QVERIFY(w.isVisible());
        QCOMPARE(w.windowTitle(), QString("Zeph Dravimor Software"));
        QVERIFY(!w.isMdiChild());
        QVERIFY(!launcher.isVisible());
    }

    // Only opening is exercised here, so every value checked is one of the defaults: Advanced,
    // Tarot, the first item selected and all twelve items enabled.
    void openingState()
    {
        FakePlatform fake;
        // Skill change: a picture number and, with no scenario chosen yet, a
        // number; then the scenario change's picture.
        fake.random->script({0.5f, 0.25f, kTop});
        Window &w = form<Window>();
        // Loading makes exactly three draws and seeds once. The kTop scenario draw is why picture
        // 12 of list 0 is expected below.
        QCOMPARE(fake.random->draws, 3);
        QCOMPARE(fake.random->randomizeCalls, 1);

        QVERIFY(w.optSkill[2]->isChecked());
        QVERIFY(w.optScenario[0]->isChecked());
        QCOMPARE(selectedItem(w), 0);
        QCOMPARE(w.optName[0]->text(), QString("Chariot"));
        QCOMPARE(marks({w.mnuTarot, w.mnuSunsigns, w.mnuNumbers}), (QList<bool>{true, false, false}));
        QCOMPARE(marks({w.mnuSkill0, w.mnuSkill1, w.mnuSkill2}), (QList<bool>{false, false, true}));
        QCOMPARE(enabledItems(w), 12);
        QVERIFY(samePicture(w.Picture1, 0, 12));
        QVERIFY(w.Label1->isHidden());
        QCOMPARE(w.lblScore->text(), QString());
        // With no check made yet, the score is empty and the info line holds the prompt.
        QCOMPARE(w.lblInfo->text(), QString("Guess the correct item !"));
        QCOMPARE(hintsShown(fake), 0);
        QVERIFY(fake.messages->shown.isEmpty());
        QVERIFY(!w.mnuMakeMoney->isVisible());
    }

    void loadRunsTheUpdateReminderFirst()
    {
        FakePlatform fake;
        // Stored three weeks ago: the reminder asks.
        const QString key = fake::SettingsStore::keyOf("ZephFreeOrvelle", "Settings", ScrambleText("Duration"));
        fake.settings->values.insert(key, ScrambleText(fake.clock->date.addDays(-21).toString(Qt::ISODate)));
        fake.messages->answers << platform::Answer::No;
        int seededBefore = -1, drawsBefore = -1;
        // The counters are captured while the reminder is on screen. Both being 0 shows that the
        // reminder comes before seeding and before any draw.
        fake.messages->onShow = [&](const fake::Message &) {
            seededBefore = fake.random->randomizeCalls;
            drawsBefore = fake.random->draws;
        };
        form<Window>();
        QCOMPARE(fake.messages->texts(),
                 QStringList{"There maybe an update to this software available\rDo you want to check for an update?"});
        QCOMPARE(seededBefore, 0);
        QCOMPARE(drawsBefore, 0);
        QCOMPARE(fake.random->randomizeCalls, 1);
        // The stored date is rewritten to today even though the user answered No.
        QCOMPARE(UnscrambleText(fake.settings->values.value(key)), fake.clock->date.toString(Qt::ISODate));
    }

    void scenariosAtEachSkillLevel_data()
    {
        QTest::addColumn<int>("scenario");
        QTest::addColumn<int>("skill");
        QTest::addColumn<bool>("byMenu");
        QTest::addColumn<int>("items");
        const char *scenarios[] = {"Tarot", "Sun Signs", "Numbers"};
        const char *skills[] = {"Beginner", "Intermediate", "Advanced"};
        for (int s = 0; s < 3; ++s)
            for (int k = 0; k < 3; ++k)
                QTest::addRow("%s, %s", scenarios[s], skills[k]) << s << k << false << abilitytest::itemsInPlay(k);
        QTest::newRow("Sun Signs, Beginner, by menu") << 1 << 0 << true << 4;
        QTest::newRow("Numbers, Intermediate, by menu") << 2 << 1 << true << 8;
        QTest::newRow("Tarot, Advanced, by menu") << 0 << 2 << true << 12;
    }
    void scenariosAtEachSkillLevel()
    {
        QFETCH(int, scenario);
        QFETCH(int, skill);
        QFETCH(bool, byMenu);
        QFETCH(int, items);
        FakePlatform fake;
        // A nonzero value suppresses the hint dialog, so clicking an item opens no modal in the
        // middle of the scenario.
        gHideTestHint = 1;
        Window &w = form<Window>();
        // Move off the opening choices first, so both changes run.
        w.optSkill[(skill + 1) % 3]->click();
        w.optScenario[(scenario + 1) % 3]->click();
        const QList<QAction *> scenarioItems{w.mnuTarot, w.mnuSunsigns, w.mnuNumbers};
        const QList<QAction *> skillItems{w.mnuSkill0, w.mnuSkill1, w.mnuSkill2};
        if (byMenu) {
            skillItems[skill]->trigger();
            scenarioItems[scenario]->trigger();
        } else {
            w.optSkill[skill]->click();
            w.optScenario[scenario]->click();
        }

        QVERIFY(w.optScenario[scenario]->isChecked());
        QVERIFY(w.optSkill[skill]->isChecked());
        QCOMPARE(captions(w), abilitytest::itemCaptions(scenario));
        QCOMPARE(enabledItems(w), items);
        // Changing scenario or skill leaves no item chosen.
        QCOMPARE(selectedItem(w), -1);
        QList<bool> wanted{false, false, false};
        wanted[scenario] = true;
        QCOMPARE(marks(scenarioItems), wanted);
        wanted = {false, false, false};
        wanted[skill] = true;
        QCOMPARE(marks(skillItems), wanted);
        // Label1 is visible only under Numbers (scenario 2). The other scenarios show a picture
        // instead.
        QCOMPARE(!w.Label1->isHidden(), scenario == 2);

        // The last item in play, then the highest draw: it is the one drawn.
        w.optName[items - 1]->click();
        // kTop draws the last item in play. The result is shown 1-based: under Numbers with 4
        // items, Label1 reads "04", while the pictured scenarios show picture 4.
        fake.random->script({kTop});
        w.cmdAns->click();
        const QString last = abilitytest::itemCaptions(scenario)[items - 1];
        if (scenario == 2) {
            QVERIFY(!w.Label1->isHidden());
            QCOMPARE(w.Label1->text(), QString("%1").arg(items, 2, 10, QChar('0')));
        } else {
            QVERIFY(w.Label1->isHidden());
            QVERIFY(samePicture(w.Picture1, scenario, items));
        }
        QCOMPARE(fake.messages->texts(), QStringList{"Correct !"});

        // The lowest draw: the first item, not the user's.
        fake.random->script({0.0f});
        w.cmdAns->click();
        if (scenario == 2)
            QCOMPARE(w.Label1->text(), QString("01"));
        else
            QVERIFY(samePicture(w.Picture1, scenario, 1));
        QCOMPARE(fake.messages->shown.size(), 2);
        QCOMPARE(fake.messages->shown[1].text,
                 "Wrong !\r\nZeph Dravimor Software's choice is " + abilitytest::itemCaptions(scenario)[0]
                     + "\r\nYour Choice was " + last);
        // One right out of two checks gives 1/2, shown as "50 %".
        QCOMPARE(w.lblScore->text(), QString("50 %"));
        QCOMPARE(w.lblInfo->text(), QString("1 correct out of 2 tries"));
        QCOMPARE(selectedItem(w), items - 1);   // the choice stays
    }

    void scenarioAndSkillLeaveEachOtherAlone()
    {
        // Skill changes keep the scenario and scenario changes keep the skill. Sun Signs at
        // Beginner gives 4 enabled items, and switching to Intermediate keeps the Sun Signs
        // captions while enabling 8.
        FakePlatform fake;
        Window &w = form<Window>();
        w.optSkill[0]->click();
        w.optScenario[1]->click();
        QCOMPARE(enabledItems(w), 4);
        QVERIFY(w.optSkill[0]->isChecked());
        w.optSkill[1]->click();
        QCOMPARE(captions(w), abilitytest::itemCaptions(1));
        QCOMPARE(enabledItems(w), 8);
    }

    void numbersDecoration_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<QString>("shown");
        // The decoration number is 0-based, padded to two digits: 0.0 gives "00", 0.5 gives 12 ×
        // 0.5 = 6, shown as "06", and kTop gives "11".
        QTest::newRow("lowest") << 0.0f << "00";
        QTest::newRow("middle") << 0.5f << "06";
        QTest::newRow("highest") << kTop << "11";
    }
    void numbersDecoration()
    {
        QFETCH(float, r);
        QFETCH(QString, shown);
        FakePlatform fake;
        Window &w = form<Window>();
        fake.random->script({r});
        w.optScenario[2]->click();
        QVERIFY(!w.Label1->isHidden());
        QCOMPARE(w.Label1->text(), shown);
        // Switching to Numbers clears the picture.
        QVERIFY(w.Picture1->pixmap().isNull());

        // A skill change under Numbers draws a picture number, then the number shown.
        fake.random->script({0.0f, r});
        w.optSkill[1]->click();
        QVERIFY(!w.Label1->isHidden());
        QCOMPARE(w.Label1->text(), shown);
    }

    void pictureDecorationOfScenarioAndSkill_data()
    {
        QTest::addColumn<int>("scenario");
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("number");
        // The picture numbers are 1-based: 0.0 gives picture 1 and kTop gives picture 12.
        QTest::newRow("Sun Signs, lowest") << 1 << 0.0f << 1;
        QTest::newRow("Sun Signs, highest") << 1 << kTop << 12;
        QTest::newRow("Tarot, highest") << 0 << kTop << 12;
    }
    void pictureDecorationOfScenarioAndSkill()
    {
        QFETCH(int, scenario);
        QFETCH(float, r);
        QFETCH(int, number);
        FakePlatform fake;
        Window &w = form<Window>();
        // Starting from Numbers makes the click on Tarot a real change. Clicking Tarot from the
        // opening state would change nothing and draw nothing.
        w.optScenario[2]->click();
        fake.random->script({r});
        w.optScenario[scenario]->click();
        QVERIFY(w.Label1->isHidden());
        QVERIFY(samePicture(w.Picture1, scenario, number));
        // A skill change at Beginner still decorates with any of the twelve.
        fake.random->script({r});
        w.optSkill[0]->click();
        QVERIFY(samePicture(w.Picture1, scenario, number));
    }

    void checkWithoutAChoice_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("button") << false;
        QTest::newRow("File > Check My Ability") << true;
    }
    void checkWithoutAChoice()
    {
        QFETCH(bool, byMenu);
        FakePlatform fake;
        Window &w = form<Window>();
        // A 0.0 draw matches item 0, so this first check is right and puts a "Correct !" message
        // and a score on screen before the skill change clears them.
        w.optName[0]->click();
        fake.random->script({0.0f});
        w.cmdAns->click();   // one right check first
        w.optSkill[0]->click();
        QCOMPARE(enabledItems(w), 4);
        QCOMPARE(selectedItem(w), -1);
        const int draws = fake.random->draws;
        const QPixmap before = w.Picture1->pixmap();
        if (byMenu)
            w.mnuG->trigger();
        else
            w.cmdAns->click();
        // The second message is the refusal. The check makes no draw, the score stays blank after
        // the skill change's reset, and the picture stays as it was.
        QCOMPARE(fake.messages->shown.size(), 2);
        const fake::Message &m = fake.messages->shown.last();
        QCOMPARE(m.text, QString("Please select an option"));
        QCOMPARE(m.icon, platform::Icon::Critical);
        QCOMPARE(m.buttons, platform::Buttons::OK);
        QCOMPARE(m.title, QString("Zeph Orvelle"));
        QCOMPARE(fake.random->draws, draws);
        QCOMPARE(w.lblScore->text(), QString());
        QCOMPARE(w.lblInfo->text(), QString("Guess the correct item !"));
        QVERIFY(w.Picture1->pixmap().toImage() == before.toImage());
    }

    void runningScoreAndItsReset()
    {
        FakePlatform fake;
        gHideTestHint = 1;
        Window &w = form<Window>();
        QStringList scoresAtMessage;
        // Capturing the labels when each verdict appears shows that the score is updated before
        // the message, not after it.
        fake.messages->onShow = [&](const fake::Message &) {
            scoresAtMessage << w.lblScore->text() + " / " + w.lblInfo->text();
        };
        w.optName[6]->click();   // Hanged Man
        // With 12 items, a draw maps to index int(12 × r): 0.5 gives 6 (Hanged Man), 0.0 gives 0
        // (Chariot) and 0.1 gives int(1.2) = 1 (Death).
        fake.random->script({0.5f, 0.0f, 0.5f, 0.1f});   // Hanged Man, Chariot, Hanged Man, Death
        for (int i = 0; i < 4; ++i)
            w.mnuG->trigger();
        // 2 of 3 prints with fifteen significant digits, "66.6666666666667". The Wrong verdict
        // uses a warning icon, and the Correct one uses an information icon.
        QCOMPARE(scoresAtMessage,
                 (QStringList{"100 % / 1 correct out of 1 tries", "50 % / 1 correct out of 2 tries",
                              "66.6666666666667 % / 2 correct out of 3 tries",
                              "50 % / 2 correct out of 4 tries"}));
        QCOMPARE(fake.messages->shown[1].text,
                 QString("Wrong !\r\nZeph Dravimor Software's choice is Chariot\r\nYour Choice was Hanged Man"));
        QCOMPARE(fake.messages->shown[1].icon, platform::Icon::Warning);
        QCOMPARE(fake.messages->shown[0].icon, platform::Icon::Information);
        QCOMPARE(fake.messages->shown[0].title, QString("Zeph Dravimor Software"));

        // A scenario change starts the count afresh.
        w.mnuSunsigns->trigger();
        QCOMPARE(w.lblScore->text(), QString());
        QCOMPARE(w.lblInfo->text(), QString("Guess the correct item !"));
        // After the reset, item 2 against a 0.0 draw is wrong, so the new count is 0 of 1, shown
        // as "0 %".
        w.optName[2]->click();
        fake.random->script({0.0f});
        w.cmdAns->click();
        QCOMPARE(w.lblScore->text(), QString("0 %"));
        QCOMPARE(w.lblInfo->text(), QString("0 correct out of 1 tries"));
    }

    void hintDialog_data()
    {
        QTest::addColumn<QString>("boxClicks");   // how often the box is clicked before OK
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<bool>("hintsLater");
        // Only the number of clicks matters. An odd count leaves the box ticked and silences later
        // hints, and closing with the close box keeps the tick just as OK does.
        QTest::newRow("OK alone") << "" << false << true;
        QTest::newRow("ticked, OK") << "x" << false << false;
        QTest::newRow("ticked, close box") << "x" << true << false;
        QTest::newRow("ticked and unticked, OK") << "xx" << false << true;
        QTest::newRow("ticked three times, OK") << "xxx" << false << false;
    }
    void hintDialog()
    {
        QFETCH(QString, boxClicks);
        QFETCH(bool, closeBox);
        QFETCH(bool, hintsLater);
        FakePlatform fake;
        Window &w = form<Window>();
        w.optName[3]->click();
        // Clicking an item opens the hint as a modal, and the clicked item stays checked.
        QCOMPARE(hintsShown(fake), 1);
        QVERIFY(w.optName[3]->isChecked());
        auto *hint = qobject_cast<frmDravimorSoftwareMsg *>(fake.app->modals.last());
        QCOMPARE(hint->windowTitle(), QString("Concentrate"));
        QCOMPARE(hint->Label1->text(), QString("Concentrate hard and make a choice"));
        QCOMPARE(hint->parentWidget(), &w);   // owned by the test window
        QVERIFY(!hint->Check1->isChecked());
        for (int i = 0; i < boxClicks.size(); ++i)
            hint->Check1->click();
        if (closeBox)
            hint->close();
        else
            hint->Command1->click();
        // Either way of dismissing the hint unloads it.
        QVERIFY(!isLoaded<frmDravimorSoftwareMsg>());

        w.optName[5]->click();
        // A ticked box suppresses every later hint.
        QCOMPARE(hintsShown(fake), hintsLater ? 2 : 1);
        if (hintsLater)   // shown afresh: the box unticked again
            QVERIFY(!form<frmDravimorSoftwareMsg>().Check1->isChecked());

        // The choice outlives the window.
        w.Unload();
        form<Window>().optName[2]->click();
        QCOMPARE(hintsShown(fake), hintsLater ? 3 : 1);
    }

    void ownSelectionsShowNoHint()
    {
        FakePlatform fake;
        Window &w = form<Window>();
        w.optSkill[0]->click();
        w.optScenario[2]->click();
        w.mnuSkill1->trigger();
        w.mnuTarot->trigger();
        // Scenario and skill changes, by button or by menu, never open the hint. Only item clicks
        // do.
        QCOMPARE(hintsShown(fake), 0);
        w.optName[1]->click();
        QCOMPARE(hintsShown(fake), 1);
    }

    void choosingTheChoiceInForceKeepsItsMark()
    {
        FakePlatform fake;
        Window &w = form<Window>();
        // Item 4 against a 0.0 draw is wrong, leaving "0 correct out of 1 tries".
        w.optName[4]->click();
        fake.random->script({0.0f});
        w.cmdAns->click();
        // Choosing the scenario and skill already in force keeps each menu mark and changes
        // nothing.
        w.mnuTarot->trigger();
        w.mnuSkill2->trigger();
        QCOMPARE(marks({w.mnuTarot, w.mnuSunsigns, w.mnuNumbers}), (QList<bool>{true, false, false}));
        QCOMPARE(marks({w.mnuSkill0, w.mnuSkill1, w.mnuSkill2}), (QList<bool>{false, false, true}));
        // Nothing was changed, so the score and the choice stay.
        QCOMPARE(w.lblInfo->text(), QString("0 correct out of 1 tries"));
        QCOMPARE(selectedItem(w), 4);
    }

    void linksAndMenus_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("page");
        QTest::newRow("Label6") << "Label6" << "home-page";
        QTest::newRow("lblCobrand") << "lblCobrand" << "co-brand";
        QTest::newRow("lblFullBrand") << "lblFullBrand" << "fully-branded";
        QTest::newRow("Online Help") << "mnuH" << "help-web-page";
        QTest::newRow("Visit Us Online") << "mnuurl" << "home-page";
        QTest::newRow("Check For Update") << "mnuCheckUpdate" << "download-web-page";
        QTest::newRow("Make Money Online") << "mnuMakeMoney" << "fully-branded";
    }
    void linksAndMenus()
    {
        QFETCH(QString, control);
        QFETCH(QString, page);
        FakePlatform fake;
        Window &w = form<Window>();
        const QMap<QString, ClickLabel *> labels{
            {"Label6", w.Label6}, {"lblCobrand", w.lblCobrand}, {"lblFullBrand", w.lblFullBrand}};
        const QMap<QString, QAction *> items{{"mnuH", w.mnuH}, {"mnuurl", w.mnuurl},
                                             {"mnuCheckUpdate", w.mnuCheckUpdate}, {"mnuMakeMoney", w.mnuMakeMoney}};
        // Labels are driven by emitting their clicked signal and menu items by trigger. Each path
        // must open exactly one page.
        if (labels.contains(control))
            emit labels[control]->clicked();
        else
            items[control]->trigger();
        QCOMPARE(fake.web->opened, QStringList{webpages::address(page)});
        QCOMPARE(hintsShown(fake), 0);
    }

    void helpMenuOffersItsItemsInOrder()
    {
        FakePlatform fake;
        Window &w = form<Window>();
        QStringList shown;
        for (QAction *a : w.mnuHelp->actions())
            shown << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(shown, (QStringList{"Online Help", "Visit Us Online", "-", "Check For Update", "-",
                                     "About Software"}));
    }

    void aboutSoftwareShowsTheAboutBox()
    {
        FakePlatform fake;
        Window &w = form<Window>();
        w.mnusoft->trigger();
        QVERIFY(isLoaded<frmAbout>());
        // The about box is the only modal opened: no hint and no message.
        QCOMPARE(fake.app->modals, QList<QWidget *>{&form<frmAbout>()});
    }

    void closingShowsTheLauncher_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("close box") << 0;
        QTest::newRow("Exit button") << 1;
        QTest::newRow("File > Exit") << 2;
    }
    void closingShowsTheLauncher()
    {
        QFETCH(int, way);
        FakePlatform fake;
        form<frmNagScreen>();
        form<frmMain>().cmdSelectOption[1]->click();
        Window &w = form<Window>();
        w.optName[0]->click();
        // This leaves a check made before closing, so the empty score checked after reopening
        // proves the count was reset.
        w.cmdAns->click();
        QVERIFY(!form<frmMain>().isVisible());
        if (way == 0)
            w.close();
        else if (way == 1)
            w.cmdNav[1]->click();
        else
            w.mnuExit->trigger();
        // Each of the three ways unloads the window and shows the launcher again.
        QVERIFY(!isLoaded<Window>());
        QVERIFY(form<frmMain>().isVisible());

        // Opened again, it starts afresh: seeded again, empty score, the defaults.
        const int seeds = fake.random->randomizeCalls;
        form<frmMain>().cmdSelectOption[1]->click();
        Window &again = form<Window>();
        // Reopening seeds the generator once more and restores the opening defaults.
        QCOMPARE(fake.random->randomizeCalls, seeds + 1);
        QCOMPARE(again.lblScore->text(), QString());
        QVERIFY(again.optSkill[2]->isChecked());
        QVERIFY(again.optScenario[0]->isChecked());
        QCOMPARE(selectedItem(again), 0);
    }
};

// QTEST_MAIN builds the application object and runs every private slot, with each data row run as
// its own case.
QTEST_MAIN(TestAbilityWindow)
#include "tst_abilitywindow.moc"
