#pragma once

#include "KXMetaData.h"

#include <QFileInfo>
#include <QImage>

// Writes production images. The file's suffix names the format: "png" is
// a one-bit stencil mask (QImage::Format_Mono), "jpg" and "jpeg" a grey
// JPEG for grey images (8-bit grey, alpha-only, one-bit, or a grey colour
// table) and an RGB JPEG for any other; a JPEG drops the alpha channel.
// Other suffixes are written in the format Qt knows by them.
//
// The flag asks for the best quality: a JPEG of quality 100, for masks and
// shadows whose grey levels must survive; without it a photo is stored at
// quality 95, which a print cannot tell apart and which is far smaller.
//
// The file says the image's dots per metre (a JPEG in its JFIF header and,
// with metadata, in its EXIF resolution; a PNG in pHYs).
//
// Files are written whole or not at all (QSaveFile); every function gives
// false when the file was not written completely, and the metadata
// variants also when the metadata could not be put into the file.
class KXImageFileHandler
{
public:
    static bool saveQImageAsJPEG(const QImage& image, const QFileInfo& file, const KXMetaData& metaData,
                                 bool bestQuality);
    static bool saveQImageAsJPEG(const QImage& image, const QFileInfo& file, bool bestQuality);
    static bool saveQImage(const QImage& image, const QFileInfo& file, const KXMetaData& metaData, bool bestQuality);
    static bool saveQImage(const QImage& image, const QFileInfo& file, bool bestQuality);

    // The image as the format stores it: 8-bit grey, RGB without alpha,
    // or one bit for a stencil.
    static QImage asGreyOrRgb(const QImage& image);
    static QImage asStencil(const QImage& image);
};
