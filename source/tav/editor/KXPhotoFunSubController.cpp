#include "KXPhotoFunSubController.h"

#include "KXGraphicsPagesView.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"

void KXPhotoFunSubController::setModel(KXModel* model)
{
    myModel = model;
}

KXModel* KXPhotoFunSubController::model() const
{
    return qobject_cast<KXModel*>(myModel.data());
}

KXGraphicsPagesView* KXPhotoFunSubController::graphicsPagesView() const
{
    return KXPhotoFunController::instance()->graphicsPagesView();
}

// Without a page canvas (it went with the editor's widgets) nothing is selected or shown.
KXAreaAbstract* KXPhotoFunSubController::activeArea() const
{
    KXGraphicsPagesView* view = graphicsPagesView();
    return view ? view->activeArea() : nullptr;
}

KXPage* KXPhotoFunSubController::activePage() const
{
    KXGraphicsPagesView* view = graphicsPagesView();
    return view ? view->activePage() : nullptr;
}

KXAreaAbstractList KXPhotoFunSubController::selectedAreas() const
{
    KXGraphicsPagesView* view = graphicsPagesView();
    return view ? view->selectedAreas() : KXAreaAbstractList();
}

QList<KXPage*> KXPhotoFunSubController::visiblePages() const
{
    KXGraphicsPagesView* view = graphicsPagesView();
    return view ? view->visiblePages() : QList<KXPage*>();
}

KXScene* KXPhotoFunSubController::currentScene() const
{
    KXGraphicsPagesView* view = graphicsPagesView();
    return view ? view->currentScene() : nullptr;
}

KXArticle KXPhotoFunSubController::article() const
{
    // The pages of a product share its article.
    if (activePage() && activePage()->model())
        return activePage()->model()->article();
    return model() ? model()->article() : KXArticle::null();
}
