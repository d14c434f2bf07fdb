/*
 * Lays out equal cells for calendar designs and turns mouse input on them into signals. Column
 * count, preview size and grid flag feed cellSize(), and their setters as well as a resize end in
 * updateGrid(), which asks for a new layout. The pointer position goes on to the delegate, while a
 * left release on the info icon or a double click on a cell is reported to the outside.
 */
#include "KXExpandedCategoryGroupListView.h"

#include "KXCalendarExampleTemplateDelegate.h"

#include <QMouseEvent>

namespace {
const int ICON = 18;
}

KXExpandedCategoryGroupListView::KXExpandedCategoryGroupListView(QWidget* parent) : QListView(parent)
{
    setProperty("cssstyle", QStringLiteral("KXExpandedCategoryGroupListView"));
    setViewMode(QListView::ListMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    // Without tracking, move events would arrive only while a button is held, and the delegate
    // would not learn of plain hovering.
    setMouseTracking(true);
    // The view does not take ownership of a delegate set on it; the parent given here deletes it.
    setItemDelegate(new KXCalendarExampleTemplateDelegate(this));
}

void KXExpandedCategoryGroupListView::setItemSize(const QSize& size)
{
    // A size with a zero side still counts as valid, which is why cellSize() checks the width
    // before dividing by it.
    if (size.isValid() && size != myItemSize) {
        myItemSize = size;
        updateGrid();
    }
}

void KXExpandedCategoryGroupListView::setGridColumnCount(int columns)
{
    const int count = qMax(1, columns);
    if (count != myColumns) {
        myColumns = count;
        updateGrid();
    }
}

void KXExpandedCategoryGroupListView::setVHAlignment(bool grid)
{
    myGrid = grid;
    setWrapping(grid);
    updateGrid();
}

QSize KXExpandedCategoryGroupListView::cellSize() const
{
    const int gap = spacing();
    // The list lays the first cell out one gap from the edge and every cell
    // with a gap on either side: K cells take gap + K * (width + 2 * gap).
    // A wider cell would push the last one of a row into the next.
    const int available = qMax(1, viewport()->width() - gap);
    // Outside the grid the column count is kept but not used: one cell takes the whole row.
    const int columns = myGrid ? myColumns : 1;
    // With a viewport of 600, a gap of 4 and 3 columns: 596 / 3 = 198, less 8 gives 190, and 4 + 3
    // * 198 = 598 still fits.
    const int width = qMax(1, available / columns - 2 * gap);
    if (!myGrid)
        return QSize(width, myItemSize.height() + 2 * CELL_PADDING);
    const int previewWidth = qMax(1, width - 2 * CELL_PADDING);
    // Keeps the page's proportions: a cell width of 190 leaves 178 for the preview, and a 106 x
    // 150 page then gets 178 * 150 / 106 = 251 in height.
    const int previewHeight = myItemSize.width() > 0 ? previewWidth * myItemSize.height() / myItemSize.width() : 0;
    const int strip = myShowWoodenStrip ? qRound(previewHeight * 0.06) : 0;
    return QSize(width, previewHeight + strip + NAME_HEIGHT + 2 * CELL_PADDING);
}

QRect KXExpandedCategoryGroupListView::infoIconRect(const QRect& cell)
{
    return QRect(cell.right() - CELL_PADDING - ICON, cell.top() + CELL_PADDING, ICON, ICON);
}

QRect KXExpandedCategoryGroupListView::previewButtonRect(const QRect& cell)
{
    // Stays clear of the name's height: a cell from y = 0 to 301 puts the icon at 253 to 270.
    return QRect(cell.right() - CELL_PADDING - ICON, cell.bottom() - CELL_PADDING - NAME_HEIGHT - ICON, ICON, ICON);
}

void KXExpandedCategoryGroupListView::mouseMoveEvent(QMouseEvent* event)
{
    // With a delegate of another class the cast gives null and the move is handled by the list
    // alone.
    if (auto* delegate = qobject_cast<KXCalendarExampleTemplateDelegate*>(itemDelegate()))
        delegate->setMousePosition(event->pos());
    QListView::mouseMoveEvent(event);
}

void KXExpandedCategoryGroupListView::mouseReleaseEvent(QMouseEvent* event)
{
    // Looked up before the base class runs, as its click signals may reach slots that rearrange
    // the list.
    const QModelIndex index = indexAt(event->pos());
    QListView::mouseReleaseEvent(event);
    if (index.isValid() && event->button() == Qt::LeftButton && infoIconRect(visualRect(index)).contains(event->pos()))
        emit infoIconClicked(index);
}

void KXExpandedCategoryGroupListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListView::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        emit itemDoubleClicked(index);
}

void KXExpandedCategoryGroupListView::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    updateGrid();
}

void KXExpandedCategoryGroupListView::updateGrid()
{
    // The layout is delayed until control returns to the event loop, so several setter calls in a
    // row cost one pass.
    scheduleDelayedItemsLayout();
    viewport()->update();
}
