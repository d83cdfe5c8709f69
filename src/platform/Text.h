#pragma once
// Text helpers shared by the windows and the core alike.

#include <QString>

// The text without its leading and trailing space characters (code 32) only;
// tabs, carriage returns and line feeds stay.
QString trimSpaces(const QString &text);
