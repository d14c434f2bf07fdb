#pragma once

#include "KXFotoInfo.h"

#include <QString>

// Reads what the photo browser shows of a photo file without decoding its
// pixels: the capture date from the Exif data and the pixel size from the
// image header. Safe to call from worker threads.
class KXFotoInfoReader
{
public:
    static KXFotoInfo read(const QString& path);
    // The Exif capture date (DateTimeOriginal, else DateTime); invalid when
    // the file has none or cannot be read.
    static QDateTime captureDate(const QString& path);
};
