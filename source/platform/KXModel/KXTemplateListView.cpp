/*
 * Shows a template model as a grid of icons and hands its icon size on to the model, whether the
 * model or the size is set first.
 */
#include "KXTemplateListView.h"

#include "KXTemplateListModel.h"

#include <QItemSelectionModel>

KXTemplateListView::KXTemplateListView(QWidget* parent) : KXListView(parent)
{
    setObjectName(QStringLiteral("templateListView"));
    setViewMode(QListView::IconMode);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setUniformItemSizes(true);
    setWordWrap(true);
    setSpacing(6);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setPreferedIconSize(QSize(150, 150));
}

void KXTemplateListView::setTemplateModel(KXTemplateListModel* model, QItemSelectionModel* selection)
{
    myModel = model;
    QItemSelectionModel* own = selectionModel();
    setModel(model);
    // setModel made a selection model of its own, replaced by the pane's.
    if (selection && selection->model() == model) {
        QItemSelectionModel* made = selectionModel();
        setSelectionModel(selection);
        // When the view already has this model, setModel changes nothing and made is the selection
        // model from before, which is not this call's to delete.
        if (made != own && made != selection)
            made->deleteLater();
    }
    if (model)
        model->setIconSize(iconSize());
}

void KXTemplateListView::setPreferedIconSize(const QSize& size)
{
    setIconSize(size);
    // The cell leaves room for two lines of text under the icon: a 150 wide icon gets a cell 162
    // wide.
    setGridSize(size + QSize(12, 12 + fontMetrics().height() * 2));
    if (myModel)
        myModel->setIconSize(size);
}
