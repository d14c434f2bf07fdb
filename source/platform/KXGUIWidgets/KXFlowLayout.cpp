/*
 * Arranges items in centred rows that wrap at the available width. arrange() does both the
 * measuring and the placing, so the height that heightForWidth() reports matches what
 * setGeometry() lays out. Items that report themselves empty, such as hidden widgets, take no
 * room, though count() and itemAt() still include them.
 */
#include "KXFlowLayout.h"

#include <QWidget>

KXFlowLayout::KXFlowLayout(QWidget* parent) : QLayout(parent) {}

KXFlowLayout::~KXFlowLayout()
{
    // The layout owns its items; takeAt() returns null once the list is empty, which ends the
    // loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void KXFlowLayout::addItem(QLayoutItem* item)
{
    myItems.append(item);
}

int KXFlowLayout::count() const
{
    return myItems.size();
}

QLayoutItem* KXFlowLayout::itemAt(int index) const
{
    // value() yields null for an index out of range, which is how Qt finds the end of a layout.
    return myItems.value(index);
}

QLayoutItem* KXFlowLayout::takeAt(int index)
{
    return index >= 0 && index < myItems.size() ? myItems.takeAt(index) : nullptr;
}

Qt::Orientations KXFlowLayout::expandingDirections() const
{
    return {};
}

bool KXFlowLayout::hasHeightForWidth() const
{
    return true;
}

int KXFlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize KXFlowLayout::minimumSize() const
{
    // As narrow as the widest item: everything else wraps.
    QSize size;
    for (QLayoutItem* item : myItems)
        if (!item->isEmpty())
            size = size.expandedTo(item->sizeHint());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize KXFlowLayout::sizeHint() const
{
    // All in one row.
    int width = 0;
    int height = 0;
    int shown = 0;
    for (QLayoutItem* item : myItems) {
        if (item->isEmpty())
            continue;
        width += item->sizeHint().width();
        height = qMax(height, item->sizeHint().height());
        ++shown;
    }
    const QMargins margins = contentsMargins();
    return QSize(width + qMax(0, shown - 1) * spacing() + margins.left() + margins.right(),
                 height + margins.top() + margins.bottom());
}

void KXFlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int KXFlowLayout::arrange(const QRect& rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = qMax(0, spacing());
    QList<QLayoutItem*> row;
    int rowWidth = 0;
    int rowHeight = 0;
    int top = area.top();
    auto placeRow = [&] {
        if (place) {
            int left = area.left() + qMax(0, (area.width() - rowWidth) / 2);
            for (QLayoutItem* item : row) {
                const QSize size = item->sizeHint();
                item->setGeometry(QRect(QPoint(left, top + (rowHeight - size.height()) / 2), size));
                left += size.width() + gap;
            }
        }
        top += rowHeight + gap;
        row.clear();
        rowWidth = 0;
        rowHeight = 0;
    };
    for (QLayoutItem* item : myItems) {
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint();
        // With width 100, gap 10 and items 40 wide, two items make 90 and a third would need 140,
        // so it starts a new row. An item wider than the whole area still gets a row of its own.
        if (!row.isEmpty() && rowWidth + gap + size.width() > area.width())
            placeRow();
        rowWidth += (row.isEmpty() ? 0 : gap) + size.width();
        rowHeight = qMax(rowHeight, size.height());
        row.append(item);
    }
    if (!row.isEmpty())
        placeRow();
    // placeRow() adds a gap below each row, so the last one is taken off: two rows of 20 with gap
    // 5 give 50 - 5 = 45.
    const int used = top - area.top() - (top > area.top() ? gap : 0);
    return used + contentsMargins().top() + contentsMargins().bottom();
}
