#pragma once

#include <QMetaType>
#include <QSize>

// A size class of cached photo images; -1 x -1 is unbounded.
class KXImageCacheSizeDescription
{
public:
    KXImageCacheSizeDescription(int width = -1, int height = -1) : mySize(width, height) {}
    QSize size() const { return mySize; }
    bool isUnbounded() const { return mySize.width() < 0 || mySize.height() < 0; }
    bool operator==(const KXImageCacheSizeDescription& other) const { return mySize == other.mySize; }

private:
    QSize mySize;
};
Q_DECLARE_METATYPE(KXImageCacheSizeDescription)
