#pragma once
// The dictionary update: appends to a dictionary every row of an update
// database whose Link the dictionary lacks.  Rows of an update database are
// marked "astro" in their Names column, and so is every row added.

#include "dictionary/DictionaryDatabase.h"

#include <QString>

enum class MergeOutcome {
    NothingToUpdate,        // the source is no database with the table, or has no rows
    WrongFile,              // a row without the "astro" marker; rows added before it stay
    Completed,
    DictionaryUnavailable,  // the dictionary itself could not be opened: nothing added
    WriteFailed,            // writing a row failed; rows added before it stay
};

struct MergeResult {
    MergeOutcome outcome = MergeOutcome::NothingToUpdate;
    int added = 0;
};

// Merges the table `table` of the file at sourcePath into the same table of
// the file at targetPath.  Links compare exactly; a link met twice is added once.
MergeResult mergeDictionary(const QString &sourcePath, const QString &targetPath, const QString &table);

namespace dictionary {
inline const QString kNothingToUpdate = QStringLiteral("There is nothing to Update");
inline const QString kWrongFile = QStringLiteral("This is the wrong file! Lookup online help");
inline const QString kUpdated = QStringLiteral("Istrelle Successfully Updated\rPlease restart dictionary ");
inline const QString kDictionaryUnavailable =
    QStringLiteral("The dictionary could not be opened, so nothing was updated.");
inline const QString kWriteFailed =
    QStringLiteral("The dictionary could not be written; the update stopped.");
} // namespace dictionary
