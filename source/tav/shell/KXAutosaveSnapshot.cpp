#include "KXAutosaveSnapshot.h"

#include "KXBackgroundJobManager.h"
#include "KXBackgroundJobSavePhotoFunModel.h"
#include "KXBackgroundTask.h"
#include "KXDeferredTrackTexts.h"
#include "KXModel.h"
#include "KXProjectDocumentBuilder.h"
#include "KXUndoControllerManager.h"

namespace {
// While an editing step is half done, the next look comes after this.
constexpr int MACRO_WAIT_MS = 50;
}

KXAutosaveSnapshot::KXAutosaveSnapshot(KXModel* model, QObject* parent) : QObject(parent), myModel(model)
{
    mySlices.setSingleShot(true);
    connect(&mySlices, &QTimer::timeout, this, &KXAutosaveSnapshot::buildSlice);
    if (model)
        connect(model, &KXModel::modelChanged, this, [this] { myChanged = true; });
    startAnew();
}

KXAutosaveSnapshot::~KXAutosaveSnapshot() = default;

void KXAutosaveSnapshot::startAnew()
{
    myChanged = false;
    ++myStarts;
    if (!myModel) {
        mySlices.start(0);
        return;
    }
    // The tracks' points are made into text by the copy's job.
    KXAreaFileContext context;
    context.deferredTracks = std::make_shared<KXDeferredTrackTexts>();
    myDeferredTracks = context.deferredTracks;
    myBuilder = std::make_unique<KXProjectDocumentBuilder>(*myModel, context);
    mySlices.start(0);
}

void KXAutosaveSnapshot::buildSlice()
{
    if (!myModel || !myBuilder || myBuilder->productGone()) {
        emit finished();
        return;
    }
    // A half done editing step is no state to keep.
    if (KXUndoControllerManager::isInsideMacro(myModel)) {
        myChanged = true;
        mySlices.start(MACRO_WAIT_MS);
        return;
    }
    if (myChanged) {
        startAnew();
        if (myStarts > FRESH_STARTS) {
            // The product keeps changing: the rest of this state at once.
            myBuilder->buildUntil(QDeadlineTimer(QDeadlineTimer::Forever));
            schedule();
        }
        return;
    }
    if (myBuilder->buildUntil(QDeadlineTimer(SLICE_MS)))
        schedule();
    else
        mySlices.start(0);
}

void KXAutosaveSnapshot::schedule()
{
    mySlices.stop();
    if (myModel && !myBuilder->productGone()) {
        KXBackgroundTask task;
        task.addJob(KXBackgroundJobSavePhotoFunModel(myModel, myBuilder->document(), myDeferredTracks));
        KXBackgroundJobManager::instance()->schedule(task, 1);
    }
    emit finished();
}
