/*
 * Joins the list model of a template's double pages with a selection model and turns user actions
 * into signals. onBookTemplateChange() hands the template to the model, jumpTo() moves the current
 * row and currentDoublePageIndex() reads it back. A double click sends out all that identifies the
 * page: template, page index, spot color and alternative.
 */
#include "KXBookTemplatePagesSelectionController.h"

#include "KXBookTemplateListModel.h"
#include "KXDesignStyleRegistry.h"

#include <QItemSelectionModel>

// The base class receives the new model first, so model() can already be used to create the
// selection model.
KXBookTemplatePagesSelectionController::KXBookTemplatePagesSelectionController()
    : KXContentController(new KXBookTemplateListModel(), 4096), mySelectionModel(new QItemSelectionModel(model(), this))
{
    // After a reset the rows may stand for other pages, so an old selection must not carry over.
    connect(model(), &QAbstractItemModel::modelReset, mySelectionModel, &QItemSelectionModel::clearSelection);
    connect(KXDesignStyleRegistry::instance(), &KXDesignStyleRegistry::reloaded, this,
            &KXBookTemplatePagesSelectionController::updateCategories);
}

KXBookTemplateListModel* KXBookTemplatePagesSelectionController::listModel() const
{
    return qobject_cast<KXBookTemplateListModel*>(model());
}

double KXBookTemplatePagesSelectionController::preferedIconRatio() const
{
    return listModel()->preferedIconRatio();
}

// Alternatives have rows of their own: the double page's row is the one
// of the double page itself.
void KXBookTemplatePagesSelectionController::jumpTo(int theDoublePageIndex)
{
    for (int row = 0; row < listModel()->rowCount(); ++row) {
        const KXBookTemplateDoublePage page = listModel()->doublePageAt(listModel()->index(row, 0));
        // A page and its alternatives share one index: if index 3 has a row of its own and two
        // alternatives, only its own row matches.
        if (page.index() == theDoublePageIndex && !page.isAlternative()) {
            mySelectionModel->setCurrentIndex(listModel()->index(row, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Current);
            break;
        }
    }
    // Sent even when no row matched; the current row is then unchanged.
    emit pleaseCheckActions();
}

int KXBookTemplatePagesSelectionController::currentDoublePageIndex() const
{
    const QModelIndex current = mySelectionModel->currentIndex();
    return current.isValid() ? current.data(KXBookTemplateListModel::DOUBLE_PAGE_INDEX_ROLE).toInt() : -1;
}

void KXBookTemplatePagesSelectionController::updateCategoriesNow()
{
    // The base class updates first, so listeners hear of the templates after its work is done.
    KXContentController::updateCategoriesNow();
    emit availableBookTemplatesChanged(KXDesignStyleRegistry::instance()->bookTemplates());
}

void KXBookTemplatePagesSelectionController::onBookTemplateChange(const KXDesignStyle& theBookTemplate)
{
    listModel()->setBookTemplate(theBookTemplate);
}

void KXBookTemplatePagesSelectionController::onBookTemplatePageDoubleClick(const QModelIndex& theModelIndex)
{
    // Page and alternative are read from the clicked row, not from the current one, so a double
    // click on an alternative announces that alternative.
    emit bookTemplatePageDoubleClicked(listModel()->bookTemplate(),
                                       theModelIndex.data(KXBookTemplateListModel::DOUBLE_PAGE_INDEX_ROLE).toInt(),
                                       listModel()->selectedSpotColor(),
                                       theModelIndex.data(KXBookTemplateListModel::ALTERNATIVE_INDEX_ROLE).toInt());
}
