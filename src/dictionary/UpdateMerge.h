#pragma once
// The dictionary update: appends to a dictionary every row of an update
// database whose Link the dictionary lacks.  Rows of an update database are
// marked "astro" in their Names column, and so is every row added.  The
// update file is checked whole before anything is written, read row by row
// from its table, and written in one transaction: a dictionary takes all of
// an update's new rows or none, each exactly as it was checked.

#include <QString>

#include <functional>

enum class MergeOutcome {
    NothingToUpdate,        // the source is no regular file, no database with the table, or has no rows
    WrongFile,              // a row without the "astro" marker, or no Key or Link column
    Damaged,                // the source is damaged: cut short, or its pages do not hold together
    Completed,
    DictionaryUnavailable,  // the dictionary itself could not be opened
    WriteFailed,            // writing to the dictionary failed; nothing was added
};

struct MergeResult {
    MergeOutcome outcome = MergeOutcome::NothingToUpdate;
    // Rows left out: no term, a term too long or with control or formatting
    // characters, a term or Link whose bytes are no text, a Link that is no
    // page installed in the site's folder, or a row beyond the most an
    // update may bring.
    int leftOut = 0;
};

// The longest term an update may bring, and the most rows it is read for.
inline constexpr int kMaxMergedKeyLength = 200;
inline constexpr int kMaxUpdateRows = 1000000;

// Whether a term may be merged as it is: not blank, not too long, and
// without control or formatting characters (line breaks, right-to-left
// overrides, zero-width spaces).
bool mergeableTerm(const QString &key);

// Merges the table `table` of the file at sourcePath into the same table of
// the dictionary at targetPath, whose folder is the program folder holding
// the pages.  Links compare exactly; a link met twice is added once.  Safe
// to run on a worker thread.
MergeResult mergeDictionary(const QString &sourcePath, const QString &targetPath, const QString &table);

namespace dictionary {
inline const QString kNothingToUpdate = QStringLiteral("There is nothing to Update");
inline const QString kWrongFile = QStringLiteral("This is the wrong file! Lookup online help");
inline const QString kUpdated = QStringLiteral("Istrelle Successfully Updated\rPlease restart dictionary ");
inline const QString kDictionaryUnavailable =
    QStringLiteral("The dictionary could not be opened, so nothing was updated.");
inline const QString kWriteFailed =
    QStringLiteral("The dictionary could not be written, so nothing was updated.");
// The update file is named in the message.
QString updateDamagedMessage(const QString &path);
// Added to kUpdated when rows were left out.
QString leftOutNote(int leftOut);
// Called with the update's path once the update file is open and checked,
// before SQLite reads it; tests set it to change the path in between.
extern std::function<void(const QString &path)> afterUpdateChecked;
} // namespace dictionary
