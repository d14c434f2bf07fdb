#pragma once

#include "KXMediaDescriptor.h"
#include "KXMediaFormat.h"
#include "KXSingleton.h"

#include <QImage>
#include <QMutex>
#include <QSize>

// Decodes still images of media files. Sizes are as shown: a photo that
// its EXIF orientation turns by a quarter answers its turned size.
// An allocation limit (bytes of the decoded 32-bit image) stands for the
// memory a full-resolution load may take: a load above it fails as a
// failed allocation does, with a null image. None is set by default; tests
// set one to play low memory.
class KXMediaLoader : public KXSingleton<KXMediaLoader>
{
    friend class KXSingleton<KXMediaLoader>;

public:
    // The pixel size of the medium; invalid when it cannot be read.
    QSize pixelSize(const KXMediaDescriptor& media) const;
    // The image at its own size for QSize(-1, -1), else scaled to the size;
    // a null image when the file cannot be read or the image would exceed
    // the allocation limit.
    QImage bitmap(const KXMediaDescriptor& media, const QSize& size) const;

    // Whether the file's media format is one this loader reads: a video
    // of a known container, or a still image of a format an image reader
    // of this installation decodes.
    bool canHandle(const KXMediaFormat& format, const QString& fileName) const;
    qint64 allocationLimit() const;
    // 0 lifts the limit.
    void setAllocationLimit(qint64 bytes);

private:
    KXMediaLoader() = default;
    mutable QMutex myMutex;
    qint64 myAllocationLimit = 0;
};
