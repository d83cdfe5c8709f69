#pragma once
// The meanings of the 78 cards, kept apart from the catalogue code.
// Two cards share a reversed text: they point at the same characters.

struct CardTexts {
    const char *upright;
    const char *reversed;
};

// Indexed by card number 0..77.
extern const CardTexts kCardTexts[78];
