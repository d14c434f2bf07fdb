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

KXAreaAbstract* KXPhotoFunSubController::activeArea() const
{
    return graphicsPagesView()->activeArea();
}

KXPage* KXPhotoFunSubController::activePage() const
{
    return graphicsPagesView()->activePage();
}

KXAreaAbstractList KXPhotoFunSubController::selectedAreas() const
{
    return graphicsPagesView()->selectedAreas();
}

QList<KXPage*> KXPhotoFunSubController::visiblePages() const
{
    return graphicsPagesView()->visiblePages();
}

KXScene* KXPhotoFunSubController::currentScene() const
{
    return graphicsPagesView()->currentScene();
}

KXArticle KXPhotoFunSubController::article() const
{
    // The pages of a product share its article.
    if (activePage() && activePage()->model())
        return activePage()->model()->article();
    return model() ? model()->article() : KXArticle::null();
}
