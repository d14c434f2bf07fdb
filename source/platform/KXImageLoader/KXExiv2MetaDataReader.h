#pragma once

#include "KXMetaData.h"

// Reads a photo file's metadata through Exiv2 (and the Exif block of HEIF
// and AVIF files through libheif): the metadata module's side of
// KXMetaData::read.
class KXExiv2MetaDataReader
{
public:
    static KXMetaData read(const KXMediaDescriptor& media, bool withBlocks);
};
