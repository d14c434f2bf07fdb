#include "KXPageNavigationController.h"

#include "KXModel.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"

KXPageNavigationController::KXPageNavigationController(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("pageNavigationController"));
}

KXScene* KXPageNavigationController::currentScene() const
{
    KXModel* model = KXPhotoFunController::instance()->model();
    return model ? model->allScenes().value(myIndex) : nullptr;
}

void KXPageNavigationController::gotoEditorStartScene()
{
    KXModel* model = KXPhotoFunController::instance()->model();
    myIndex = 0;
    if (model && model->allScenes().size() > 1) {
        const KXScene* first = model->allScenes().first();
        if (first->pages().size() == 1 && first->pages().first()->pageType() == 1)
            myIndex = 1;
    }
    emit currentSceneChanged(currentScene());
}
