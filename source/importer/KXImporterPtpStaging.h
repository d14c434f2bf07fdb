#pragma once

#include "KXFotoInfo.h"
#include "KXImporterPtpCamera.h"

#include <QDir>

#include <atomic>

// Brings a camera's photos and videos into a folder of this computer's
// cache, so that from there on the importer treats them as it treats a
// card's files: the same list, the same record of what was imported (name
// and capture time, which the fetched file keeps), the same verified copy
// into the target folder and the same grouping into events. The folder
// mirrors the camera: what is there already (same size and time) is not
// fetched again, files the camera no longer has are removed, and a file is
// visible under its name only once it is complete.
class KXImporterPtpStaging
{
public:
    // The cache folder of the camera's model, so that a camera plugged in
    // again on another port finds its files fetched before.
    static QDir folderFor(const KXImporterPtpCamera& camera);

    // Runs on a worker thread; stops early once the counter has moved past
    // the generation. The staged files' photos; *error holds a German
    // reason when the camera could not be read or some files not fetched
    // (the others are listed all the same).
    static KXFotoInfoList read(const KXImporterPtpCamera& camera, int generation, const std::atomic<int>* counter,
                               QString* error);
};
