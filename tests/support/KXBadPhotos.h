#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QSize>

// Photo files that must never reach a product whole: their bytes, for tests
// of the photo checks.
namespace KXBadPhotos {

inline QByteArray jpeg(const QSize& size = QSize(64, 48))
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4 % 256, y * 5 % 256, (x * y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

// A small JPEG whose frame header claims the given size: a decoder that
// believes it reserves memory for all of it.
inline QByteArray jpegClaiming(const QSize& claimed)
{
    QByteArray bytes = jpeg();
    // The baseline frame header: FF C0, length (2), precision (1), height (2), width (2).
    const int frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    if (frame < 0)
        return QByteArray();
    bytes[frame + 5] = char(claimed.height() >> 8);
    bytes[frame + 6] = char(claimed.height() & 0xFF);
    bytes[frame + 7] = char(claimed.width() >> 8);
    bytes[frame + 8] = char(claimed.width() & 0xFF);
    return bytes;
}

// Cut off within its header: no image at all.
inline QByteArray jpegCutInItsHeader()
{
    return jpeg().left(120);
}

// Garbage after the start marker.
inline QByteArray jpegOfGarbage()
{
    QByteArray bytes("\xFF\xD8\xFF\xE0", 4);
    for (int i = 0; i < 4000; ++i)
        bytes += char(i * 37 + 11);
    return bytes;
}

// A PNG of the given size, compressed to almost nothing.
inline QByteArray largePng(const QSize& size)
{
    QImage image(size, QImage::Format_Mono);
    image.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}
