#pragma once
// The user's road into the tarot tool, shared by the tests that start there.

#include "reading/Querent.h"

class frmVelquenTarotFront;

// From the start-up form: the launcher's tarot button, the intro's timer and
// Continue; the querent form is left showing with `querent` typed into its
// name, country and question boxes.
frmVelquenTarotFront &reachQuerentForm(const Querent &querent = {});
