/*
 * Keeps at most one device read current. load() drops the previous read, announces the new one and
 * starts the scanner; onScanned() moves the scanner's result into myRead, and takeResult() hands
 * it out once. myLoading is valid only while a read runs, myRead only while a finished result
 * waits to be fetched.
 */
#include "KXImporterCameraController.h"

#include "KXImporterPtpStaging.h"

KXImporterCameraController::KXImporterCameraController(QObject* parent) : KXFotoSourceController(parent)
{
    connect(&myScanner, &KXImporterFolderScanner::scanned, this, &KXImporterCameraController::onScanned);
}

void KXImporterCameraController::load(const KXFotoSourceNode& node)
{
    cancel();
    if (!node.isValid())
        return;
    myLoading = node;
    myRead = KXFotoSourceNode();
    myReadInfos.clear();
    myReadError.clear();
    emit loadingInProgress(node, true);
    const KXImporterPtpCamera camera = KXImporterPtpCamera::fromUrl(node.url());
    if (!camera.isValid()) {
        myScanner.start(QDir(node.url().toLocalFile()));
        return;
    }
    // The camera is captured by value because the read goes on after load() has returned.
    myScanner.start([camera](int generation, const std::atomic<int>* counter, QString* error) {
        return KXImporterPtpStaging::read(camera, generation, counter, error);
    });
}

void KXImporterCameraController::cancel()
{
    myScanner.cancel();
    endLoading();
}

bool KXImporterCameraController::takeResult(const KXFotoSourceNode& node, KXFotoInfoList* infos, QString* error)
{
    if (!node.isValid() || node != myRead)
        return false;
    myRead = KXFotoSourceNode();
    *infos = myReadInfos;
    myReadInfos.clear();
    if (error)
        *error = myReadError;
    return true;
}

void KXImporterCameraController::onScanned()
{
    // A dropped read's end may arrive after a newer one started: the
    // scanner hands out only the newest read's photos.
    KXFotoInfoList infos;
    QString error;
    if (!myLoading.isValid() || !myScanner.takeResult(&infos, &error))
        return;
    const KXFotoSourceNode read = myLoading;
    myRead = read;
    myReadInfos = infos;
    myReadError = error;
    // The result is stored before the end is announced, so a slot on either signal can already
    // fetch it.
    endLoading();
    emit fotosLoaded(read);
}

void KXImporterCameraController::endLoading()
{
    if (!myLoading.isValid())
        return;
    const KXFotoSourceNode ended = myLoading;
    // Cleared before the signal: a slot that calls load() or cancel() then finds no running read
    // and does not announce this end again.
    myLoading = KXFotoSourceNode();
    emit loadingInProgress(ended, false);
}
