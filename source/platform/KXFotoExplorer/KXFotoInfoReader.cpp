/*
 * Gathers a KXFotoInfo from separate reads of one path: the file system entry for the change time,
 * the metadata for the capture date and the image reader for the size.
 */
#include "KXFotoInfoReader.h"

#include "KXMetaData.h"

#include <QFileInfo>
#include "KXShownImageReader.h"

QDateTime KXFotoInfoReader::captureDate(const QString& path)
{
    return KXMetaData::read(KXMediaDescriptor(QFileInfo(path), KXVideoFrameIndex())).captureTime();
}

KXFotoInfo KXFotoInfoReader::read(const QString& path)
{
    KXFotoInfo info;
    info.foto = KXFoto(path);
    info.fileDate = QFileInfo(path).lastModified();
    info.captureDate = captureDate(path);
    info.pixelSize = KXShownImageReader(path).shownSize();
    return info;
}
