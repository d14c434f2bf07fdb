/*
 * Opens the editor that suits an area's content. Plain photos go to the photo editor together with
 * the other photos of the scene; videos, video frames and QR codes all end in
 * editVideoFrameParameters(). That method finds the matching film strip or code on the double
 * page, converts the video if needed, shows the frame dialog and then updates code and strip.
 * Strip and code are tied by the area ID kept in the strip's configuration. A conversion runs as a
 * background job while the GUI thread waits in an event loop, and the two share a small hand-over
 * object.
 */
#include "KXMacroEditContentFoto.h"

#include "KXAreaCreationController.h"
#include "KXAreaFoto.h"
#include "KXAreaFotoAbstract.h"
#include "KXAreaQRCode.h"
#include "KXBackgroundJobGeneric.h"
#include "KXBackgroundJobManager.h"
#include "KXEditorCommon.h"
#include "KXFotoAccess.h"
#include "KXFotoEditorConfig.h"
#include "KXFotoEditorInterface.h"
#include "KXFotoEditPool.h"
#include "KXFotoSafeContainer.h"
#include "KXFotoStatusRegistry.h"
#include "KXLogger.h"
#include "KXMacroCreateAndFillQRCodeArea.h"
#include "KXMediaDescriptor.h"
#include "KXMediaFormat.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXPlatformIndependent.h"
#include "KXProgressDialogController.h"
#include "KXRequest.h"
#include "KXScene.h"
#include "KXUndoCommandPageRemoveArea.h"
#include "KXUndoCommandSetFoto.h"
#include "KXUndoController.h"
#include "KXVideo.h"
#include "KXVideoConverter.h"
#include "KXVideoFrameSelectionDialog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <atomic>
#include <memory>
#include <mutex>

namespace {
const int CONVERSION_PRIORITY = 3;
// How long a conversion may show no progress before it is given up.
const int CONVERSION_SILENCE_MS = 60000;

// What the GUI thread and the conversion job share: whether the job has
// started, whether the GUI gave it up unstarted, and whether the job has
// let go of the converter (its function is gone: run to its end, or
// dropped unrun by a cleared pool).
class KXConversionHandOver
{
public:
    // The job's first step: false when it was given up and must not run.
    bool start()
    {
        std::lock_guard<std::mutex> lock(myMutex);
        // start() and abandonUnstarted() decide under the same lock, so just one of them wins. If
        // the GUI was first, the job must leave the converter alone.
        myStarted = !myAbandoned;
        return myStarted;
    }
    // The GUI's: true when the job had not started and now never will.
    bool abandonUnstarted()
    {
        std::lock_guard<std::mutex> lock(myMutex);
        // False means the job is already running. The GUI then has to ask the converter to stop
        // and keep waiting.
        myAbandoned = !myStarted;
        return myAbandoned;
    }
    void letGo() { myLetGo = true; }
    bool isLetGo() const { return myLetGo; }

private:
    std::mutex myMutex;
    bool myStarted = false;
    bool myAbandoned = false;
    // Atomic because the GUI loop polls it without taking the lock.
    std::atomic<bool> myLetGo{false};
};

// Held by the job's function alone: its end is the job letting go.
class KXConversionLetGo
{
public:
    explicit KXConversionLetGo(std::shared_ptr<KXConversionHandOver> handOver) : myHandOver(std::move(handOver)) {}
    // The function may be copied on its way into the pool. The copies share this object, so the
    // flag is set when the last of them is gone.
    ~KXConversionLetGo() { myHandOver->letGo(); }
    KXConversionLetGo(const KXConversionLetGo&) = delete;
    KXConversionLetGo& operator=(const KXConversionLetGo&) = delete;

private:
    std::shared_ptr<KXConversionHandOver> myHandOver;
};
const int EVENT_SLICE_MS = 200;
const int PAUSE_MS = 10;
const int PHOTO_EDITOR_FOR_AREAS = 3;
// Both photo kinds (KXAreaType 2 and 4).
const int BOTH_PHOTO_KINDS = 6;
using KXEditorCommon::WITH_CONTENT;

KXPhotoFunPosition positionOf(const KXAreaAbstract* area)
{
    return KXPhotoFunPosition(area->page(), area->rect(), area->angle());
}

// The pages of the position's double page, in order.
QList<KXPage*> pagesOfDoublePage(const KXPhotoFunPosition& position)
{
    KXPage* page = position.page();
    KXScene* scene = page ? page->scene() : nullptr;
    // A page without a scene stands for itself; without a page the list is empty.
    return scene ? scene->pages() : (page ? QList<KXPage*>{page} : QList<KXPage*>());
}

template <class T>
QList<T*> areasOn(const QList<KXPage*>& pages)
{
    QList<T*> result;
    for (KXPage* page : pages)
        for (KXAreaAbstract* area : page->areas())
            if (T* typed = qobject_cast<T*>(area))
                result << typed;
    return result;
}

bool showsVideoFrame(const KXAreaFotoAbstract* area)
{
    return area && KXFotoAccess::isVideoFrame(area->foto());
}
}

