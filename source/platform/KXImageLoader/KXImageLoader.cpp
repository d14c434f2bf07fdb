/*
 * Reads a photo's metadata together with its EXIF and XMP blocks.
 */
#include "KXImageLoader.h"

KXMetaData KXImageLoader::copyMetaData(const KXMediaDescriptor& media) const
{
    return KXMetaData::read(media, true);
}
