/*
 * Holds the listed terms as one flat list; every set replaces them all inside one model reset.
 */
#include "dictionary/KeyListModel.h"

void KeyListModel::setKeys(const QStringList &keys)
{
    beginResetModel();
    m_keys = keys;
    endResetModel();
}

int KeyListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_keys.size());
}

QVariant KeyListModel::data(const QModelIndex &index, int role) const
{
    // Rows past the end and any other role give nothing; the tooltip shows the term itself.
    if (!index.isValid() || index.row() >= m_keys.size() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QVariant();
    return m_keys.at(index.row());
}

QVariant KeyListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return QStringLiteral("Keywords");
    return QVariant();
}
