#pragma once

#include <QAbstractListModel>
#include <QList>

// The photo counts per page a layout list can be narrowed to. The first
// row is always -1, any number of photos; the offered counts follow.
class KXNumberOfFotoAreasListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit KXNumberOfFotoAreasListModel(QObject* parent = nullptr);

    void setNumberOfAreas(const QList<int>& theNumberOfAreas);
    bool isThisMyContent(const QList<int>& theNumberOfAreas) const;
    static QList<int> completeNumberOfAreas(const QList<int>& theNumberOfAreas);
    // 0 outside the rows.
    int numberOfAreasAt(int row) const;
    QString humanReadable(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<int> myNumberOfAreas;
};
