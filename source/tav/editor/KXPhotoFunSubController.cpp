/*
 * Forwards a sub-controller's questions to the single editor instance at the moment they are
 * asked, so that apart from the product nothing is stored that could go stale. The current scene
 * comes from the canvas and the handles from that scene, and a missing link makes the later ones
 * null.
 */
#include "KXPhotoFunSubController.h"

#include "KXGraphicsPagesView.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXPhotoFunController.h"

void KXPhotoFunSubController::setModel(KXModel* model)
{
    myModel = model;
}

KXModel* KXPhotoFunSubController::model() const
{
    // The guarded pointer turns null when the product is deleted, so callers must expect null even
    // after setModel.
    return qobject_cast<KXModel*>(myModel.data());
}

KXGraphicsPagesView* KXPhotoFunSubController::graphicsPagesView() const
{
    return KXPhotoFunController::instance()->graphicsPagesView();
}

// The canvas goes with the main window, while queued checks may still
// reach a sub-controller: these answer "nothing" without a canvas.
KXAreaAbstract* KXPhotoFunSubController::activeArea() const
{
    return KXPhotoFunController::instance()->activeArea();
}

KXPage* KXPhotoFunSubController::activePage() const
{
    return KXPhotoFunController::instance()->activePage();
}

KXAreaAbstractList KXPhotoFunSubController::selectedAreas() const
{
    return KXPhotoFunController::instance()->selectedAreas();
}

QList<KXPage*> KXPhotoFunSubController::visiblePages() const
{
    return KXPhotoFunController::instance()->visiblePages();
}

KXScene* KXPhotoFunSubController::currentScene() const
{
    KXGraphicsPagesView* canvas = graphicsPagesView();
    return canvas ? canvas->currentScene() : nullptr;
}

KXGraphicsAdorner* KXPhotoFunSubController::currentAdorner() const
{
    KXScene* scene = currentScene();
    return scene ? scene->graphicsAdorner() : nullptr;
}

KXArticle KXPhotoFunSubController::article() const
{
    // The pages of a product share its article.
    if (activePage() && activePage()->model())
        return activePage()->model()->article();
    return model() ? model()->article() : KXArticle::null();
}
