/*
 * Fills a metadata object through the backend's read function; without one the defaults remain.
 */
#include "KXMetaData.h"

#include "KXMetaDataBackend.h"

KXMetaData KXMetaData::read(const KXMediaDescriptor& media, bool withBlocks)
{
    KXMetaData data;
    if (const KXMetaDataBackend::Read readInto = KXMetaDataBackend::read())
        readInto(media, withBlocks, &data);
    return data;
}
