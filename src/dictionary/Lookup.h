#pragma once
// What the result windows open when they next load, and whether the machine
// was connected when they did.

#include <QString>
#include <QtGlobal>

// A term, a search pattern or a term's Link for frmIstrelleMain; empty means
// the site's root address.  Emptied by its load once it has navigated.
inline QString gIstrelleLookup;
// The same for frmKorvanthMain.
inline QString gKorvanthLookup;
// 1 when the machine was connected at a result window's load.
inline qint32 gConnectedState = 0;