KXMacroEditContentFoto::KXMacroEditContentFoto(KXAreaAbstract* area) : KXMacroModifyArea(area) {}

KXMacroEditContentFoto::~KXMacroEditContentFoto() = default;

bool KXMacroEditContentFoto::doCoreAction()
{
    KXAreaAbstract* edited = area();
    if (!edited)
        return false;
    // Photos and backgrounds share one route, codes have their own. Areas of other kinds have
    // nothing to edit here and count as done.
    if (edited->isOfType(KXAreaTypePhoto | KXAreaTypePhotoBackground))
        return editAbstractImageContent(qobject_cast<KXAreaFotoAbstract*>(edited));
    if (edited->isOfType(KXAreaTypeQRCode)) {
        auto* qr = qobject_cast<KXAreaQRCode*>(edited);
        return qr ? editQRCodeVideoFrame(qr) : false;
    }
    return true;
}

bool KXMacroEditContentFoto::editAbstractImageContent(KXAreaFotoAbstract* area)
{
    if (!area)
        return false;
    // An empty area is reported in the log but is no failure.
    if (!area->hasContent()) {
        qWarning() << "Kein Foto, das verändert werden könnte";
        return true;
    }
    if (KXFotoAccess::isVideoFrame(area->foto()))
        return editVideoFrame(area);
    // A video put into the area as it is (dropped, or from the photo
    // browser) has no frame chosen yet: it is a film strip without kit.
    if (KXFotoAccess::isVideo(area->foto()))
        return editVideoFrameParameters(KXFotoKit(area->foto(), KXVideoStripConfig::null()), positionOf(area), area);
    editFoto(area);
    return true;
}

bool KXMacroEditContentFoto::editFoto(KXAreaFotoAbstract* area)
{
    KXScene* scene = area->page() ? area->page()->scene() : nullptr;
    // The pool takes in the filled photo areas of the whole scene, not just the edited one, which
    // is only marked as the current item.
    const KXAreaAbstractList areas =
        scene ? scene->areas().filter(BOTH_PHOTO_KINDS, WITH_CONTENT, true).sortedByHumanExpectation()
              : KXAreaAbstractList{area};
    QList<KXFotoEditPoolItem> items;
    int current = 0;
    for (KXAreaAbstract* photoArea : areas) {
        const KXFotoEditPoolItem item(photoArea->foto(), QUrl(QStringLiteral("area:%1").arg(photoArea->areaId())));
        if (!item.isEditable())
            continue;
        // The size before appending is the item's index. It counts editable photos alone: if the
        // first of three areas is skipped and the third is edited, current is 1, not 2.
        if (photoArea == area)
            current = items.size();
        items << item;
    }
    KXFotoEditorInterface::instance()->gotoEditor(KXFotoEditPool::createForEditor(items, current),
                                                  KXFotoEditorConfig(PHOTO_EDITOR_FOR_AREAS));
    return true;
}

bool KXMacroEditContentFoto::editVideoFrame(KXAreaFotoAbstract* area)
{
    // A frame photo leads to its kit and the kit to the video. If the video no longer exists, the
    // edit ends before a dialog opens.
    const KXFoto kitPhoto = KXFotoAccess::source(area->foto(), KXFotoRelationshipKit);
    const KXFoto video = KXFotoAccess::source(kitPhoto, KXFotoRelationshipVideo);
    if (!KXFotoAccess::fotoExists(video))
        return false;
    return editVideoFrameParameters(kitPhoto.createKit(), positionOf(area), area);
}

bool KXMacroEditContentFoto::editQRCodeVideoFrame(KXAreaQRCode* qr)
{
    const KXPhotoFunPosition position = positionOf(qr);
    // Looks for a strip by ID alone. Without one, the code itself is edited, and
    // editVideoFrameParameters() makes a second search that may also go by the video.
    if (KXAreaFotoAbstract* strip = targetArea(position, qr, true))
        return editVideoFrame(strip);
    return editVideoFrameParameters(KXFotoKit(qr->video(), KXVideoStripConfig()), position, qr);
}

