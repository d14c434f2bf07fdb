/*
 * Shows the photos as a grid of icons and translates between the view's indexes and KXFoto values.
 * Reading goes through the model's FotoRole, while selectFotos needs KXFotoListModel itself for
 * its lookup by path and does nothing with another model. Both a changed selection and a model
 * reset end in fotoSelectionChanged with the photos selected at that time.
 */
#include "KXFotoListView.h"

#include "KXFotoListModel.h"

#include <QItemSelectionModel>
#include <algorithm>

KXFotoListView::KXFotoListView(QWidget* parent) : QListView(parent)
{
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDragEnabled(true);
    setDefaultDropAction(Qt::CopyAction);
    setUniformItemSizes(true);
    setSpacing(2);
    setWordWrap(false);
}

void KXFotoListView::setModel(QAbstractItemModel* model)
{
    // The base class creates a new selection model here, so the connection to it has to come after
    // this call.
    QListView::setModel(model);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { emit fotoSelectionChanged(selectedFotos()); });
    // A new folder drops the old selection without a selection signal.
    connect(model, &QAbstractItemModel::modelReset, this, [this] { emit fotoSelectionChanged(selectedFotos()); });
}

KXFoto KXFotoListView::fotoOf(const QModelIndex& index) const
{
    return index.data(KXFotoListModel::FotoRole).value<KXFoto>();
}

KXFotoList KXFotoListView::fotos() const
{
    KXFotoList fotos;
    if (!model())
        return fotos;
    for (int row = 0; row < model()->rowCount(); ++row)
        fotos << fotoOf(model()->index(row, 0));
    return fotos;
}

KXFotoList KXFotoListView::selectedFotos() const
{
    KXFotoList fotos;
    if (!selectionModel())
        return fotos;
    QModelIndexList rows = selectionModel()->selectedIndexes();
    // Selected indexes come in no fixed order; sorting by row gives the order on screen.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& index : qAsConst(rows))
        fotos << fotoOf(index);
    return fotos;
}

void KXFotoListView::selectFotos(const KXFotoList& fotos)
{
    auto* list = qobject_cast<KXFotoListModel*>(model());
    if (!list || !selectionModel())
        return;
    // Collected first and applied in one call, so listeners get one change instead of one for each
    // photo.
    QItemSelection selection;
    QModelIndex first;
    for (const KXFoto& foto : fotos) {
        const int row = list->rowOf(foto);
        if (row < 0)
            continue;
        const QModelIndex index = list->index(row);
        selection.select(index, index);
        if (!first.isValid())
            first = index;
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (first.isValid()) {
        // NoUpdate moves only the current item; the selection just made stays. The current photo
        // is the first one given that is in the list: for photos in rows 5 and 2, row 5.
        selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        scrollTo(first);
    }
}
