#pragma once
// Which dictionary is open: exactly one is true (-1) once the launcher has
// started a dictionary.  16-bit booleans, true = -1, false = 0.
#include <QtGlobal>

inline qint16 gIstrelleMode = 0;
inline qint16 gKorvanthMode = 0;
