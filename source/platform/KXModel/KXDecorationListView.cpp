/*
 * Sets up the picture grid, connects it to a decoration model and selects decorations by id. A
 * double click is turned into decorationChosen with the id the model gives under Qt::UserRole.
 */
#include "KXDecorationListView.h"

#include "KXDecorationListModel.h"

#include <QItemSelectionModel>

KXDecorationListView::KXDecorationListView(QWidget* parent) : KXListView(parent)
{
    setObjectName(QStringLiteral("decorationListView"));
    setViewMode(QListView::IconMode);
    setIconSize(QSize(72, 72));
    setGridSize(QSize(90, 90));
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setUniformItemSizes(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        const QString id = index.data(Qt::UserRole).toString();
        if (!id.isEmpty())
            emit decorationChosen(id);
    });
}

void KXDecorationListView::setDecorationModel(KXDecorationListModel* model)
{
    myModel = model;
    // setModel() makes a new selection model without deleting the old one. Setting the same model
    // again keeps the current one, hence the comparison.
    QItemSelectionModel* previous = selectionModel();
    setModel(model);
    if (previous && previous != selectionModel())
        previous->deleteLater();
    // The model renders its icons at the size the view shows.
    if (model)
        model->setItemSize(iconSize());
}

void KXDecorationListView::selectDecoration(const KXDesignElementID& id, const KXClipartConfiguration& configuration)
{
    if (!myModel || !selectionModel())
        return;
    const QModelIndex index = myModel->indexOfDesignElementID(id);
    if (!index.isValid())
        return;
    // Stored before the selection changes, so that slots reacting to the change already read the
    // new configuration.
    myConfiguration = configuration;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}
