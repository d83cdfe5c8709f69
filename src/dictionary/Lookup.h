#pragma once
// What the result windows open when they next load.

#include <QString>
#include <QtGlobal>

// A term's Link for frmIstrelleMain; empty means the home page of the
// dictionary that is open.  Emptied by its load once it has navigated.
inline QString gIstrelleLookup;
// The same for frmKorvanthMain.
inline QString gKorvanthLookup;
