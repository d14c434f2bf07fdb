#pragma once

#include "KXFoto.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QSize>

// What the photo browser shows of a photo beside its picture: when it was
// taken and whether it has enough pixels for printing.
struct KXFotoInfo
{
    // Below this many pixels (for example 1200 x 800) a photo prints sharp
    // at 150 dpi only up to about 20 x 13 cm, less than half a book page:
    // the browser marks it so the user does not choose it for a large area.
    static const qint64 MIN_PRINT_PIXELS = 1000000;

    KXFoto foto;
    // From the photo's Exif data; invalid when it has none.
    QDateTime captureDate;
    // The file's last change: the date shown when no capture date is known.
    QDateTime fileDate;
    // Invalid when the file cannot be read as an image.
    QSize pixelSize;

    QDateTime shownDate() const { return captureDate.isValid() ? captureDate : fileDate; }
    bool isLowResolution() const
    {
        return pixelSize.isValid() && qint64(pixelSize.width()) * pixelSize.height() < MIN_PRINT_PIXELS;
    }
};

using KXFotoInfoList = QList<KXFotoInfo>;
Q_DECLARE_METATYPE(KXFotoInfo)
