#include "dictionary/UpdateMerge.h"
#include "dictionary/SitePages.h"

#include <QSet>

namespace {
const QString kMarker = QStringLiteral("astro");
} // namespace

QString dictionary::updateDamagedMessage(const QString &path)
{
    return QStringLiteral("The update file \"%1\" is damaged and cannot be read to its end, so nothing was updated.")
        .arg(path);
}

QString dictionary::leftOutNote(int leftOut)
{
    return QStringLiteral("%1 row(s) of the update were left out: no term, a term that is too long, "
                          "or a link that is no page of the dictionary.")
        .arg(leftOut);
}

bool mergeableRow(const DictionaryRow &row)
{
    const QString key = row.key.trimmed();
    if (key.isEmpty() || row.key.size() > kMaxMergedKeyLength)
        return false;
    for (QChar c : row.key)
        if (c.category() == QChar::Other_Control)
            return false;
    return sitepages::isPageKey(row.link);
}

MergeResult mergeDictionary(const QString &sourcePath, const QString &targetPath, const QString &table)
{
    MergeResult result;
    const DictionaryTable source(sourcePath, table, DictionaryTable::Access::ReadOnly);
    if (source.status() == DictionaryStatus::Damaged) {
        result.outcome = MergeOutcome::Damaged;
        return result;
    }
    if (!source.isOpen() || source.recordCount() == 0)
        return result;
    // Key and Link are what an update brings; a table without them is not one.
    if (!source.hasColumn(QStringLiteral("Key")) || !source.hasColumn(QStringLiteral("Link"))) {
        result.outcome = MergeOutcome::WrongFile;
        return result;
    }
    // A source without the marker column counts every row as marked.
    const bool marked = source.hasColumn(QStringLiteral("Names"));
    for (const DictionaryRow &row : source.rows())
        if (marked && row.names != kMarker) {
            result.outcome = MergeOutcome::WrongFile;
            return result;
        }

    DictionaryTable target(targetPath, table, DictionaryTable::Access::ReadWrite,
                           DictionaryTable::Read::LinksOnly);
    if (!target.isOpen()) {
        result.outcome = MergeOutcome::DictionaryUnavailable;
        return result;
    }
    // The dictionary's links, and those of the update's rows taken so far.
    const QSet<QString> &known = target.links();
    QSet<QString> taken;
    taken.reserve(source.recordCount());
    QList<DictionaryRow> added;
    for (const DictionaryRow &row : source.rows()) {
        if (!mergeableRow(row)) {
            ++result.leftOut;
            continue;
        }
        if (known.contains(row.link) || taken.contains(row.link))
            continue;
        taken.insert(row.link);
        added << DictionaryRow{row.key, row.link, kMarker};
    }
    if (!target.addRows(added)) {
        result.outcome = MergeOutcome::WriteFailed;
        return result;
    }
    result.outcome = MergeOutcome::Completed;
    return result;
}
