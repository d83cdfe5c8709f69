#pragma once
// The querent form: name, date of birth, country and question.  Next hands
// them to the set-up form, both into its querent boxes and through the
// public fields below; Open Previous Record replays a saved reading.

#include "platform/Controls.h"
#include "platform/Form.h"
#include "reading/Querent.h"

#include <QtWidgets>

class frmVelquenTarotFront : public Form
{
    Q_OBJECT
public:
    frmVelquenTarotFront();

    QString strName;
    QString strCountry;
    QString strQ;
    QString strDate;    // set by the menu's Next only
    QString strMonth;   // set by the menu's Next only
    QString strYear;    // set by the menu's Next only
    // Day first after the button ("1 January 1980"), month first after the
    // menu item ("January 1, 1980").
    QString strDOB;

    QLabel *Image1;
    ClickLabel *Label6;
    QLabel *lblName, *lblAge, *lblCountry, *lblQuestion;
    QLineEdit *txtName;
    QComboBox *cmbDate, *cmbMonth, *cmbYear;
    QLineEdit *txtCountry;
    QPlainTextEdit *txtQuestion;
    QPushButton *cmdCancel, *cmdReset, *cmdNext, *cmdOpen;
    QGroupBox *fraFullBrand;
    QLabel *lblCobrand, *lblFullBrand;

    QMenu *mnuFile, *mnuHelpMenu;
    QAction *mnuReset, *mnuNext, *mnuExit, *mnuHelp, *mnuOnline, *mnuUpdate, *mnuSoftware, *mnuMakeMoney;

    void cmdNext_Click();
    void mnuNext_Click();
    void cmdReset_Click();
    void mnuReset_Click();
    void cmdCancel_Click();
    void cmdOpen_Click();
    // Empties the name, country and question boxes.
    void clearBoxes();
    // What the boxes hold, the date of birth day first.
    Querent querent() const;

    // The key filter of the name and country boxes: whether a typed
    // character code may reach the box.
    static bool acceptedKey(int code);

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The day-first date text of the three lists.
    QString dateOfBirth() const;
};
