#include "KXProjectWriteInBackground.h"

#include "KXErrorHistory.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXModelSaver.h"
#include "KXPhotoFunController.h"
#include "KXProjectFileWriter.h"
#include "KXRequestDiskAccess.h"

#include <QDebug>

KXProjectWriteInBackground::KXProjectWriteInBackground()
{
    connect(KXProjectFileWriter::instance(), &KXProjectFileWriter::written, this,
            &KXProjectWriteInBackground::onWritten);
}

bool KXProjectWriteInBackground::start(KXModel* model)
{
    if (!model || model->file().isEmpty())
        return false;
    KXProjectFileWriter::instance()->write(KXModelSaver::prepare(*model, model->file()));
    model->setModified(false);
    return true;
}

bool KXProjectWriteInBackground::finish()
{
    return KXProjectFileWriter::instance()->finishAll();
}

void KXProjectWriteInBackground::onWritten(const QString& path, bool ok, const QString& error)
{
    if (ok)
        return;
    KXErrorHistory errors;
    KXModelLoadController::noteSaveFailed(&errors, path, error);
    qWarning().noquote() << "saving the project failed:" << path << errors.toString();
    // Still open: its changes are not in the file.
    if (KXPhotoFunController::exists() && KXPhotoFunController::instance()->hasProduct()) {
        KXPhotoFunController* editor = KXPhotoFunController::instance();
        if (editor->model()->file() == path) {
            editor->model()->setModified(true);
            editor->setModelDirty(true);
        }
    }
    KXRequestDiskAccess::instance()->saveFailed(errors, path);
}
