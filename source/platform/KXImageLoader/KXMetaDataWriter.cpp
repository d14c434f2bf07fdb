/*
 * Passes the metadata on to the loaded module's write function, answering false without one.
 */
#include "KXMetaDataWriter.h"

#include "KXMetaDataBackend.h"

bool KXMetaDataWriter::write(const KXMetaData& data, const QSize& pixelSize, QByteArray* encoded)
{
    const KXMetaDataBackend::Write writeInto = KXMetaDataBackend::write();
    return writeInto && writeInto(data, pixelSize, encoded);
}