bool KXMacroEditContentFoto::editVideoFrameParameters(const KXFotoKit& kit, const KXPhotoFunPosition& position,
                                                      KXAreaFotoAbstract* area)
{
    const KXFoto video = kit.source();
    KXVideoStripConfig config = kit.instruction();
    const bool qrAllowed = !position.pages().isEmpty() && model()->qrCodeAllowed();
    QList<KXAreaQRCode*> qrAreas;
    KXAreaFotoAbstract* strip = area;
    // The edit can start from either side. From a code, the strip is searched and may stay null,
    // in which case a new one is created at the end; from a photo area, that area is the strip and
    // its code is searched.
    if (area->isOfType(KXAreaTypeQRCode)) {
        qrAreas << qobject_cast<KXAreaQRCode*>(area);
        strip = targetArea(position, area, false);
        if (strip)
            config = videostripConfig(strip);
    } else {
        qrAreas = qrCodeAreas(position, video, area);
    }
    // Taken before the code is created or removed, as the dialog needs the state the user started
    // from.
    const bool hadQr = !qrAreas.isEmpty();

    // A conversion kept from an earlier edit is used again. If a new one fails, the edit ends
    // here, with strip and code unchanged.
    KXFoto converted = findConvertedVideo(video);
    if (!converted.isValid()) {
        bool ok = false;
        converted = convertVideo(video, ok);
        if (!ok)
            return false;
    }
    // The file may still be in the making, and the dialog needs it complete.
    KXFotoStatusRegistry::instance()->waitForManifestation(converted);

    // Without a code the range is deliberately invalid, its end before its start, which stands for
    // no limits.
    const KXIntRange bounds = qrAreas.isEmpty() ? KXIntRange(-1, -2) : qrAreas.first()->decoration().frameBounds();
    KXVideoFrameSelectionDialog dialog(converted, qrAllowed, hadQr, describeQrCodePrice(), nullptr, bounds);
    dialog.setVideoStripConfig(config);
    if (!KXRequest::execDialog(&dialog))
        return false;

    KXVideoStripConfig newConfig = dialog.videoStripConfig();
    KXAreaQRCode* qr = qrAreas.value(0);
    if (qrAllowed) {
        const bool createQr = dialog.createQRCode();
        // The two are equal when the video needs no conversion, as convertVideo() then returns its
        // input. In that case the existing code can be kept and updated.
        if (video == converted) {
            qr = createOrRemoveQrCodeArea(position, video, createQr, dialog.frameBounds(), qr);
        } else {
            // The code of the unconverted video goes; the converted one gets its own.
            createOrRemoveQrCodeArea(position, video, false, dialog.frameBounds(), qr);
            // Passes null as the existing code, since the old one has just been removed. This
            // makes a new code if one is wanted and otherwise does nothing.
            qr = createOrRemoveQrCodeArea(position, converted, createQr, dialog.frameBounds(), nullptr);
        }
    }
    // Must follow the step above, because a code gets its area ID there. The strip stores this ID
    // so that both find each other at the next edit; without a code it carries its former
    // reference on.
    if (dialog.createQRCode() || video != converted)
        newConfig.setRefAreaID(qr ? qr->areaID() : config.refAreaID());
    const KXFoto framePhoto = KXVideo::create(converted, true).createFrameFoto(newConfig);
    qDebug() << "video frame" << framePhoto.path() << newConfig.toString();
    if (!framePhoto.isValid())
        return false;
    createOrFillFilmStripArea(position, framePhoto, strip);
    return true;
}

KXAreaFotoAbstract* KXMacroEditContentFoto::targetArea(const KXPhotoFunPosition& position, KXAreaFotoAbstract* qrArea,
                                                       bool byId) const
{
    if (!qrArea)
        return nullptr;
    const QList<KXAreaFoto*> photoAreas = areasOn<KXAreaFoto>(pagesOfDoublePage(position));
    const QString id = qrArea->areaID();
    // A code with an ID is matched by that ID and nothing else. If no strip refers to it, the
    // answer is null, even if a strip shows the same video.
    if (!id.isEmpty() || byId) {
        if (id.isEmpty())
            return nullptr;
        for (KXAreaFoto* photoArea : photoAreas)
            if (showsVideoFrame(photoArea) && videostripConfig(photoArea).refAreaID() == id)
                return photoArea;
        return nullptr;
    }
    auto* qr = qobject_cast<KXAreaQRCode*>(qrArea);
    if (!qr)
        return nullptr;
    const KXVideo video = KXVideo::create(qr->video(), false);
    KXAreaFotoAbstract* found = nullptr;
    int matches = 0;
    for (KXAreaFoto* photoArea : photoAreas) {
        // Strips that refer to some code are left out, as they belong to that one.
        if (!showsVideoFrame(photoArea) || !videostripConfig(photoArea).refAreaID().isEmpty())
            continue;
        if (KXVideo::create(photoArea->foto(), true) == video) {
            found = photoArea;
            ++matches;
        }
    }
    // Two unlinked strips of the same video give null, since there is no telling which of them the
    // code belongs to.
    return matches == 1 ? found : nullptr;
}

