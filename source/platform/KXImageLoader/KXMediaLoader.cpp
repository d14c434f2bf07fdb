#include "KXMediaLoader.h"

#include <QImageReader>

namespace {
bool turnsByAQuarter(const QImageReader& reader)
{
    return reader.transformation() & QImageIOHandler::TransformationRotate90;
}
}

QSize KXMediaLoader::pixelSize(const KXMediaDescriptor& media) const
{
    QImageReader reader(media.fileInfo().absoluteFilePath());
    const QSize stored = reader.size();
    if (!stored.isValid())
        return QSize();
    return turnsByAQuarter(reader) ? stored.transposed() : stored;
}

QImage KXMediaLoader::bitmap(const KXMediaDescriptor& media, const QSize& size) const
{
    const QSize own = pixelSize(media);
    if (!own.isValid() || own.isEmpty())
        return QImage();
    const QSize wanted = size.isValid() && !size.isEmpty() ? size : own;
    const qint64 limit = allocationLimit();
    if (limit > 0 && qint64(wanted.width()) * wanted.height() * 4 > limit)
        return QImage();
    QImageReader reader(media.fileInfo().absoluteFilePath());
    reader.setAutoTransform(true);
    // The scaled size applies before the turn: ask for the stored shape.
    if (wanted != own)
        reader.setScaledSize(turnsByAQuarter(reader) ? wanted.transposed() : wanted);
    return reader.read();
}

qint64 KXMediaLoader::allocationLimit() const
{
    QMutexLocker locker(&myMutex);
    return myAllocationLimit;
}

void KXMediaLoader::setAllocationLimit(qint64 bytes)
{
    QMutexLocker locker(&myMutex);
    myAllocationLimit = qMax<qint64>(0, bytes);
}
