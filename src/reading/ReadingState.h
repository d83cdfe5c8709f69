#pragma once
// The reading state: the one program-wide record through which the tarot
// forms hand a reading on.  The set-up form fills in the choice, the deals
// write the dealt and the reversed cards, the reading text writer and the
// reading file read them back, and opening a saved reading fills the
// saved-reading group that the replay consumes.
//
// Flags are 16-bit with true = -1 and false = 0.  The board compares them
// with exactly kTrue or kFalse, so a flag holding any other value selects
// nothing: use isTrue()/isFalse(), never a plain truth test.

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

using Flag = qint16;
constexpr Flag kTrue = -1;
constexpr Flag kFalse = 0;

inline constexpr Flag toFlag(bool b) { return b ? kTrue : kFalse; }
inline constexpr bool isTrue(Flag f) { return f == kTrue; }
inline constexpr bool isFalse(Flag f) { return f == kFalse; }

// A dynamic array of 32-bit card numbers.  It either has no bounds at all
// (never sized, or erased) or has a lower and an upper bound; an array with
// bounds may still hold no entry (upper bound below the lower one), and that
// is a different state from having no bounds.
class CardArray
{
public:
    // Without bounds.
    CardArray() = default;
    // Bounds lower..upper, every entry 0.
    static CardArray withBounds(int lower, int upper);
    // Bounds 0..values.size() - 1 (or `lower`..), holding the values.
    static CardArray of(const QList<qint32> &values, int lower = 0);

    bool isDimensioned() const { return m_entries.has_value(); }
    // Drops the bounds and every entry.
    void erase() { m_entries.reset(); m_lower = 0; }
    // Re-creates the array with the bounds 0..upper, every entry 0; whatever
    // it held before is dropped.
    void redim(int upper) { *this = withBounds(0, upper); }
    // The grow rule of the deals: with bounds, enlarge by one entry keeping
    // the contents; without, create the single index 0.  The value goes into
    // the new last entry.
    void append(qint32 value);

    // Bounds of an array that has them.  An array without bounds reports the
    // empty range 0..-1 so that a loop over it does nothing; ask
    // isDimensioned() where the difference matters.
    int lowerBound() const { return m_lower; }
    int upperBound() const { return m_lower + count() - 1; }
    int count() const { return m_entries ? int(m_entries->size()) : 0; }
    bool hasIndex(int index) const { return index >= lowerBound() && index <= upperBound(); }

    // The entry at `index` (between the bounds); 0 for an index outside them.
    qint32 at(int index) const { return hasIndex(index) ? (*m_entries)[index - m_lower] : 0; }
    // Stores into the entry at `index`; an index outside the bounds stores nothing.
    void set(int index, qint32 value);

    // The entries from the lower to the upper bound.
    QList<qint32> values() const { return m_entries.value_or(QList<qint32>{}); }

    bool operator==(const CardArray &other) const = default;

private:
    std::optional<QList<qint32>> m_entries;
    int m_lower = 0;
};

// Whether the array has bounds, also when it holds no entry.
bool IsArrayDimensioned(const CardArray &cards);
// Whether `value` occurs between the array's bounds.  Every entry counts, a
// spare trailing 0 included; an array without bounds contains nothing.
bool ArrayContains(qint32 value, const CardArray &cards);

// --- The choice of the current reading ---------------------------------
extern QString gSpreadName;       // list name of the chosen spread
extern qint32 gSpreadCardCount;   // its card count
extern qint32 gSpreadIndex;       // its index 0..12 in the spread list
extern QString gDeckLetter;       // "r" Rider Waite, "m" Marseilles
extern Flag gMinorOnly;           // deal from cards 22..77 only
extern Flag gMajorOnly;           // deal from cards 0..21 only
extern Flag gAllowReversed;       // a dealt card may lie reversed
extern Flag gAutoRequested;       // started with "AutoCast"
extern Flag gManualRequested;     // started with "Manual"
extern Flag gManualMode;          // gDealtCards has the manual shape

// --- The cards of the current reading ------------------------------------
// Automatic shape (gManualMode false): bounds 0..n for an n-card spread, the
// last entry a spare 0 that is no card.  Manual shape (gManualMode true):
// bounds 0..n-1, grown one entry per card dealt.
extern CardArray gDealtCards;
// Card numbers (not positions) of the cards lying reversed, in the order they
// were dealt; without bounds when none is.
extern CardArray gReversedCards;

// --- The saved reading being replayed ------------------------------------
extern Flag gReplaySaved;
extern QString gSavedSpreadName;
extern CardArray gSavedCards;          // position order, one spare entry at the end
extern CardArray gSavedReversedCards;  // without bounds when none is reversed

// --- The reading text being written ---------------------------------------
// The spread under which WritePositionInfo looks up its texts.
extern QString gReportSpreadName;

// The reset that every load of the set-up form gives the record: the choice
// (spread "-1" with count -1, no deck option, no request, deck "r") and the
// card arrays (erased).  gSpreadIndex, the saved-reading group and
// gReportSpreadName are kept as they are.
void ResetReadingState();

// What opening a saved reading does to the choice: the three deck options,
// the two request flags and the manual mode go back to false, so that the
// replay runs as an upright whole-deck reading.  Everything else is kept.
void ResetDeckOptionsForReplay();

// Every field back to its value at program start: numbers 0, flags false,
// texts empty, arrays without bounds.
void ClearReadingState();

// Index of the last position held by `cards` in the shape gManualMode names:
// the upper bound for a manual reading, one less (the spare entry) for an
// automatic one.  Below 0 when there is no position to write.
int LastDealtPosition(const CardArray &cards);
