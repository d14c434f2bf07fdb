#pragma once

#include "KXFotoInfo.h"
#include "KXFotoSourceController.h"
#include "KXImporterFolderScanner.h"

// The connected cameras and phones as the importer's photo source, as
// KXImporterCameraVolumes lists them: a mounted volume (a card, a phone
// the desktop mounts) is read below its DCIM folder, the node's URL being
// that folder; a camera on USB is read through libgphoto2, its node's URL
// naming model and port (KXImporterPtpCamera), its files first fetched
// into a cache folder (KXImporterPtpStaging). Reading a device takes long,
// so it runs off the GUI thread and is announced by loadingInProgress;
// only the newest read counts.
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
    // The photos read for the node and, when the device failed, a German
    // reason; once. False while the read runs or when it was for another node.
    bool takeResult(const KXFotoSourceNode& node, KXFotoInfoList* infos, QString* error = nullptr);

signals:
    void fotosLoaded(const KXFotoSourceNode& node);

private:
    void onScanned();
    void endLoading();

    KXImporterFolderScanner myScanner;
    KXFotoSourceNode myLoading;
    KXFotoSourceNode myRead;
    KXFotoInfoList myReadInfos;
    QString myReadError;
};
