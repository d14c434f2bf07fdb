#include "KXImporterCameraController.h"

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
    emit loadingInProgress(node, true);
    myScanner.start(QDir(node.url().toLocalFile()));
}

void KXImporterCameraController::cancel()
{
    myScanner.cancel();
    endLoading();
}

bool KXImporterCameraController::takeResult(const KXFotoSourceNode& node, KXFotoInfoList* infos)
{
    if (!node.isValid() || node != myRead)
        return false;
    myRead = KXFotoSourceNode();
    *infos = myReadInfos;
    myReadInfos.clear();
    return true;
}

void KXImporterCameraController::onScanned()
{
    // A dropped read's end may arrive after a newer one started: the
    // scanner hands out only the newest read's photos.
    KXFotoInfoList infos;
    if (!myLoading.isValid() || !myScanner.takeResult(&infos))
        return;
    const KXFotoSourceNode read = myLoading;
    myRead = read;
    myReadInfos = infos;
    endLoading();
    emit fotosLoaded(read);
}

void KXImporterCameraController::endLoading()
{
    if (!myLoading.isValid())
        return;
    const KXFotoSourceNode ended = myLoading;
    myLoading = KXFotoSourceNode();
    emit loadingInProgress(ended, false);
}
