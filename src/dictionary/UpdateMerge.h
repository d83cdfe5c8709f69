#pragma once
// The dictionary update: appends to a dictionary every row of an update
// database whose Link the dictionary lacks.  Rows of an update database are
// marked "astro" in their Names column, and so is every row added.  The
// update is checked whole before anything is written, and written in one
// transaction: a dictionary takes all of an update's new rows or none.

#include "dictionary/DictionaryDatabase.h"

#include <QString>

enum class MergeOutcome {
    NothingToUpdate,        // the source is no database with the table, or has no rows
    WrongFile,              // a row without the "astro" marker, or no Key or Link column
    Damaged,                // the source cannot be read to its end
    Completed,
    DictionaryUnavailable,  // the dictionary itself could not be opened
    WriteFailed,            // writing to the dictionary failed; nothing was added
};

struct MergeResult {
    MergeOutcome outcome = MergeOutcome::NothingToUpdate;
    // Rows left out: no term, a term too long or with control characters,
    // or a Link that is no page of the dictionaries' site.
    int leftOut = 0;
};

// The longest term an update may bring.
inline constexpr int kMaxMergedKeyLength = 200;

// Whether an update row may be merged as it is.
bool mergeableRow(const DictionaryRow &row);

// Merges the table `table` of the file at sourcePath into the same table of
// the file at targetPath.  Links compare exactly; a link met twice is added
// once.  Safe to run on a worker thread.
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
} // namespace dictionary
