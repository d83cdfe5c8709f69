/*
 * Holds the hint flag, empty until the box is first clicked.
 */
#include "abilitytest/modDravimorSoftware.h"

std::optional<qint16> gHideTestHint;
