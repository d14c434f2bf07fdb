/*
 * Fills a folder with numbered JPEGs, drawing just those that are not there yet. ensure() collects
 * the missing indices and spreads them over the thread pool; the index is also the seed, so a
 * number stands for the same picture in every folder. A file already present is taken as it is.
 */
#include "SyntheticPhotos.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QtConcurrent>

#include <atomic>

namespace {
bool writePhoto(const QString& path, int seed)
{
    QImage image(SyntheticPhotos::WIDTH, SyntheticPhotos::HEIGHT, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, image.width(), image.height());
    // Hues wrap at 360: seed 10 starts at 370 % 360 = 10 and ends at 520 % 360 = 160.
    sky.setColorAt(0, QColor::fromHsv((seed * 37) % 360, 120, 230));
    sky.setColorAt(1, QColor::fromHsv((seed * 37 + 150) % 360, 200, 90));
    painter.fillRect(image.rect(), sky);
    for (int shape = 0; shape < 12; ++shape) {
        const int hue = (seed * 53 + shape * 29) % 360;
        painter.setBrush(QColor::fromHsv(hue, 160, 200, 160));
        painter.setPen(Qt::NoPen);
        const int x = (seed * 131 + shape * 977) % image.width();
        const int y = (seed * 71 + shape * 613) % image.height();
        painter.drawEllipse(QPoint(x, y), 200 + shape * 40, 150 + shape * 30);
    }
    painter.end();
    // Noise of a few levels, as a camera sensor leaves it.
    quint32 state = 0x9e3779b9u ^ quint32(seed * 2654435761u);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            // The low four bits give 0 to 15, so the noise runs from -8 to 7, and all three
            // channels move by the same step.
            const int noise = int(state & 15) - 8;
            const QRgb pixel = line[x];
            line[x] = qRgb(qBound(0, qRed(pixel) + noise, 255), qBound(0, qGreen(pixel) + noise, 255),
                           qBound(0, qBlue(pixel) + noise, 255));
        }
    }
    // Whole or not at all: benchmarks running beside each other share the
    // folder, and one must never read a photo another is still writing.
    QSaveFile file(path);
    // The name appears only with commit(), so a failed encoding leaves nothing that ensure() would
    // later count as present.
    return file.open(QIODevice::WriteOnly) && image.save(&file, "JPEG", 90) && file.commit();
}
}

QStringList SyntheticPhotos::ensure(const QString& folder, int count)
{
    QDir().mkpath(folder);
    QStringList paths;
    QList<int> missing;
    for (int i = 0; i < count; ++i) {
        paths << QDir(folder).filePath(QStringLiteral("foto-%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
        if (!QFileInfo(paths.last()).isFile())
            missing << i;
    }
    // Atomic because several pool threads may set it; blockingMap() returns after the last of
    // them.
    std::atomic<bool> failed{false};
    QtConcurrent::blockingMap(missing, [&](int i) {
        if (!writePhoto(paths.at(i), i))
            failed = true;
    });
    return failed ? QStringList() : paths;
}