QList<KXAreaQRCode*> KXMacroEditContentFoto::qrCodeAreas(const KXPhotoFunPosition& position, const KXFoto& video,
                                                         KXAreaFotoAbstract* area) const
{
    // Backgrounds are photo areas too but have no code looked up.
    if (!area || area->areaType() != KXAreaTypePhoto)
        return {};
    const QString ref = videostripConfig(area).refAreaID();
    const KXVideo wanted = KXVideo::create(video, false);
    QList<KXAreaQRCode*> withoutId;
    for (KXAreaQRCode* qr : areasOn<KXAreaQRCode>(pagesOfDoublePage(position))) {
        if (KXVideo::create(qr->video(), false) != wanted)
            continue;
        // A matching ID settles it at once. Codes without an ID are collected in case the strip
        // has no reference either.
        if (!ref.isEmpty() && qr->areaID() == ref)
            return {qr};
        if (qr->areaID().isEmpty())
            withoutId << qr;
    }
    // The same caution as in targetArea(): one unlinked code is accepted, two or more are not. A
    // strip with a reference never falls back to an unlinked code.
    if (ref.isEmpty() && showsVideoFrame(area) && withoutId.size() == 1)
        return withoutId;
    return {};
}

KXAreaQRCode* KXMacroEditContentFoto::createOrRemoveQrCodeArea(const KXPhotoFunPosition& position,
                                                               const KXFoto& video, bool create,
                                                               const KXIntRange& frameBounds, KXAreaQRCode* existing)
{
    // Four cases: an existing code is updated if wanted and removed if not; a missing one is
    // created if wanted, else nothing happens. The result is the code that is there afterwards, or
    // null.
    if (existing && create) {
        // Both changes are recorded in this macro: one undo restores the code.
        KXAreaDecoration decoration = existing->decoration();
        decoration.setFrameBounds(frameBounds);
        existing->setDecoration(decoration);
        existing->createAreaID(KXMacroCreateAndFillQRCodeArea::AREA_ID_LENGTH);
        return existing;
    }
    if (existing) {
        model()->undoController()->record(new KXUndoCommandPageRemoveArea(KXAreaAbstractList{existing}));
        return nullptr;
    }
    if (!create)
        return nullptr;
    KXMacroCreateAndFillQRCodeArea macro(position, video, frameBounds, QString());
    if (!macro.execute())
        return nullptr;
    return qobject_cast<KXAreaQRCode*>(macro.createdArea());
}

KXFoto KXMacroEditContentFoto::findConvertedVideo(const KXFoto& video) const
{
    KXFotoSafeContainer* safe = model()->safeContainer();
    // Without a container the answer is an invalid photo, which the caller takes as not converted
    // yet.
    return safe ? safe->findSafeConvertedVideo(video) : KXFoto();
}

