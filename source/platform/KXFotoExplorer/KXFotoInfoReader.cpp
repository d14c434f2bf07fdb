#include "KXFotoInfoReader.h"

#include "KXMetaData.h"

#include <QFileInfo>
#include <QImageReader>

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
    QImageReader reader(path);
    reader.setAutoTransform(true);
    info.pixelSize = reader.size();
    return info;
}
