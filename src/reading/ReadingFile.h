#pragma once
// Reading files ("orv"): one tagged line per item, every character scrambled
// and stored as one Windows-1252 byte, lines ended by CR LF.
//
//   s<spread list name>   d<deck letter "r" or "m">
//   c<card number>        one per position, in position order
//   r<card number>        one per reversed card (a card number, not a position)
//
// The reader takes the lines in any order, skips any other tag, and takes the
// last "s" and the last good "d" line.  A file whose content cannot be a
// reading is refused as a whole, so nothing of the reading state changes.

#include "reading/ReadingState.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

struct SavedReading {
    QString spreadName;
    QString deckLetter;          // empty: the file names no deck
    QList<qint32> cards;         // position order, no spare entry
    QList<qint32> reversed;      // card numbers
    bool operator==(const SavedReading &) const = default;
};

namespace readingfile {

inline const QString kExtension = QStringLiteral("orv");
inline const QString kCheckFileMessage = QStringLiteral("Please Check The File.");
// No reading comes near this: the largest is a few hundred bytes.  A larger
// file is refused before it is read.
constexpr qint64 kMaxFileBytes = 64 * 1024;

// The lines of a reading before scrambling, in the writer's order.
QStringList lines(const SavedReading &reading);
// The file's bytes.
QByteArray encode(const SavedReading &reading);
// Everything the lines of a file say; nothing when a line holds a byte that
// scrambling never writes or a "c" or "r" value is not a number.  No check
// of what the values mean.
std::optional<SavedReading> decode(const QByteArray &bytes);

// Whether this can be a reading: a known spread, one card per position of
// it, every card 0..77 and none twice, every reversed card one of the
// reading's cards and none twice.
bool isReading(const SavedReading &reading);

// The current reading of the reading state; nothing when no reading has
// been dealt (or what is there could not be read back).
std::optional<SavedReading> currentReading();

// Whether the path's last three characters are exactly "orv".
bool hasReadingExtension(const QString &path);
// The path the reading is saved under: ".orv" added unless it ends in it.
QString withExtension(const QString &path);

// Writes the file whole or not at all; never replaces what is not a regular
// file.  On failure `error` says why.
bool write(const QString &path, const SavedReading &reading, QString *error = nullptr);
// The reading in the file; nothing when it cannot be read, is not a regular
// file, is larger than any reading or is no reading.
std::optional<SavedReading> read(const QString &path);

// Takes an opened reading into the saved-reading group, ready for the
// replay: deck options, request flags and manual mode reset, gReplaySaved
// set.  A file naming no deck keeps the deck chosen before, or the first
// deck when none was.  Returns the upper bound of gSavedCards (the
// positions' count).
qint16 takeIntoReadingState(const SavedReading &reading);

// A value of a "c" or "r" line as a card number: decimal, the fraction
// rounded half to even; nothing when it is not a number.
std::optional<qint32> cardNumber(const QString &value);

} // namespace readingfile

// Save and Open below: their file dialogs start in the folder of the last
// reading opened or saved in this run, else in the user's documents folder
// where it exists, else in the home folder.

// The main window's Save: asks for a file and writes `reading`, the one on
// screen; asks before replacing a file the dialog did not name; tells the
// user when there is nothing to save or the file cannot be written.
void SaveReading(QWidget *parent, const std::optional<SavedReading> &reading);

// The querent form's Open: asks for a file and reads it into the reading
// state.  Returns the card count to hand to the replay; nothing when the
// dialog was cancelled or the file refused (the user has been told).
std::optional<qint16> OpenReading(QWidget *parent);
