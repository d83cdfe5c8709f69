/*
 * Maps the program's card numbers to names, meaning texts and face-picture paths. name takes Major
 * names straight from a table and builds Minor names from rank and suit tables. entry adds the
 * reversed heading and the two texts from kCardTexts, indexed by the same number. Numbers outside
 * 0..77 give an empty name or no entry.
 */
#include "reading/CardCatalogue.h"
#include "reading/CardCatalogueTexts.h"

#include <array>

namespace {

// Indexed directly by card number 0..21, so the order of this list is the numbering.
constexpr std::array<const char *, 22> kMajorNames = {
    "Death", "The Hermit", "Judgement", "Justice", "Strength", "Temperance",
    "The Fool", "The Chariot", "The Devil", "The Emperor", "The Empress",
    "The Hanged Man", "The Hierophant", "The High Priestess", "The Lovers",
    "The Magician", "The Moon", "The Star", "The Sun", "The Tower", "The World",
    "Wheel Fortune",
};

// The Minor Arcana: the three Twos of Cups, Swords and Wands open the block,
// then every rank runs through the four suits, and the Two of Pentacles
// closes it.
constexpr std::array<const char *, 13> kRanks = {
    "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten",
    "Ace", "King", "Knight", "Page", "Queen",
};
constexpr std::array<const char *, 4> kSuits = {"Cups", "Pentacles", "Swords", "Wands"};
constexpr int kFirstRanked = 25;
constexpr int kTwoOfPentacles = 77;

QString minorName(int card)
{
    switch (card) {
    case 22: return QStringLiteral("Two of Cups");
    case 23: return QStringLiteral("Two of Swords");
    case 24: return QStringLiteral("Two of Wands");
    case kTwoOfPentacles: return QStringLiteral("Two of Pentacles");
    default: break;
    }
    // Four cards per rank, starting at 25. Card 30 gives offset 5, so rank 5/4 = 1 ("Four") and
    // suit 5%4 = 1: "Four of Pentacles". Card 76 gives "Queen of Wands".
    const int offset = card - kFirstRanked;
    return QLatin1String(kRanks[offset / 4]) + QLatin1String(" of ")
        + QLatin1String(kSuits[offset % 4]);
}

bool isCard(int card)
{
    return card >= CardCatalogue::kFirstMajor && card <= CardCatalogue::kLastMinor;
}

} // namespace

QString CardCatalogue::name(int card)
{
    // Checked first, so that no table is indexed out of range.
    if (!isCard(card))
        return {};
    if (isMajor(card))
        return QLatin1String(kMajorNames[card]);
    return minorName(card);
}

std::optional<CardEntry> CardCatalogue::entry(int card)
{
    if (!isCard(card))
        return std::nullopt;
    CardEntry e;
    e.name = name(card);
    e.reversedHeading = e.name + QStringLiteral(" - Reversed");
    e.upright = QLatin1String(kCardTexts[card].upright);
    e.reversed = QLatin1String(kCardTexts[card].reversed);
    return e;
}

QString CardCatalogue::faceFile(const QString &programFolder, const QString &deckLetter, int card)
{
    return programFolder + QStringLiteral("/cards/") + deckLetter + QString::number(card)
        + QStringLiteral(".jpg");
}
