#pragma once
// The 13 tarot spreads the reading tool offers, in the order of the set-up
// form's spread list.  Constant data built into the program.
//
// A spread has two keys: its index 0..12 (the list row, the number of its
// picture) and its list name, which travels with a reading and is compared
// exactly wherever a spread is recognised: same characters, same case,
// nothing trimmed.

#include <QList>
#include <QString>

#include <optional>

struct SpreadPosition {
    QString heading;  // written bold, e.g. "Card 1: The Covering"
    QString meaning;  // written plain
};

struct SpreadEntry {
    int index = 0;
    QString listName;     // "Celtic Cross"
    int cardCount = 0;    // equals positions.size()
    QString title;        // written after "Spread Type - "
    QString description;  // one paragraph
    QList<SpreadPosition> positions;
    // Layout marks of the written text.
    bool meaningOnHeadingLine = false;
    bool emptyLineAfterTitle = false;
    bool emptyLineAfterDescription = false;
};

class SpreadCatalogue
{
public:
    static constexpr int kCount = 13;

    // Every entry in index order.
    static const QList<SpreadEntry> &entries();
    // The entry of index 0..12; null for any other index.
    static const SpreadEntry *byIndex(int index);
    // The entry whose list name equals `listName` exactly; null when none does.
    static const SpreadEntry *byName(const QString &listName);
    // Heading and meaning of a 0-based position; nothing outside
    // 0..cardCount - 1.
    static std::optional<SpreadPosition> position(const SpreadEntry &entry, int position);

    // The picture of spread `index`: "c<index>.jpg" in the folder "pic" of
    // the program folder.
    static QString pictureName(int index);
    static QString pictureFile(const QString &programFolder, int index);
};
