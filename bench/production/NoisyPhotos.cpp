/*
 * Paints synthetic JPEGs and keeps those already on disk. ensure lists the expected paths,
 * collects the indexes whose files are absent and has writePhoto make them in parallel. Shapes,
 * colours and noise follow from the size and the seed alone, so the order in which threads finish
 * does not change a photo.
 */
#include "NoisyPhotos.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QtConcurrent>

#include <atomic>

namespace {
const int QUALITY = 92;

bool writePhoto(const QString& path, int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return false;
    QPainter painter(&image);
    QLinearGradient sky(0, 0, width, height);
    // Photo 0 of width 4000 has seed 4000, so its sky runs from hue 200 to hue 0.
    sky.setColorAt(0, QColor::fromHsv((seed * 41) % 360, 110, 235));
    sky.setColorAt(1, QColor::fromHsv((seed * 41 + 160) % 360, 190, 80));
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    for (int shape = 0; shape < 16; ++shape) {
        painter.setBrush(QColor::fromHsv((seed * 59 + shape * 31) % 360, 170, 210, 170));
        const int x = (seed * 137 + shape * 983) % width;
        const int y = (seed * 79 + shape * 617) % height;
        painter.drawEllipse(QPoint(x, y), width / 20 + shape * 37, height / 20 + shape * 29);
    }
    painter.end();
    // Noise of about ±12 levels per channel, as a camera at a high ISO
    // leaves it: it keeps the files at several bytes a pixel.
    quint32 state = 0x9e3779b9u ^ quint32(seed * 2654435761u) ^ quint32(width);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // One xorshift step serves all three channels with five bits each: 0 becomes -16 and
            // 31 becomes +15.
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const int red = int(state & 31) - 16;
            const int green = int((state >> 5) & 31) - 16;
            const int blue = int((state >> 10) & 31) - 16;
            const QRgb pixel = line[x];
            line[x] = qRgb(qBound(0, qRed(pixel) + red, 255), qBound(0, qGreen(pixel) + green, 255),
                           qBound(0, qBlue(pixel) + blue, 255));
        }
    }
    // Written under another name first, so that a run broken off never
    // leaves half a photo that later runs would take as complete.
    const QString partial = path + QStringLiteral(".part");
    // The format is named because the suffix .part would not tell Qt which one to write.
    return image.save(partial, "JPEG", QUALITY) && QFile::rename(partial, path);
}
}

QStringList NoisyPhotos::ensure(const QString& folder, const QString& prefix, int count, int width, int height)
{
    QDir().mkpath(folder);
    QStringList paths;
    QList<int> missing;
    for (int i = 0; i < count; ++i) {
        paths << QDir(folder).filePath(QStringLiteral("%1-%2.jpg").arg(prefix).arg(i, 3, 10, QLatin1Char('0')));
        // Only the name counts: after a change to the painting, the folder must be emptied to get
        // new photos.
        if (!QFileInfo(paths.last()).isFile())
            missing << i;
    }
    std::atomic<bool> failed{false};
    // The threads only read paths and share nothing they write but the atomic flag.
    QtConcurrent::blockingMap(missing, [&](int i) {
        if (!writePhoto(paths.at(i), width, height, i + width))
            failed = true;
    });
    return failed ? QStringList() : paths;
}