KXFoto KXMacroEditContentFoto::convertVideo(const KXFoto& video, bool& ok) const
{
    // The returned photo does not tell success from failure, because the input video comes back in
    // both the unneeded and the failed case. Callers have to look at ok.
    ok = false;
    if (!video.mediaFormat().mustConvertVideo()) {
        ok = true;
        return video;
    }
    KXBackgroundJobManager* jobs = KXBackgroundJobManager::instance();
    if (jobs->isShuttingDown())
        return video;
    KXFotoSafeContainer* safe = model()->safeContainer();
    const QString name = KXMediaFormat(KXMediaFormat::Mp4Video).createFilename(video.filenameHint(), QString());
    const KXFoto target(KXMediaDescriptor(QFileInfo(safe->createSafeConvertedVideoFilename(name)), KXVideoFrameIndex()));
    KXFotoStatusRegistry* status = KXFotoStatusRegistry::instance();
    // Before the job runs, so that the loop below waits for it.
    status->setManifestationStatus(target, KXFotoStatusRegistry::InProgress);

    KXVideoConverter converter(video, target, safe);
    // The converter lives on this stack: the loop waits until the job has
    // let go of it - run to its end, or dropped unrun when the pool is
    // cleared at shutdown (then nothing else would ever end the wait).
    const auto handOver = std::make_shared<KXConversionHandOver>();
    {
        KXVideoConverter* running = &converter;
        // Lives in this inner block so that the GUI thread's own reference, and the one in the
        // local task, end with it. Held any longer, they would keep the flag from being set and
        // the loop below would never see the job let go.
        const auto letGo = std::make_shared<KXConversionLetGo>(handOver);
        KXBackgroundTask task;
        task.addJob(KXBackgroundJobGeneric(
            [running, handOver, letGo] {
                // A job given up may run after this method has returned and the converter is gone,
                // so it must leave before touching the pointer.
                if (!handOver->start())
                    return;
                const bool converted = running->convert();
                qDebug() << "video conversion" << (converted ? "true" : "false");
            },
            KXResourceIDSet()));
        jobs->schedule(task, CONVERSION_PRIORITY);
    }

    KXProgressDialogController progress;
    progress.openProgress(QCoreApplication::translate("KXMacroEditContentFoto", "Das Video wird verarbeitet..."),
                          converter.maxProgressFrame(), nullptr, false);
    progress.removeCancelAndCloseButtons();
    QObject::connect(&progress, &KXProgressDialogController::processCanceled, &converter,
                     &KXVideoConverter::cancelProcess);
    // Bounded by silence: a conversion that shows no progress for so long
    // is cancelled, a job that has not started by then is given up.
    QElapsedTimer silent;
    silent.start();
    int lastFrame = converter.currentProgressFrame();
    bool cancelled = false;
    while (!handOver->isLetGo()) {
        // Read once per round, so that the progress shown and the comparison below use the same
        // number.
        const int frame = converter.currentProgressFrame();
        progress.setProgress(frame);
        // Keeps the window painted and delivers queued signals while this method blocks its
        // caller.
        QCoreApplication::processEvents(QEventLoop::AllEvents, EVENT_SLICE_MS);
        if (frame != lastFrame) {
            lastFrame = frame;
            // Any change counts as a sign of life. A video that takes ten minutes goes on as long
            // as its frame number keeps moving; one stuck at frame 120 for more than 60 seconds is
            // stopped.
            silent.restart();
        } else if (silent.elapsed() > CONVERSION_SILENCE_MS && !cancelled) {
            qWarning() << "video conversion silent for" << silent.elapsed() << "ms: given up";
            // Leaving at once is possible only here, as the job will no longer use the converter.
            // A running job is told to stop, and the loop goes on until it has let go.
            if (handOver->abandonUnstarted())
                break;
            converter.cancelProcess();
            // Keeps the warning and the cancel request from being repeated in each further round.
            cancelled = true;
        }
        KXPlatformIndependent::instance()->wait(PAUSE_MS);
    }
    int reached = status->manifestationStatus(target);
    // A job that never ran leaves the target unmade for whoever waits for it.
    if (reached < KXFotoStatusRegistry::Manifested) {
        // The target was marked as in progress before scheduling. Left that way, it would keep
        // others waiting for a file that will not come.
        status->setManifestationStatus(target, KXFotoStatusRegistry::Failed);
        reached = KXFotoStatusRegistry::Failed;
    }
    progress.closeProgress();
    // A cancelled or failed run gives the input video with ok false, so the target is handed out
    // only when it was really made.
    ok = reached == KXFotoStatusRegistry::Manifested;
    return ok ? target : video;
}

void KXMacroEditContentFoto::createOrFillFilmStripArea(const KXPhotoFunPosition& position, const KXFoto& framePhoto,
                                                       KXAreaFotoAbstract* area)
{
    // An existing strip just gets the new frame through an undo command and keeps its place.
    // Otherwise a new area is made, with the position expressed on the first page of the scene.
    if (area) {
        model()->undoController()->record(new KXUndoCommandSetFoto(area, framePhoto));
        return;
    }
    KXPhotoFunController::instance()->areaCreationController()->createAndFillFotoArea(
        position.normalizeToFirstPageOfScene(), framePhoto);
}

KXVideoStripConfig KXMacroEditContentFoto::videostripConfig(KXAreaFotoAbstract* area) const
{
    // An area showing a plain video or photo has no kit to read, so it gets a default
    // configuration.
    if (!showsVideoFrame(area))
        return KXVideoStripConfig();
    return KXFotoAccess::source(area->foto(), KXFotoRelationshipKit).createKit().instruction();
}

QString KXMacroEditContentFoto::describeQrCodePrice() const
{
    return model()->article().describeQrCodePrice(model()->videoPriceClass().toString());
}
