#pragma once
// The launcher: the hub that starts the four tools and the window every tool
// returns to.  Closing it leads to the exit screen.

#include "platform/Controls.h"
#include "platform/Form.h"

#include <QtWidgets>

#include <QVector>


class frmMain : public Form
{
    Q_OBJECT
public:
    frmMain();

    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *fraFullBrand;
    ClickLabel *lblQuorvale;
    QLabel *Label1;
    // 0 psychic terms, 1 ability test, 2 tarot terms, 3 tarot reading
    QVector<QPushButton *> cmdSelectOption;
    QVector<QLabel *> picIcon;
    ClickLabel *lblCobrand;
    ClickLabel *lblFullBrand;

    QMenu *nuFile, *mnuHelp;
    QAction *mnuNext, *mnuExit, *mnuOnline, *mnuVisit, *mnuUpdate, *mnuAbout, *mnumakemoney;

    void cmdSelectOption_Click(int index);
    // Brings one of the two overlapping promotional labels to the front.
    enum class Brand { Cobrand, FullBrand };
    void bringToFront(Brand brand);

protected:
    void Form_Unload(bool &cancel) override;
};
