#pragma once
// The result window of the dictionaries: every term display, search and
// toolbar command of either dictionary goes to this window's browser.

#include "dictionary/ResultWindow.h"

class frmIstrelleMain : public ResultWindow
{
    Q_OBJECT
public:
    frmIstrelleMain();

    // Opens a page (a term's Link) here and brings the window to the front,
    // loading it first when it is not loaded.
    static void showPage(const QString &address);
};
