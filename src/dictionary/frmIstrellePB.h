#pragma once
// The progress dialog of a dictionary update: the bar fills in 50 ticks of
// 100 ms and the dialog closes itself on the next tick.

#include "platform/Form.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>

class frmIstrellePB : public Form
{
    Q_OBJECT
public:
    frmIstrellePB();

    QLabel *Label1;
    QProgressBar *PB;
    QTimer *Timer1;

    qint16 tickLimit = 0;
    qint16 tickCount = 0;

    void Timer1_Timer();

protected:
    explicit frmIstrellePB(const QString &caption, int toolIcon);
    void Form_Load() override;
};

// Its twin for the dictionary of tarot terms; the update shows frmIstrellePB
// in both dictionaries.
class frmKorvanthPB : public frmIstrellePB
{
    Q_OBJECT
public:
    frmKorvanthPB();
};
