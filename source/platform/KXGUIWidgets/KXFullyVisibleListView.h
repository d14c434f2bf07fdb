#pragma once

#include <QListView>

// A list that grows with its rows instead of scrolling: its size hint is
// the height of all rows, so a dock page shows every entry at once.
class KXFullyVisibleListView : public QListView
{
    Q_OBJECT

public:
    explicit KXFullyVisibleListView(QWidget* parent = nullptr);
    // Rows are reordered by dragging them inside the list.
    void setInternalDragAndDropEnabled(bool enabled);
    // One row at a time is current and selected; the selection is not painted.
    void configureInvisibleSingeSelection();
    void setModel(QAbstractItemModel* model) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    void rowsChanged();

    QList<QMetaObject::Connection> myModelConnections;
};
