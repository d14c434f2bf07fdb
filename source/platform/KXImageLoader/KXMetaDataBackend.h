#pragma once

#include "KXMetaData.h"

#include <QByteArray>
#include <QSize>

// Exiv2 and libheif, which read and write the photos' metadata, are linked
// only into the metadata module (libKXImageLoaderMetaData.so), so a run
// loads them with the first photo whose metadata it reads or writes and a
// start without one never does. KXMetaData and KXMetaDataWriter call it
// through these functions.
class KXMetaDataBackend
{
public:
    using Read = void (*)(const KXMediaDescriptor& media, bool withBlocks, KXMetaData* read);
    static constexpr const char* READ_SYMBOL = "kxReadMetaData";
    using Write = bool (*)(const KXMetaData& data, const QSize& pixelSize, QByteArray* encoded);
    static constexpr const char* WRITE_SYMBOL = "kxWriteMetaData";

    // The module's functions, loaded with the first call; nullptr (warned
    // once) when the module cannot be loaded. Safe from any thread.
    static Read read();
    static Write write();
};
