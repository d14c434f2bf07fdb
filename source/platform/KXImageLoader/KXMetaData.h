#pragma once

#include "KXMediaDescriptor.h"

#include <QDateTime>

// What a photo file's EXIF data tells, read through Exiv2 (this library is
// the one that links it; the photo libraries above ask here). A file
// without EXIF data, or one Exiv2 cannot read, gives the empty values.
class KXMetaData
{
public:
    // Reads the file of the medium now; safe from worker threads.
    static KXMetaData read(const KXMediaDescriptor& media);

    // "Exif.Photo.DateTimeOriginal", else "Exif.Image.DateTime", as local
    // time; invalid when the file has neither.
    QDateTime captureTime() const { return myCaptureTime; }
    // "Exif.Photo.DigitalZoomRatio" as written by the camera; 0 when the
    // file has none (the camera's own "no zoom" is 0 as well).
    double digitalZoomRatio() const { return myDigitalZoomRatio; }

private:
    QDateTime myCaptureTime;
    double myDigitalZoomRatio = 0.0;
};
