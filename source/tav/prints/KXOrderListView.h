#pragma once

#include "KXFoto.h"
#include "KXListView.h"
#include "KXOrderItemDelegate.h"
#include "KXOrderItemList.h"

#include <QPersistentModelIndex>
#include <QPoint>

class KXOrderListModel;
class KXPlaceHolderWidget;
class QDropEvent;

// The grid of photo prints: square icons in a fixed number of columns, an
// animated in-place editor over the cell under the mouse, the photo editor
// on a double click, photos and folders taken by drag and drop, and a drop
// hint while it is empty. Its model is a KXOrderListModel (setModel).
class KXOrderListView : public KXListView
{
    Q_OBJECT

public:
    static constexpr int DEFAULT_COLUMN_COUNT = 5;

    explicit KXOrderListView(QWidget* parent = nullptr);

    KXOrderListModel* orderListModel() const;
    KXOrderItemList selectedOrderItems() const;
    // The selection model's selected indexes, unfiltered.
    QModelIndexList selectedIndexes() const override;
    void setShowFilenames(bool on);
    // The column count must not be 0.
    void setColumnCount(int count);
    int columnCount() const { return myColumnCount; }
    void adjustIconSize();
    bool couldDecodeEvent(QDropEvent* event) const;
    void updatePlaceHolderContent() const;
    KXOrderItemDelegate* orderItemDelegate() const { return myDelegate; }
    KXPlaceHolderWidget* placeHolder() const { return myPlaceHolder; }

signals:
    void fotosDropped(const KXFotoList& list);
    void editorValuesChanged(const QPersistentModelIndex& index);

public slots:
    void editItem(const QModelIndex& index);
    void removeSelectedOrderItems();
    void handleEditorAnimationFinished(const QPersistentModelIndex& index);

protected slots:
    void itemEntered(const QModelIndex& index);
    void openEditorAnimated(QPersistentModelIndex index);
    void closeEditorAnimated(QPersistentModelIndex index);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool paintPlaceholder() const override;

private:
    bool isDragSelecting() const { return state() == QAbstractItemView::DragSelectingState; }
    // The photos of dropped data that the grid takes; empty when none.
    KXFotoList droppedFotos(const QMimeData* data) const;

    KXOrderItemDelegate* myDelegate;
    int myColumnCount = DEFAULT_COLUMN_COUNT;
    bool myDoubleClickPending = false;
    QPoint myDoubleClickPosition;
    KXPlaceHolderWidget* myPlaceHolder;
};
