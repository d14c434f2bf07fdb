#include "KXSaveInBackground.h"

#include "KXApplicationController.h"
#include "KXBackgroundJobManager.h"
#include "KXBackgroundJobSavePhotoFunModel.h"
#include "KXBackgroundJobSaveShoppingCart.h"
#include "KXBackgroundTask.h"
#include "KXPhotoFunController.h"

KXSaveInBackground::KXSaveInBackground()
{
    myTimer.setSingleShot(true);
    connect(&myTimer, &QTimer::timeout, this, &KXSaveInBackground::onTimeout);
}

void KXSaveInBackground::updateState()
{
    if (myTimer.isActive())
        return;
    myTimer.setInterval(AUTOSAVE_INTERVAL);
    myTimer.start();
}

void KXSaveInBackground::onTimeout()
{
    switch (KXApplicationController::instance()->currentModeID()) {
    case KXProgramModeEditor:
        saveModel();
        break;
    case KXProgramModeCart:
    case KXProgramModeFotos:
        saveShoppingCart();
        break;
    default:
        break;
    }
}

void KXSaveInBackground::saveModel()
{
    if (!KXApplicationController::instance()->autosaveEnabled())
        return;
    QMutexLocker locker(&myMutex);
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    if (!editor->hasProduct())
        return;
    KXModel* model = editor->model();
    model->logFillLevel();
    KXBackgroundTask task;
    task.addJob(KXBackgroundJobSavePhotoFunModel(model));
    KXBackgroundJobManager::instance()->schedule(task, 1);
}

void KXSaveInBackground::saveShoppingCart()
{
    KXBackgroundTask task;
    task.addJob(KXBackgroundJobSaveShoppingCart());
    KXBackgroundJobManager::instance()->schedule(task, 1);
}
