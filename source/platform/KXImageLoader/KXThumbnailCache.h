#pragma once

#include "KXSingleton.h"

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QString>

// Small, oriented images of photo files for the canvas, the storyboard and
// previews. Files are read scaled, so even large photos load quickly; an
// entry is read again when its file changed. Usable from any thread.
class KXThumbnailCache : public KXSingleton<KXThumbnailCache>
{
    friend class KXSingleton<KXThumbnailCache>;

public:
    // Longest side of the images kept.
    static const int MAX_SIDE = 640;
    // The image of the file, or a null image when it cannot be read.
    QImage thumbnail(const QString& path);

private:
    KXThumbnailCache();
    QMutex myMutex;
    // Keyed by path and modification time; cost in kilobytes.
    QCache<QString, QImage> myImages;
};
