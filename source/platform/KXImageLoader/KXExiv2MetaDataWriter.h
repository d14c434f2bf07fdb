#pragma once

#include "KXMetaData.h"

#include <QByteArray>
#include <QSize>

// Puts metadata into an encoded image through Exiv2: the metadata module's
// side of KXMetaDataWriter::write.
class KXExiv2MetaDataWriter
{
public:
    static bool write(const KXMetaData& data, const QSize& pixelSize, QByteArray* encoded);
};
