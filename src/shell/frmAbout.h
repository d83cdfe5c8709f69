#pragma once
// The about box: names the program and links to the publisher's pages.

#include "platform/Controls.h"
#include "platform/Form.h"

#include <QtWidgets>


class frmAbout : public Form
{
    Q_OBJECT
public:
    frmAbout();

    QLabel *Picture1, *Label2, *Label1, *Label3;
    ClickLabel *lblHomePage, *lblCoBrand;
    QPushButton *cmdOK;

protected:
    void keyPressEvent(QKeyEvent *e) override;
};
