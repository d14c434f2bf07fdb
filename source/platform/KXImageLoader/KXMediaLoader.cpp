/*
 * Answers sizes and decoded images of still photos through a KXShownImageReader made for each
 * call. The allocation limit is the only state shared between calls, and the mutex guards it.
 */
#include "KXMediaLoader.h"

#include "KXShownImageReader.h"

#include <QFileInfo>
#include <QImageReader>

QSize KXMediaLoader::pixelSize(const KXMediaDescriptor& media) const
{
    const KXShownImageReader reader(media.fileInfo().absoluteFilePath());
    return reader.storedSize().isValid() ? reader.shownSize() : QSize();
}

QImage KXMediaLoader::bitmap(const KXMediaDescriptor& media, const QSize& size) const
{
    KXShownImageReader reader(media.fileInfo().absoluteFilePath());
    const QSize own = reader.shownSize();
    if (!own.isValid() || own.isEmpty())
        return QImage();
    // Any invalid or empty size, not only -1 x -1, asks for the image's own size.
    const QSize wanted = size.isValid() && !size.isEmpty() ? size : own;
    const qint64 limit = allocationLimit();
    // The cast makes the whole product 64 bits wide: 40000 x 20000 x 4 is 3200000000, too much for
    // an int.
    if (limit > 0 && qint64(wanted.width()) * wanted.height() * 4 > limit)
        return QImage();
    return reader.read(wanted);
}

qint64 KXMediaLoader::allocationLimit() const
{
    QMutexLocker locker(&myMutex);
    return myAllocationLimit;
}

void KXMediaLoader::setAllocationLimit(qint64 bytes)
{
    QMutexLocker locker(&myMutex);
    // A negative value becomes 0 and so lifts the limit.
    myAllocationLimit = qMax<qint64>(0, bytes);
}

bool KXMediaLoader::canHandle(const KXMediaFormat& format, const QString& fileName) const
{
    if (format.isVideo())
        return true;
    if (format.value() != KXMediaFormat::StillImage)
        return false;
    const QByteArray suffix = QFileInfo(fileName).suffix().toLower().toLatin1();
    // "jpg" is listed beside "jpeg"; the camera's "jpe" is not.
    return QImageReader::supportedImageFormats().contains(suffix) || suffix == "jpe";
}
