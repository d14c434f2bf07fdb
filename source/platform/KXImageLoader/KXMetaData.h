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
    // The star rating, 0 to 5: "Xmp.xmp.Rating", else "Exif.Image.Rating";
    // 0 when the file has none (a rejected photo's -1 is 0 as well).
    int rating() const { return myRating; }
    // The place of taking from the GPS tags in decimal degrees (north and
    // east positive); hasGpsPosition() is false when the file has none.
    bool hasGpsPosition() const { return myHasGpsPosition; }
    double gpsLatitude() const { return myGpsLatitude; }
    double gpsLongitude() const { return myGpsLongitude; }
    // "Exif.Image.Orientation", 1 (upright) to 8; 1 when the file has none.
    int orientation() const { return myOrientation; }

private:
    QDateTime myCaptureTime;
    double myDigitalZoomRatio = 0.0;
    int myRating = 0;
    bool myHasGpsPosition = false;
    double myGpsLatitude = 0.0;
    double myGpsLongitude = 0.0;
    int myOrientation = 1;
};
