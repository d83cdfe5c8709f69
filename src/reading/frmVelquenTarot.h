#pragma once
// The set-up form: the querent's details, the deck, the deck options and
// the spread, and the two ways to start a reading ("AutoCast" and
// "Manual").  Each load resets the reading state.

#include "platform/Controls.h"
#include "platform/Form.h"
#include "reading/Querent.h"
#include "reading/ReadingState.h"

#include <QtWidgets>

class frmVelquenTarot : public Form
{
    Q_OBJECT
public:
    frmVelquenTarot();

    qint16 i = 0;            // row of the spread selected last
    Flag lboo = kFalse;      // "Minor Arcana", as captured by a start button
    Flag hboo = kFalse;      // "Major Arcana", as captured
    Flag rboo = kFalse;      // "Allow Reverse Cards", as captured
    qint32 no = 0;           // card count of the selected spread
    QString card;            // list name of the selected spread, as captured
    qint16 MaxCardInSet = 0; // index of the selected spread

    ClickLabel *Label6;
    QLabel *lblName, *lblDOB, *lblCountry, *lblQ;
    QLineEdit *txtName, *txtDOB, *txtCountry;
    QPlainTextEdit *txtQ;
    QVector<QLabel *> Label4;
    QComboBox *cboCards;
    QListWidget *lstOption;
    QPlainTextEdit *txtDisp;
    QLabel *pctCard;
    QGroupBox *frmArcane;
    QCheckBox *chkHA, *chkLA, *chkRev;
    QLabel *Label3;
    QPushButton *cmdManual, *cmdAuto, *cmdBack, *cmdCancel;
    QGroupBox *fraFullBrand;
    QLabel *lblCobrand, *lblFullBrand;
    QFrame *picMessage;
    QLabel *Label1, *Label2;

    QMenu *mnuHelp;
    QAction *mnuOnline, *mnuVisit, *mnuUpdate, *mnuSoftware, *mnuMakeMoney;

    void cboCards_Click();
    void chkHA_Click();
    void chkLA_Click();
    void lstOption_Click();
    void cmdAuto_Click();
    void cmdManual_Click();
    void cmdBack_Click();
    void cmdCancel_Click();

    // Shows the querent's details in the form's querent boxes.
    void showQuerent(const Querent &querent);

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;

private:
    void ShowSpreadInfo(qint16 index);
    // card, rboo, lboo and hboo from the form, as a start button finds it.
    void captureChoice();
    // The captured choice and the request flags into the reading state.
    void handChoiceOn(Flag manualMode);
    // Shows the picture file in pctCard; a missing file leaves the old one.
    void showPicture(const QString &file);
    // Whether a start button is pressed: true only while its handler runs.
    bool autoPressed = false;
    bool manualPressed = false;
};
