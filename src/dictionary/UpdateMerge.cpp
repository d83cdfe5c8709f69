#include "dictionary/UpdateMerge.h"
#include "dictionary/SearchPanel.h"
#include "dictionary/frmIstrellePB.h"
#include "platform/Platform.h"
#include "shell/MDIIstrelle.h"

#include <QLineEdit>
#include <QTreeWidget>

namespace {
const QString kMarker = QStringLiteral("astro");

bool hasLink(const DictionaryTable &table, const QString &link)
{
    for (const DictionaryRow &row : table.rows())
        if (row.link == link)
            return true;
    return false;
}
} // namespace

MergeResult mergeDictionary(const QString &sourcePath, const QString &targetPath, const QString &table)
{
    MergeResult result;
    DictionaryTable source(sourcePath, table, DictionaryTable::Access::ReadOnly);
    if (!source.isOpen() || source.recordCount() == 0)
        return result;
    // Key and Link are what an update brings; a table without them is not one.
    if (!source.hasColumn(QStringLiteral("Key")) || !source.hasColumn(QStringLiteral("Link"))) {
        result.outcome = MergeOutcome::WrongFile;
        return result;
    }
    DictionaryTable target(targetPath, table, DictionaryTable::Access::ReadWrite);
    if (!target.isOpen()) {
        result.outcome = MergeOutcome::DictionaryUnavailable;
        return result;
    }
    // A source without the marker column counts every row as marked.
    const bool marked = source.hasColumn(QStringLiteral("Names"));
    for (const DictionaryRow &row : source.rows()) {
        if (marked && row.names != kMarker) {
            result.outcome = MergeOutcome::WrongFile;
            return result;
        }
        if (hasLink(target, row.link))
            continue;
        if (!target.addRow({row.key, row.link, kMarker})) {
            result.outcome = MergeOutcome::WriteFailed;
            return result;
        }
        ++result.added;
    }
    result.outcome = MergeOutcome::Completed;
    return result;
}

void MDIIstrelle::mnuUpdate_Click()
{
    const QString sourcePath = platform::fileDialogs().openFile(this, platform::FileFilter{});
    if (sourcePath.isEmpty())
        return;
    const std::optional<DictionarySource> mode = currentDictionary();
    const MergeResult result = mode ? mergeDictionary(sourcePath, dictionaryPath(*mode), mode->table)
                                    : MergeResult{};
    switch (result.outcome) {
    case MergeOutcome::NothingToUpdate:
        dictionary::notice(*this, dictionary::kNothingToUpdate);
        return;
    case MergeOutcome::WrongFile:
        dictionary::notice(*this, dictionary::kWrongFile);
        return;
    case MergeOutcome::DictionaryUnavailable:
        dictionary::notice(*this, dictionary::kDictionaryUnavailable, platform::Icon::Critical);
        return;
    case MergeOutcome::WriteFailed:
        dictionary::notice(*this, dictionary::kWriteFailed, platform::Icon::Critical);
        return;
    case MergeOutcome::Completed:
        break;
    }
    form<frmIstrellePB>().ShowModal();
    // Repainted only: the new terms are listed at the next fill.
    lstKeys->viewport()->update();
    dictionary::notice(*this, dictionary::kUpdated);
}
