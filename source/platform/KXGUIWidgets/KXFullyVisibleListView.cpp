/*
 * Sizes a list view to the full height of its rows and turns both scroll bars off. sizeHint() adds
 * up the rows, minimumSizeHint() asks for the same height so that a layout does not squeeze the
 * list, and setModel() ties the model's row changes to rowsChanged(), which makes the layout ask
 * again.
 */
#include "KXFullyVisibleListView.h"

#include <QScrollBar>

KXFullyVisibleListView::KXFullyVisibleListView(QWidget* parent) : QListView(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

void KXFullyVisibleListView::setInternalDragAndDropEnabled(bool enabled)
{
    setDragEnabled(enabled);
    setAcceptDrops(enabled);
    setDropIndicatorShown(enabled);
    setDragDropMode(enabled ? QAbstractItemView::InternalMove : QAbstractItemView::NoDragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

void KXFullyVisibleListView::configureInvisibleSingeSelection()
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    QPalette palette = this->palette();
    // The selection itself still works; only its background vanishes, and selected text keeps the
    // normal text colour.
    palette.setColor(QPalette::Highlight, Qt::transparent);
    palette.setColor(QPalette::HighlightedText, palette.color(QPalette::Text));
    setPalette(palette);
}

void KXFullyVisibleListView::setModel(QAbstractItemModel* model)
{
    // These connections outlive a change of model, so the former model would go on triggering new
    // layouts, and setting the same model twice would connect it twice.
    for (const QMetaObject::Connection& connection : qAsConst(myModelConnections))
        disconnect(connection);
    myModelConnections.clear();
    QListView::setModel(model);
    if (!model)
        return;
    myModelConnections << connect(model, &QAbstractItemModel::rowsInserted, this, &KXFullyVisibleListView::rowsChanged)
                       << connect(model, &QAbstractItemModel::rowsRemoved, this, &KXFullyVisibleListView::rowsChanged)
                       << connect(model, &QAbstractItemModel::modelReset, this, &KXFullyVisibleListView::rowsChanged)
                       << connect(model, &QAbstractItemModel::layoutChanged, this, &KXFullyVisibleListView::rowsChanged);
    rowsChanged();
}

QSize KXFullyVisibleListView::sizeHint() const
{
    int height = 2 * frameWidth();
    if (model()) {
        // Three rows of 20 with spacing 2 and a frame of 1 give 2 + 3 * (20 + 4) = 74. A row
        // without a hint reports -1 and counts as 0.
        for (int row = 0; row < model()->rowCount(rootIndex()); ++row)
            height += qMax(sizeHintForRow(row), 0) + 2 * spacing();
    }
    // An empty list, or one without a model, still keeps 4 pixels inside its frame.
    return QSize(QListView::sizeHint().width(), qMax(height, 2 * frameWidth() + 4));
}

QSize KXFullyVisibleListView::minimumSizeHint() const
{
    return QSize(QListView::minimumSizeHint().width(), sizeHint().height());
}

void KXFullyVisibleListView::rowsChanged()
{
    updateGeometry();
}
