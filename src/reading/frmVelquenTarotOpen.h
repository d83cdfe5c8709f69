#pragma once
// The tarot tool's splash window: checks that the card and spread pictures
// are installed, then offers "Continue...." to the querent form.

#include "platform/Form.h"

#include <QtWidgets>

class frmVelquenTarotOpen : public Form
{
    Q_OBJECT
public:
    frmVelquenTarotOpen();

    QLabel *Image1;
    QPushButton *cmdContd;
    QTimer *Timer1;

    void Timer1_Timer();
    void cmdContd_Click();

    // Whether the "cards" and "pic" folders lie in the program folder.
    static bool pictureFoldersPresent();

protected:
    void Form_Load() override;
    void Form_Unload(bool &cancel) override;

private:
    bool m_continued = false;
};
