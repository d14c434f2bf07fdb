/*
 * Opens, feeds and clears away the one preview dialog. show() has the factory build and wire the
 * dialog, then sends it the double page through bundleHasChanged, which the editor's page
 * navigation also calls while the preview is open. Every way of ending the dialog leads to
 * dialogDestroyed, which stops following the editor, restores the scene's scale and forgets the
 * pointers, so that the next show() starts afresh.
 */
#include "KXPhotoFunPreviewController.h"

#include "KXAreaSettingController.h"
#include "KXPage.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXPhotoFunPreviewFactory.h"
#include "KXScene.h"
#include "KXTextSettings.h"

#include <QCoreApplication>
#include <QDialog>

KXPhotoFunPreviewController::KXPhotoFunPreviewController() : KXController(nullptr, "KXPhotoFunPreviewController") {}

QString KXPhotoFunPreviewController::pageNumberText(int visiblePageNumber)
{
    // Translated once: the language does not change while the program runs.
    static const QString text = tr("Seite %1");
    return visiblePageNumber > 0 ? text.arg(visiblePageNumber) : QString();
}

void KXPhotoFunPreviewController::show(KXPhotoFunController* theController, KXScene* theBundle)
{
    if (theBundle)
        mySavedScale = theBundle->scale();
    QMutexLocker locker(&myMutex);
    if (theController == myController && myDialog) {
        // Calling this under the lock works because bundleHasChanged does not take the mutex
        // itself. A null page is passed on too and empties both page numbers.
        if (theBundle != myScene)
            bundleHasChanged(theBundle);
        return;
    }
    if (myDialog) {
        // The dialog's destruction handler takes the lock itself.
        QDialog* former = myDialog;
        // QMutex is not recursive: deleting the dialog runs dialogDestroyed at once in this
        // thread, and it would wait forever for a lock still held here.
        locker.unlock();
        delete former;
        locker.relock();
    }
    followEditor(false);
    myController = theController;
    followEditor(true);
    myDialog = KXPhotoFunPreviewFactory::createDialog(nullptr, this);
    myDialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(myDialog, &QObject::destroyed, this, &KXPhotoFunPreviewController::dialogDestroyed);
    connect(QCoreApplication::instance(), &QObject::destroyed, myDialog, &QWidget::close);
    // Must follow createDialog: the canvas and the labels learn the page only from these signals,
    // so an earlier call would leave the new dialog empty.
    bundleHasChanged(theBundle);
    myDialog->showFullScreen();
}

void KXPhotoFunPreviewController::followEditor(bool follow)
{
    if (!myController)
        return;
    KXPageNavigationController* navigation = myController->pageNavigationController();
    // The unique connection keeps a repeated call from delivering each page change twice.
    if (follow)
        connect(navigation, &KXPageNavigationController::currentSceneChanged, this,
                &KXPhotoFunPreviewController::bundleHasChanged, Qt::UniqueConnection);
    else
        disconnect(navigation, &KXPageNavigationController::currentSceneChanged, this,
                   &KXPhotoFunPreviewController::bundleHasChanged);
}

void KXPhotoFunPreviewController::bundleHasChanged(KXScene* theNewBundle)
{
    myScene = theNewBundle;
    QString left;
    QString right;
    // Page numbers need a left and a right page lying side by side; a single page or another
    // arrangement gets two empty labels.
    if (theNewBundle && theNewBundle->pages().size() >= 2 && theNewBundle->isHorizontal()) {
        left = pageNumberText(theNewBundle->leftPage()->visiblePageNumber());
        right = pageNumberText(theNewBundle->rightPage()->visiblePageNumber());
    }
    emit bundleChanged(theNewBundle);
    emit leftPageNumberChanged(left);
    emit rightPageNumberChanged(right);
}

void KXPhotoFunPreviewController::dialogDestroyed()
{
    QMutexLocker locker(&myMutex);
    followEditor(false);
    // A scale of 0 means that none was ever saved. The scene pointer turns null by itself if the
    // scene was deleted meanwhile.
    if (myScene && mySavedScale > 0)
        myScene->setScale(mySavedScale);
    // Kept in a local because myController is cleared before the editor is used for the last time.
    KXPhotoFunController* editor = myController;
    myScene = nullptr;
    myController = nullptr;
    myDialog = nullptr;
    if (editor)
        editor->areaSettingController()->setSyntaxHighlightingEnabled(KXTextSettings::instance()->spellChecking());
}
