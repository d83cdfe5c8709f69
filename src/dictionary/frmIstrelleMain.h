#pragma once
// The result window of the dictionaries: every term display, search and
// toolbar command of either dictionary goes to this window's browser.

#include "dictionary/ResultWindow.h"

class frmIstrelleMain : public ResultWindow
{
    Q_OBJECT
public:
    frmIstrelleMain();
};
