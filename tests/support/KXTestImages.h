#pragma once

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>

// Small generated photos of known likeness for tests of photo comparison:
// each motif is a grey picture, a variant of it adds a little deterministic
// noise or a fine texture, and its file time serves as the capture time of
// photos without EXIF data.
namespace KXTestImages {

enum class Motif {
    Sunrise,     // dark left, bright right, a dark block at the top left
    Tower,       // bright top, dark bottom, a bright bar down the middle
};

enum class Variant {
    Original,
    Noisy,       // every pixel off by at most 6 grey levels
    Textured,    // a 4-pixel checker of +-60 over the motif: only fine detail differs
};

inline QImage motifImage(Motif motif, Variant variant = Variant::Original, int side = 72)
{
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            int grey = motif == Motif::Sunrise ? 30 + 200 * x / (side - 1) : 230 - 200 * y / (side - 1);
            if (motif == Motif::Sunrise && x < side / 3 && y < side / 3)
                grey = 20;
            if (motif == Motif::Tower && qAbs(x - side / 2) < side / 8)
                grey = 240;
            if (variant == Variant::Noisy)
                grey += ((x * 7 + y * 13) % 13) - 6;
            if (variant == Variant::Textured)
                grey += ((x / 4 + y / 4) % 2 == 0) ? 60 : -60;
            grey = qBound(0, grey, 255);
            image.setPixel(x, y, qRgb(grey, grey, grey));
        }
    }
    return image;
}

// Writes the photo as PNG and gives it the capture time as file time.
inline QString writePhoto(const QDir& folder, const QString& name, Motif motif, Variant variant,
                          const QDateTime& taken)
{
    const QString path = folder.filePath(name);
    motifImage(motif, variant).save(path, "PNG");
    QFile file(path);
    if (taken.isValid() && file.open(QIODevice::ReadWrite))
        file.setFileTime(taken, QFileDevice::FileModificationTime);
    return path;
}

}
