#pragma once

#include <QDir>
#include <QProcess>
#include <QString>

// Test videos made by ffmpeg from its own test picture source: a moving
// colour pattern, 10 frames a second, 160 x 120 pixels.
namespace KXTestVideo {

// Writes a video of the given length into the folder; the container
// follows the suffix ("mp4" needs no conversion, "avi" does). Empty when
// ffmpeg failed.
inline QString make(const QDir& folder, const QString& name, int seconds = 2)
{
    const QString path = folder.filePath(name);
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-nostdin"), QStringLiteral("-y"),
                  QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("testsrc=duration=%1:size=160x120:rate=10").arg(seconds), QStringLiteral("-pix_fmt"),
                  QStringLiteral("yuv420p"), path});
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0 ? path : QString();
}

}
