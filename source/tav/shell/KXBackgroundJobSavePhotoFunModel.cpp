#include "KXBackgroundJobSavePhotoFunModel.h"

#include "KXAreaAbstract.h"
#include "KXAutosaveReduction.h"
#include "KXDeferredTrackTexts.h"
#include "KXFileHandler.h"
#include "KXModel.h"
#include "KXModelLoadController.h"
#include "KXModelSaver.h"
#include "KXPhotoFunController.h"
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
#include <functional>
#include <utility>

QRecursiveMutex KXBackgroundJobSavePhotoFunModel::myMutex;

namespace {
std::atomic<quint64> theLastSnapshot{0};
// Per copy, the newest snapshot written and the tracks and texts it holds;
// guarded by the class mutex.
QHash<QString, quint64> theWrittenSnapshots;
QHash<QString, QSet<QString>> theHeldParts;
// The user hears of failed copies once, of a product beyond the bounds
// once, and of what a copy leaves out once for each new list, until a
// whole copy is written again. Guarded by the class mutex.
bool theFailureShown = false;
bool theBoundShown = false;
QStringList theLeftOutShown;

// The copy that stays when a new one is not written: its time, null for none.
QDateTime lastCopyOf(const QString& target)
{
    const QFileInfo copy(target);
    return copy.isFile() ? copy.lastModified() : QDateTime();
}

void tellOnTheGuiThread(const std::function<void()>& tell)
{
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), tell, Qt::QueuedConnection);
}

void tellFailed(const QString& reason, const QDateTime& lastCopy, KXModel* model)
{
    QPointer<KXModel> product(model);
    tellOnTheGuiThread([reason, lastCopy, product] {
        // With no copy at all, saving is the one protection left.
        if (KXRequestDiskAccess::instance()->autosaveFailed(reason, lastCopy) && product
            && KXPhotoFunController::instance()->model() == product)
            KXPhotoFunController::instance()->saveInBackground();
    });
}
}

KXBackgroundJobSavePhotoFunModel::KXBackgroundJobSavePhotoFunModel(KXModel* model) : myModel(model)
{
    myInsideMacro = KXUndoControllerManager::isInsideMacro(model);
    if (model && !myInsideMacro) {
        // The tracks' points are made into text by the worker.
        KXAreaFileContext context;
        context.deferredTracks = std::make_shared<KXDeferredTrackTexts>();
        take(KXModelSaver::toDocument(*model, context), context.deferredTracks);
    } else {
        determineResources();
    }
}

KXBackgroundJobSavePhotoFunModel::KXBackgroundJobSavePhotoFunModel(
    KXModel* model, const QDomDocument& document, const std::shared_ptr<KXDeferredTrackTexts>& deferredTracks)
    : myModel(model)
{
    if (model)
        take(document, deferredTracks);
}

void KXBackgroundJobSavePhotoFunModel::take(const QDomDocument& document,
                                            const std::shared_ptr<KXDeferredTrackTexts>& deferredTracks)
{
    determineResources();
    myDocument = document;
    myDeferredTracks = deferredTracks;
    // The copy lies in the temporary folder: a restored product must
    // get its own project file back, or saving it would write there.
    myDocument.documentElement().setAttribute(PROJECT_FILE_ATTRIBUTE, myModel->file());
    mySnapshot = ++theLastSnapshot;
    myTarget = KXModelLoadController::autoRestoreFile(*myModel);
    myProjectFile = myModel->file();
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
    if (myDeferredTracks)
        myDeferredTracks->fill();
    QByteArray content = myDocument.toByteArray();
    QStringList errors;
    KXProjectFileCheck::Verdict verdict = KXProjectFileCheck::Acceptable;
    QStringList leftOut;
    QSet<QString> held;
    bool written = KXModelLoadController::saveAsAutoRestore(content, myTarget, &errors, &verdict);
    const QString whyBeyond = errors.join(QLatin1Char(' '));
    if (!written && KXProjectFileCheck::isBeyondBounds(verdict)) {
        // Before a first copy, what the project file holds counts as held.
        if (!theHeldParts.contains(myTarget) && !myProjectFile.isEmpty())
            theHeldParts.insert(myTarget, KXAutosaveReduction::partsOfFile(myProjectFile));
        // The same document (a handle of it): the class mutex is held.
        QDomDocument document = myDocument;
        const QByteArray within = KXAutosaveReduction::within(document, content, verdict,
                                                              theHeldParts.value(myTarget), &leftOut, &held);
        if (!within.isNull()) {
            errors.clear();
            written = KXModelLoadController::saveAsAutoRestore(within, myTarget, &errors);
        }
    }
    // No "autosaving" line for a copy that was not written.
    if (!written) {
        const QDateTime lastCopy = lastCopyOf(myTarget);
        const QString stays = lastCopy.isValid() ? QStringLiteral("the copy of %1 stays").arg(lastCopy.toString(Qt::ISODate))
                                                 : QStringLiteral("there is no copy");
        if (KXProjectFileCheck::isBeyondBounds(verdict) && leftOut.isEmpty()) {
            qWarning().noquote() << "autosave refused:" << myTarget << KXProjectFileCheck::describe(verdict) << "-" << stays;
            if (!std::exchange(theBoundShown, true))
                tellOnTheGuiThread([whyBeyond, lastCopy] { KXRequestDiskAccess::instance()->autosaveBeyondBounds(whyBeyond, lastCopy); });
        } else {
            qWarning().noquote() << "autosave failed:" << myTarget << errors.join(QStringLiteral("; ")) << "-" << stays;
            if (!std::exchange(theFailureShown, true))
                tellFailed(errors.join(QLatin1Char(' ')), lastCopy, myModel.data());
        }
        return false;
    }
    theFailureShown = false;
    if (leftOut.isEmpty()) {
        theBoundShown = false;
        theLeftOutShown.clear();
        held = KXAutosaveReduction::partsOf(myDocument);
    } else {
        qWarning().noquote() << "autosave without:" << leftOut.join(QStringLiteral("; ")) << "-"
                             << KXProjectFileCheck::describe(verdict);
        if (leftOut != theLeftOutShown) {
            theLeftOutShown = leftOut;
            tellOnTheGuiThread([whyBeyond, leftOut] { KXRequestDiskAccess::instance()->autosaveWithout(whyBeyond, leftOut); });
        }
    }
    qWarning() << "autosaving (" << timer.elapsed() << "msecs)";
    theWrittenSnapshots.insert(myTarget, mySnapshot);
    theHeldParts.insert(myTarget, held);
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
