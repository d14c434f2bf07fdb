#pragma once

#include "KXFotoInfo.h"

#include <QDir>
#include <atomic>

// Lists the photos and videos of a folder and its sub-folders, sorted by
// path, with the time each was taken (EXIF) and its file's time. Runs on a worker thread: it stops early (with what it has) once
// the generation counter has moved past the value it was started with.
class KXImporterFolderScan
{
public:
    static KXFotoInfoList scan(const QDir& folder, int generation, const std::atomic<int>* counter);
    static bool isMediaFile(const QString& path);
};
