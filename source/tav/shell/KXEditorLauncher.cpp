#include "KXEditorLauncher.h"

#include "KXApplicationController.h"
#include "KXMainWindow.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXPhotoFunController.h"

#include <QDebug>

bool KXEditorLauncher::loadComplexProduct(const QFileInfo& file, const QDomElement& root, KXModelLoadMode mode)
{
    KXModel* model = KXModelLoadController::createModel(root);
    if (!model) {
        qWarning().noquote() << "no product in" << file.absoluteFilePath();
        return false;
    }
    model->setModified(mode == KXModelLoadRestored);
    KXPhotoFunController::instance()->setModel(model);
    if (!KXApplicationController::instance()->changeTo(KXProgramModeEditor))
        return false;
    KXMainWindow* window = KXMainWindow::instance();
    window->setWindowCaption(model->title().isEmpty() ? file.completeBaseName() : model->title());
    window->setWindowModified(model->isModified());
    return true;
}
