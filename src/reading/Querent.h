#pragma once
// The querent's details as the querent form holds them, handed on to the
// set-up form and to the main window's querent strip.

#include <QString>

struct Querent {
    QString name;
    QString dateOfBirth;
    QString country;
    QString question;
};
