#include "KXBackgroundJobSavePhotoFunModel.h"

#include "KXAreaAbstract.h"
#include "KXFileHandler.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXModelSaver.h"
#include "KXPage.h"
#include "KXProjectFileCheck.h"
#include "KXRequestDiskAccess.h"
#include "KXScene.h"
#include "KXUndoControllerManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <atomic>

QRecursiveMutex KXBackgroundJobSavePhotoFunModel::myMutex;

namespace {
std::atomic<quint64> theLastSnapshot{0};
// Per copy, the newest snapshot written; guarded by the class mutex.
QHash<QString, quint64> theWrittenSnapshots;
// The user hears of failed copies once, and of a product beyond the bounds
// once, until a copy is written again.
std::atomic<bool> theFailureShown{false};
std::atomic<bool> theBoundShown{false};

void tellTheUser(const QString& reason, bool beyondBounds)
{
    std::atomic<bool>& shown = beyondBounds ? theBoundShown : theFailureShown;
    if (shown.exchange(true) || !QCoreApplication::instance())
        return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [reason, beyondBounds] {
            if (beyondBounds)
                KXRequestDiskAccess::instance()->autosaveBeyondBounds(reason);
            else
                KXRequestDiskAccess::instance()->autosaveFailed(reason);
        },
        Qt::QueuedConnection);
}
}

KXBackgroundJobSavePhotoFunModel::KXBackgroundJobSavePhotoFunModel(KXModel* model) : myModel(model)
{
    determineResources();
    myInsideMacro = KXUndoControllerManager::isInsideMacro(model);
    if (model && !myInsideMacro) {
        myDocument = KXModelSaver::toDocument(*model);
        // The copy lies in the temporary folder: a restored product must
        // get its own project file back, or saving it would write there.
        myDocument.documentElement().setAttribute(PROJECT_FILE_ATTRIBUTE, model->file());
        mySnapshot = ++theLastSnapshot;
        myTarget = KXModelLoadController::autoRestoreFile(*model);
    }
}

void KXBackgroundJobSavePhotoFunModel::determineResources()
{
    myResources.clear();
    if (!myModel)
        return;
    myResources.insert(KXResourceID(QFileInfo(myModel->file()).fileName(), 0));
    // The photos of photo areas, photo backgrounds and legacy maps.
    for (const KXScene* scene : myModel->scenes()) {
        for (const KXPage* page : scene->pages()) {
            for (const KXAreaAbstract* area : page->findSomeAreas(PHOTO_AREA_TYPES)) {
                if (area->foto().isValid())
                    myResources.insert(KXResourceID(area->foto().path(), 0));
            }
        }
    }
}

bool KXBackgroundJobSavePhotoFunModel::doStuff() const
{
    if (myInsideMacro)
        return true;
    if (myTarget.isEmpty())
        return false;
    QMutexLocker locker(&myMutex);
    // A product closed since the job was made (or while it waited for an
    // earlier save) is not written back.
    if (myModel.isNull())
        return true;
    // The pool may start jobs out of order: an older state never replaces
    // a newer one.
    if (theWrittenSnapshots.value(myTarget) > mySnapshot)
        return true;
    QElapsedTimer timer;
    timer.start();
    QStringList errors;
    KXProjectFileCheck::Verdict verdict = KXProjectFileCheck::Acceptable;
    if (!KXModelLoadController::saveAsAutoRestore(myDocument.toByteArray(), myTarget, &errors, &verdict)) {
        // No "autosaving" line for a copy that was not written.
        if (verdict != KXProjectFileCheck::Acceptable) {
            qWarning().noquote() << "autosave refused:" << myTarget << KXProjectFileCheck::describe(verdict)
                                 << "- the last copy stays";
            tellTheUser(errors.join(QLatin1Char(' ')), true);
        } else {
            qWarning().noquote() << "autosave failed:" << myTarget << errors.join(QStringLiteral("; "));
            tellTheUser(errors.join(QLatin1Char(' ')), false);
        }
        return false;
    }
    theFailureShown = false;
    theBoundShown = false;
    qWarning() << "autosaving (" << timer.elapsed() << "msecs)";
    theWrittenSnapshots.insert(myTarget, mySnapshot);
    return true;
}

bool KXBackgroundJobSavePhotoFunModel::operator==(const KXBackgroundJob& other) const
{
    const auto* job = dynamic_cast<const KXBackgroundJobSavePhotoFunModel*>(&other);
    return job && job->myModel == myModel;
}

bool KXBackgroundJobSavePhotoFunModel::moveDir(const QString& from, const QString& to)
{
    KXFileHandler::recursiveRemove(to);
    return QDir().rename(from, to);
}
