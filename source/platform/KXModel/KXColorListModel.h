#pragma once

#include "KXColorReplacementInstructions.h"

#include <QAbstractTableModel>

// The colours of a clipart as a table: one row per colour, the clipart's
// own colour in column 0, what replaces it in column 1 (editable). An edit
// of column 1 is announced by colorReplacementChanged(source, target).
class KXColorListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit KXColorListModel(QObject* parent = nullptr);

    void setColors(const KXColorReplacementInstructions& colors);
    KXColorReplacementInstructions colors() const;
    // The replacement of the row becomes its own colour again; not announced.
    void resetColor(const QModelIndex& index);
    QColor sourceColor(int row) const;
    QColor replacementColor(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void colorReplacementChanged(const QColor& source, const QColor& target);

private:
    QList<QPair<QColor, QColor>> myRows;
};
