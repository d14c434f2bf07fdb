#include "KXSaveInBackground.h"

#include "KXApplicationController.h"
#include "KXAutosaveSnapshot.h"
#include "KXBackgroundJobManager.h"
#include "KXBackgroundJobSavePhotoFunModel.h"
#include "KXBackgroundJobSaveShoppingCart.h"
#include "KXBackgroundTask.h"
#include "KXModel.h"
#include "KXPhotoFunController.h"
#include "KXProjectDocumentBuilder.h"

#include <QFileInfo>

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
    // Unchanged since it was opened or saved, its project file holds it
    // all: a copy would only take the window's time (a big book's takes
    // a fifth of a second) and be offered after a crash as unsaved.
    if (!model->isModified() && QFileInfo(model->file()).isFile())
        return;
    model->logFillLevel();
    if (KXProjectDocumentBuilder::areasOf(*model) >= KXProjectDocumentBuilder::BUILT_IN_STEPS_FROM_AREAS) {
        // The snapshot being built takes the newest state anyway.
        if (!mySnapshot) {
            mySnapshot = new KXAutosaveSnapshot(model, this);
            connect(mySnapshot, &KXAutosaveSnapshot::finished, this, [this] {
                mySnapshot->deleteLater();
                mySnapshot = nullptr;
            });
        }
        return;
    }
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
