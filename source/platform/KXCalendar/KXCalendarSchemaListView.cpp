/*
 * Lays a schema list out in equal cells and reports the schema that becomes current. The grid is
 * computed again when the column count, the model or the widget's size changes. A new icon size
 * takes effect at the next of these, so set it first.
 */
#include "KXCalendarSchemaListView.h"

#include "KXCalendarSchemaListModel.h"

#include <QScrollBar>

namespace {
const int SPACING = 6;
const int TEXT_HEIGHT = 20;
}

KXCalendarSchemaListView::KXCalendarSchemaListView(QWidget* parent) : QListView(parent)
{
    setObjectName(QStringLiteral("calendarSchemaListView"));
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setWrapping(true);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void KXCalendarSchemaListView::setColumnCount(int columns)
{
    // At least one column, since updateGrid() divides by this number.
    myColumns = qMax(1, columns);
    updateGrid();
}

void KXCalendarSchemaListView::setModel(QAbstractItemModel* model)
{
    QListView::setModel(model);
    updateGrid();
}

QSize KXCalendarSchemaListView::sizeHint() const
{
    const QSize cell = QSize(iconSize().width() + SPACING, iconSize().height() + TEXT_HEIGHT + SPACING);
    return QSize(cell.width() * myColumns + verticalScrollBar()->sizeHint().width() + 2 * frameWidth(),
                 cell.height() * 2 + 2 * frameWidth());
}

void KXCalendarSchemaListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QListView::currentChanged(current, previous);
    // When the current item is cleared, nothing is announced.
    if (current.isValid())
        emit colorSchemaChanged(current.data(KXCalendarSchemaListModel::SchemaIdRole).toString());
}

void KXCalendarSchemaListView::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    updateGrid();
}

// With 3 columns and icons 150 wide, a viewport of 600 gives cells of 200. At 420 the share of 140
// is below 150 + 6, so cells are 156 wide and only two fit in a row.
void KXCalendarSchemaListView::updateGrid()
{
    // The columns share the width; a cell never gets smaller than an icon.
    const int width = viewport()->width() / myColumns;
    setGridSize(QSize(qMax(width, iconSize().width() + SPACING), iconSize().height() + TEXT_HEIGHT + SPACING));
}
