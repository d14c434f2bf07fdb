#pragma once

#include "KXGPXFullShape.h"

#include <QAbstractListModel>
#include <QColor>
#include <QList>

// The shapes a track of one natural shape can be drawn with; each entry's
// icon is drawn in the track's colours.
class KXGPXFullShapeListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit KXGPXFullShapeListModel(QObject* parent = nullptr);

    // The entries that suit a track of that natural shape.
    void fill(const KXGPXTrackShape& naturalShape);
    // The entry of the row; the default full shape outside the rows.
    KXGPXFullShape markerAt(int row) const;
    // The row of the entry; -1 when it is not listed.
    int indexOf(const KXGPXFullShape& shape) const;
    void setStrokeColor(const QColor& color);
    void setFillColor(const QColor& color);
    void setDisplayOptions(const KXGPXTrackDisplayOptions& options);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void iconsChanged();

    QList<KXGPXFullShape> myShapes;
    QColor myStrokeColor;
    QColor myFillColor;
    KXGPXTrackDisplayOptions myDisplayOptions;
};
