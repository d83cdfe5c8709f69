#pragma once
// The manual reading: the querent picks one face-down card for every
// position of the chosen spread while the form tells what the next position
// stands for.  The last pick deals the whole spread at random onto the
// reading board, writes the reading into the main window and hides this
// window.  Which backs were picked has no bearing on the cards dealt.

#include "platform/Controls.h"
#include "platform/Form.h"
#include "reading/ReadingState.h"

#include <QtWidgets>

class frmVelquenTarotManual : public Form
{
    Q_OBJECT
public:
    frmVelquenTarotManual();

    // Opens the form for the reading the set-up form has just chosen,
    // prepared afresh even when an earlier manual reading left it loaded.
    static void Open();

    // Placing the card just dealt for position picIndex on the board, one
    // operation per spread index (the number in the name).
    void SetPicPlacement0(qint16 picIndex);
    void SetPicPlacement1(qint16 picIndex);
    void SetPicPlacement2(qint16 picIndex);
    void SetPicPlacement3(qint16 picIndex);
    void SetPicPlacement4(qint16 picIndex);
    void SetPicPlacement5(qint16 picIndex);
    void SetPicPlacement6(qint16 picIndex);
    void SetPicPlacement7(qint16 picIndex);
    void SetPicPlacement8(qint16 picIndex);
    void SetPicPlacement11(qint16 picIndex);
    void SetPicPlacement9(qint16 picIndex);
    void SetPicPlacement10(qint16 picIndex);
    void SetPicPlacement12(qint16 picIndex);

    // Shows the title and meaning of position i (decimal text, 0-based) of
    // the spread named spreadName; an unknown spread or position changes nothing.
    void ShowCardInfo(const QString &i);

    // State of the reading being picked.
    qint16 spreadIndex = 0;
    qint16 pickCount = 0;
    QString spreadName;
    Flag allowReversed = kFalse;
    Flag minorOnly = kFalse;
    Flag majorOnly = kFalse;
    qint16 positionIndex = 0;
    CardArray pickedSlots;  // one slot per position; its upper bound is the last pick
    qint32 drawnCard = 0;

    // Controls.
    ClickLabel *Label6;
    QLabel *picManual;
    QFrame *fraPictures;
    QVector<QToolButton *> p;  // the face-down deck, 6 rows of 13
    QPlainTextEdit *txtDisp;
    QFrame *picMessage;
    QLabel *Label1, *Label2;
    QPushButton *cmdCancel, *cmdBack;

    QMenu *mnuFile, *mnuHelp;
    QAction *mnuStart, *mnuExit, *mnuOnline, *mnuVisit, *mnuUpdate, *mnuAbout, *mnuMakeMoney;

    void p_Click(int Index);
    void cmdBack_Click();
    void cmdCancel_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;

private:
    void complete();
    void DealCardForPosition(qint16 i);
    // What every placement does, for the spread of index `spread`.
    void placeOnBoard(int spread, qint16 picIndex);

    bool m_completing = false;
    bool m_replaced = false;  // unloaded to make way for a new reading
};
