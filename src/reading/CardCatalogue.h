#pragma once
// The 78 cards in the program's own numbering: 0..21 the Major Arcana,
// 22..77 the Minor Arcana.  Constant data built into the program.

#include <QString>
#include <optional>

struct CardEntry {
    QString name;             // "The Fool"
    QString reversedHeading;  // "The Fool - Reversed"
    QString upright;          // one paragraph
    QString reversed;         // one paragraph
};

class CardCatalogue
{
public:
    static constexpr int kCount = 78;
    static constexpr int kFirstMajor = 0;
    static constexpr int kLastMajor = 21;
    static constexpr int kFirstMinor = 22;
    static constexpr int kLastMinor = 77;

    // The entry of a card number 0..77; nothing for any other number.
    static std::optional<CardEntry> entry(int card);
    // The card's name, or an empty text for a number that names no card.
    static QString name(int card);
    static bool isMajor(int card) { return card >= kFirstMajor && card <= kLastMajor; }

    // The face picture of a card: <programFolder>/cards/<deckLetter><card>.jpg.
    // Neither the number nor the file is checked.
    static QString faceFile(const QString &programFolder, const QString &deckLetter, int card);
};
