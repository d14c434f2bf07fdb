#include "KXThumbnailCache.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QMutexLocker>

namespace {
// Enough for a few hundred thumbnails.
const int CACHE_KILOBYTES = 200 * 1024;
}

KXThumbnailCache::KXThumbnailCache() : myImages(CACHE_KILOBYTES) {}

QImage KXThumbnailCache::thumbnail(const QString& path)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile())
        return QImage();
    const QString key = path + QLatin1Char('|') + QString::number(file.lastModified().toMSecsSinceEpoch());
    {
        QMutexLocker lock(&myMutex);
        if (const QImage* cached = myImages.object(key))
            return *cached;
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    // Drawings have no pixels of their own: they are drawn at full size.
    const bool drawing = reader.format() == "svg" || reader.format() == "svgz";
    if (full.isValid() && (drawing || qMax(full.width(), full.height()) > MAX_SIDE))
        reader.setScaledSize(full.scaled(MAX_SIDE, MAX_SIDE, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return image;
    if (qMax(image.width(), image.height()) > MAX_SIDE)
        image = image.scaled(MAX_SIDE, MAX_SIDE, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QMutexLocker lock(&myMutex);
    myImages.insert(key, new QImage(image), qMax(1, int(image.sizeInBytes() / 1024)));
    return image;
}
