/*
 * Shows items as a grid of pictures whose size adjustIconSize() works out from the normal size,
 * the column count, the margins and the viewport's width. The setters and resizeEvent() lead
 * there, so the size follows the dock.
 */
#include "KXContentListView.h"

#include <QResizeEvent>
#include <QScrollBar>

KXContentListView::KXContentListView(QWidget* parent) : KXListView(parent)
{
    setViewMode(QListView::IconMode);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setMouseTracking(true);
    setSpacing(4);
    adjustIconSize();
}

void KXContentListView::setItemMargins(const QMargins& margins)
{
    myItemMargins = margins;
    adjustIconSize();
}

void KXContentListView::setGridColumns(int columns)
{
    myGridColumns = qMax(0, columns);
    adjustIconSize();
}

void KXContentListView::setNormalIconSize(const QSize& size)
{
    if (!size.isValid())
        return;
    myNormalIconSize = size;
    adjustIconSize();
}

void KXContentListView::resizeEvent(QResizeEvent* event)
{
    KXListView::resizeEvent(event);
    adjustIconSize();
}

// With a number of columns the pictures share the width the view has,
// keeping the normal size's proportions.
void KXContentListView::adjustIconSize()
{
    QSize icon = myNormalIconSize;
    if (myGridColumns > 0) {
        // A hidden scroll bar's width is held back, so the pictures need not shrink when it
        // appears and narrows the viewport.
        const int scrollBar = verticalScrollBar()->isVisible() ? 0 : verticalScrollBar()->sizeHint().width();
        // With the bar visible, a viewport of 400, 2 columns, spacing 4 and no margins, cell is
        // 200 - 8 = 192, so a 150x150 normal size grows to 192x192.
        const int cell = (viewport()->width() - scrollBar) / myGridColumns - 2 * spacing();
        const int width = cell - myItemMargins.left() - myItemMargins.right();
        // At 16 pixels or less the normal size stays in use.
        if (width > 16)
            icon = QSize(width, width * myNormalIconSize.height() / qMax(1, myNormalIconSize.width()));
    }
    if (icon == iconSize())
        return;
    setIconSize(icon);
    setGridSize(QSize(icon.width() + myItemMargins.left() + myItemMargins.right() + 2 * spacing(),
                      icon.height() + myItemMargins.top() + myItemMargins.bottom() + 2 * spacing()));
}
