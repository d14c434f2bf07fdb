/*
 * Saves a project while leaving the file write to KXProjectFileWriter. start() builds the document
 * on the calling thread, hands it over and marks the model unmodified at once. The writer's signal
 * later brings the outcome to onWritten(), which on failure sets the mark again if that project is
 * still open, and reports the error.
 */
#include "KXProjectWriteInBackground.h"

#include "KXErrorHistory.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXModelSaver.h"
#include "KXPhotoFunController.h"
#include "KXProjectDocumentBuilder.h"
#include "KXProjectFileWriter.h"
#include "KXRequestDiskAccess.h"
#include "KXResponsiveWait.h"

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
    // A big product's document is built in steps while the window draws
    // and its timers run; what the user does waits until it is whole.
    std::function<void()> betweenSteps;
    KXResponsiveWait wait(tr("Speichern"));
    wait.finish();
    if (KXResponsiveWait::onGuiThread()
        && KXProjectDocumentBuilder::areasOf(*model) >= KXProjectDocumentBuilder::BUILT_IN_STEPS_FROM_AREAS)
        betweenSteps = [&wait] { wait.keepAnswering(); };
    // The window's timers run between the build steps, so the model may be deleted meanwhile. The
    // QPointer then turns null and start() returns false without touching it.
    const QPointer<KXModel> saved(model);
    KXModelSaver::Prepared prepared = KXModelSaver::prepare(*model, model->file(), nullptr, betweenSteps);
    if (!saved || prepared.document.isNull())
        return false;
    KXProjectFileWriter::instance()->write(prepared);
    // Cleared before the outcome is known. onWritten() leaves the mark alone on success, so
    // changes made during the write stay marked as unsaved.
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
        // Another project may have been opened during the write; only the one whose file failed is
        // marked.
        if (editor->model()->file() == path) {
            editor->model()->setModified(true);
            editor->setModelDirty(true);
        }
    }
    KXRequestDiskAccess::instance()->saveFailed(errors, path);
}
