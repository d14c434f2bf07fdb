#pragma once

#include <QImage>
#include <QString>

// The desktop's shared store of photo previews, as file managers and image
// viewers keep it (the freedesktop.org thumbnail standard): PNG files
// under $XDG_CACHE_HOME/thumbnails (else ~/.cache/thumbnails), in "large"
// (256 pixels) and "x-large" (512 pixels), named by the MD5 of the photo's
// file URI and valid while the photo's modification time is the one they
// carry. A photo seen once, here or in a file manager, is then drawn from
// its preview instead of being decoded again. Safe on any thread.
class KXSharedThumbnails
{
public:
    // The longest side of the previews kept: "x-large".
    static const int LARGEST_SIDE = 512;

    static QString root();
    // The stored preview of the photo whose longest side is at least side,
    // as the photo is now: stored for its URI with its modification time;
    // else a null image.
    static QImage find(const QString& path, int side);
    // Whether find() would answer a preview for the side, without decoding it.
    static bool isStored(const QString& path, int side);
    // Keeps a preview made of the photo's image as shown (it must be at
    // least 256 pixels on its longest side): "x-large" from 512 pixels,
    // else "large". Written to a temporary file first, then renamed, so a
    // reader never sees half a file.
    static bool store(const QString& path, const QImage& shown);
    // The file the preview of the photo has in the given folder ("large",
    // "x-large").
    static QString fileOf(const QString& path, const QString& folder);
};
