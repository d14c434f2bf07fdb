/*
 * Works out a table's size from its frame, header and rows, and reports the same size as preferred
 * and as minimum.
 */
#include "KXTableView.h"

#include <QHeaderView>

namespace {
const int COLUMN_WIDTH = 90;
}

KXTableView::KXTableView(QWidget* parent) : QTableView(parent) {}

QSize KXTableView::sizeHint() const
{
    const int columns = model() ? model()->columnCount() : 0;
    int height = 2 * frameWidth();
    if (horizontalHeader()->isVisible())
        height += horizontalHeader()->sizeHint().height();
    const int rows = model() ? model()->rowCount() : 0;
    for (int row = 0; row < rows; ++row)
        height += rowHeight(row) > 0 ? rowHeight(row) : verticalHeader()->defaultSectionSize();
    // A frame of 1 and three columns give 2 + 3 * 90 = 272; a table without columns keeps one
    // column's width.
    return QSize(2 * frameWidth() + qMax(1, columns) * COLUMN_WIDTH, height);
}

QSize KXTableView::minimumSizeHint() const
{
    return sizeHint();
}
