#pragma once
// The terms the key list shows, one column headed "Keywords", in the order
// given.  Replacing them all at once keeps a list of 100,000 terms quick.

#include <QAbstractListModel>
#include <QStringList>

class KeyListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    const QStringList &keys() const { return m_keys; }
    void setKeys(const QStringList &keys);
    void clear() { setKeys({}); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList m_keys;
};
