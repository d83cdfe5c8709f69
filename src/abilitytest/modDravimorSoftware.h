#pragma once
// The one program-wide value of the ability test: the last value of the hint
// dialog's "Don't display this message again" box, 0 or 1, or nothing before
// the box was first clicked.  Kept for the run of the program only.

#include <QtGlobal>
#include <optional>

extern std::optional<qint16> gHideTestHint;
