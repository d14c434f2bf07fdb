#pragma once

#include "KXFotoInfo.h"
#include "KXFotoSourceController.h"
#include "KXImporterFolderScanner.h"

// The connected cameras and phones as the importer's photo source. This
// computer offers them as mounted volumes (a camera's card, a phone over
// MTP through the desktop's mount, a card reader), whose photos lie below
// their DCIM folder (KXImporterCameraVolumes); the device node's URL is
// that folder. Reading a device takes long, so it runs off the GUI thread
// and is announced by loadingInProgress; only the newest read counts.
class KXImporterCameraController : public KXFotoSourceController
{
    Q_OBJECT

public:
    explicit KXImporterCameraController(QObject* parent = nullptr);

    // Starts reading the device's photos: loadingInProgress(node, true) at
    // once, (node, false) and fotosLoaded(node) when they are read. A read
    // still running for another device is dropped (and announced as ended).
    void load(const KXFotoSourceNode& node);
    // Drops the running read, if any.
    void cancel();
    // The photos read for the node, once; false while the read runs or when
    // it was for another node.
    bool takeResult(const KXFotoSourceNode& node, KXFotoInfoList* infos);

signals:
    void fotosLoaded(const KXFotoSourceNode& node);

private:
    void onScanned();
    void endLoading();

    KXImporterFolderScanner myScanner;
    KXFotoSourceNode myLoading;
    KXFotoSourceNode myRead;
    KXFotoInfoList myReadInfos;
};
