#pragma once
// The exit screen: the last window of a run.  Its Exit button or its close
// box ends the program.

#include "platform/Controls.h"
#include "platform/Form.h"

#include <QtWidgets>


class frmNagScreen2 : public Form
{
    Q_OBJECT
public:
    frmNagScreen2();

    QPushButton *cmdClose;

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;
};
