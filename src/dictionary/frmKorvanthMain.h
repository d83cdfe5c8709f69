#pragma once
// The result window the launcher opens with the dictionary of tarot terms;
// term pages of that dictionary still open in frmIstrelleMain, in front.

#include "dictionary/ResultWindow.h"

class frmKorvanthMain : public ResultWindow
{
    Q_OBJECT
public:
    frmKorvanthMain();
};
