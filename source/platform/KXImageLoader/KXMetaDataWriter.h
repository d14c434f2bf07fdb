#pragma once

#include "KXMetaData.h"

#include <QByteArray>
#include <QSize>

// Puts metadata into an image file that is still in memory (a JPEG or PNG
// as Qt encoded it), through Exiv2. The source's EXIF and XMP data come
// along except its thumbnail, which would show the uncut photo; the pixel
// size, the orientation, the text fields and the red-eye mark are this
// file's own.
class KXMetaDataWriter
{
public:
    // False, with the bytes unchanged, when Exiv2 cannot read the file or
    // the metadata do not fit into it.
    static bool write(const KXMetaData& data, const QSize& pixelSize, QByteArray* encoded);
};
