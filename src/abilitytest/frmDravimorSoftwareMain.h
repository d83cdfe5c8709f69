#pragma once
// The psychic ability test: the user picks a scenario, a skill level and an
// item, and the program draws one of the items in play, says whether it was
// the user's, and keeps a running score.  Closing it returns to the launcher.

#include "abilitytest/AbilityTest.h"
#include "platform/Controls.h"
#include "platform/Form.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVector>

class frmDravimorSoftwareMain : public Form
{
    Q_OBJECT
public:
    frmDravimorSoftwareMain();

    ClickLabel *Label6;
    QGroupBox *fraPicture, *fraScenario, *fraSkill, *fraOptions, *fraBottom;
    QLabel *Picture1;
    QLabel *Label1;
    QVector<QRadioButton *> optScenario;   // 0 Tarot, 1 Sun Signs, 2 Numbers
    QVector<QRadioButton *> optSkill;      // 0 Beginner, 1 Intermediate, 2 Advanced
    QVector<QRadioButton *> optName;       // the twelve items
    QLabel *lblScore, *lblInfo;
    QPushButton *cmdAns;
    ClickLabel *lblFullBrand, *lblCobrand;
    QMap<int, QPushButton *> cmdNav;       // only element: 1, "Exit"

    QMenu *mnuFile, *mnuCS, *mnuSkill, *mnuHelp;
    QAction *mnuTarot, *mnuSunsigns, *mnuNumbers;
    QAction *mnuSkill0, *mnuSkill1, *mnuSkill2;
    QAction *mnuG, *mnuExit;
    QAction *mnuH, *mnuurl, *mnuCheckUpdate, *mnusoft;
    QAction *mnuMakeMoney;

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;

private:
    void ResetTest();
    void SetItemCaptions(int index);
    void EnableItems();

    void optScenario_Click(int index);
    void optSkill_Click(int index);
    void optName_Click(int index);
    void cmdAns_Click();
    void cmdNav_Click(int index);

    // The window's own selection of an item, which never shows the hint.
    void selectItem(int index);
    void deselectItems();
    void clearPicture();
    void showPicture(int list, int number);
    // Tarot or Sun Signs when its option is selected, Numbers otherwise.
    abilitytest::Scenario scenarioInForce() const;

    bool testReady = false;
    int itemCount = 0;
    abilitytest::Score score;
};
