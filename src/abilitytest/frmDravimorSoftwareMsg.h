#pragma once
// The hint dialog of the ability test: asks the user to concentrate, until
// its box "Don't display this message again" is left ticked.

#include "platform/Form.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

class frmDravimorSoftwareMsg : public Form
{
    Q_OBJECT
public:
    frmDravimorSoftwareMsg();

    QLabel *Label1;
    QCheckBox *Check1;
    QPushButton *Command1;

    // Makes `owner` the dialog's owner: the dialog stays in front of it and
    // is centred on it.
    void setOwner(QWidget *owner);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void Check1_Click();
    void Command1_Click();
};
