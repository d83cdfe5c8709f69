#pragma once
// The large emblems of the Major Arcana, each drawn in a box 100 wide and
// 120 tall, keyed by the card's name.

#include "Ink.h"

enum class Sky { Day, Dusk, Night };

struct Emblem {
    Sky sky = Sky::Day;
    void (*draw)(const Ink &) = nullptr;
};

namespace emblems {
// The emblem of a Major Arcana card by its name; draw is null for a name
// that has none.
Emblem forName(const QString &name);
} // namespace emblems
