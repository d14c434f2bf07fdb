/*
 * Finds the video behind a photo, reads its frame count and rate with ffprobe and saves single
 * frames as JPEGs with ffmpeg. createFrameFoto() makes the frame file, then its kit, then the two
 * relations, and create() follows those relations back from a frame to its video. What ffprobe
 * tells goes into one cache for the whole process, guarded by a mutex, because one frame photo
 * alone asks for the stream information twice. Probing and extracting block the calling thread.
 */
#include "KXVideo.h"

#include "KXFotoAccess.h"
#include "KXFotoKit.h"
#include "KXFotoParentChildRelationshipRegistry.h"
#include "KXFotoSafeContainer.h"

#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QMutex>
#include <QProcess>
#include <QtMath>

namespace {
// Longest wait in milliseconds for one ffprobe or ffmpeg run; a run that takes longer counts as
// failed.
const int PROBE_TIMEOUT_MS = 20000;

QMutex probeMutex;
// Maps a path to the file's modification time and its frame count and rate. Hold probeMutex while
// using it.
QHash<QString, std::pair<QDateTime, std::pair<int, double>>>& probeCache()
{
    static QHash<QString, std::pair<QDateTime, std::pair<int, double>>> cache;
    return cache;
}

// ffprobe writes rates as fractions: "30000/1001" gives about 29.97, a plain "25" counts as 25/1,
// and "0/0" gives 0, which the callers take as unknown.
double parseRate(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    const double numerator = parts.value(0).toDouble();
    const double denominator = parts.size() > 1 ? parts.value(1).toDouble() : 1.0;
    return denominator > 0 ? numerator / denominator : 0.0;
}
}

KXVideo KXVideo::create(const KXFoto& foto, bool followKit)
{
    if (foto.isVideo())
        return KXVideo(foto);
    if (!followKit)
        return KXVideo();
    // A frame photo reaches its video in two steps, over its kit; a kit photo needs only the
    // second step.
    const KXFoto kit = KXFotoAccess::isVideoFrame(foto) ? KXFotoAccess::source(foto, KXFotoRelationshipKit) : foto;
    const KXFoto video = KXFotoAccess::source(kit, KXFotoRelationshipVideo);
    return video.isVideo() ? KXVideo(video) : KXVideo();
}

KXVideo::StreamInfo KXVideo::streamInfo() const
{
    StreamInfo info;
    if (!myFoto.exists())
        return info;
    // Taken before the probe: if the file changes while ffprobe runs, the cached entry carries the
    // old time and is not used again.
    const QDateTime modified = myFoto.localFileInfo().lastModified();
    {
        // The lock ends before ffprobe starts, so a slow probe does not hold up other threads. Two
        // threads may then probe the same file, and the later result replaces the earlier.
        QMutexLocker locker(&probeMutex);
        const auto it = probeCache().constFind(myFoto.path());
        if (it != probeCache().cend() && it->first == modified) {
            info.frames = it->second.first;
            info.rate = it->second.second;
            return info;
        }
    }
    QProcess probe;
    probe.start(ffprobeProgram(), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                                   QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                                   QStringLiteral("stream=nb_frames,r_frame_rate,duration:format=duration"),
                                   QStringLiteral("-of"), QStringLiteral("default=noprint_wrappers=1"), myFoto.path()});
    // A failed probe is not cached, so the next call tries again.
    if (!probe.waitForFinished(PROBE_TIMEOUT_MS) || probe.exitCode() != 0)
        return info;
    double duration = 0;
    // The duration can come twice, for the stream and for the container; the first positive one
    // counts. "N/A" converts to 0, so a missing frame count is worked out below: 10 seconds at 25
    // frames per second give 250.
    for (const QString& line : QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QString value = line.section(QLatin1Char('='), 1).trimmed();
        if (line.startsWith(QLatin1String("nb_frames=")))
            info.frames = value.toInt();
        else if (line.startsWith(QLatin1String("r_frame_rate=")))
            info.rate = parseRate(value);
        else if (line.startsWith(QLatin1String("duration=")) && duration <= 0)
            duration = value.toDouble();
    }
    // Some containers name no frame count: the duration tells it.
    if (info.frames <= 0 && info.rate > 0 && duration > 0)
        info.frames = qRound(duration * info.rate);
    QMutexLocker locker(&probeMutex);
    probeCache().insert(myFoto.path(), {modified, {info.frames, info.rate}});
    return info;
}

int KXVideo::frameCount() const
{
    return streamInfo().frames;
}

double KXVideo::framesPerSecond() const
{
    return streamInfo().rate;
}

KXFoto KXVideo::createFrameFoto(const KXVideoStripConfig& config) const
{
    const StreamInfo info = streamInfo();
    if (info.frames <= 0 || info.rate <= 0)
        return KXFoto();
    // Without a chosen frame this is 0; frame 999 of a video with 250 frames becomes 249.
    const int frame = qBound(0, config.frame().isValid() ? config.frame().value() : 0, info.frames - 1);
    const QDir folder(KXFotoSafeContainer::persistentDir());
    QString base = QStringLiteral("%1_f%2").arg(myFoto.filenameHint()).arg(frame);
    // Each strip keeps its own frame photo and kit: undoing one edit must
    // not change another strip's configuration.
    for (int n = 1; QFileInfo::exists(folder.filePath(base + QStringLiteral(".jpg"))); ++n)
        base = QStringLiteral("%1_f%2_%3").arg(myFoto.filenameHint()).arg(frame).arg(n);
    const QString target = folder.filePath(base + QStringLiteral(".jpg"));
    const QString partial = folder.filePath(base + QStringLiteral(".part.jpg"));
    // The picture gets its final name only when complete. The partial name still ends in .jpg
    // because ffmpeg chooses the picture format by the suffix.
    if (!extractFrame(frame, partial) || !QFile::rename(partial, target)) {
        QFile::remove(partial);
        return KXFoto();
    }
    const KXFoto framePhoto(target);
    // The kit names the frame really extracted, which differs from the wanted one when that was
    // out of range.
    KXVideoStripConfig written = config;
    written.setFrame(KXVideoFrameIndex(frame));
    const KXFoto kitPhoto(KXFotoKit::kitPathFor(framePhoto));
    // Without its kit a frame could not be traced back to the video, so the frame file goes too.
    if (!KXFotoKit(myFoto, written).write(kitPhoto.path())) {
        QFile::remove(target);
        return KXFoto();
    }
    KXFotoParentChildRelationshipRegistry* registry = KXFotoParentChildRelationshipRegistry::instance();
    registry->add(kitPhoto, framePhoto, KXFotoRelationshipKit);
    registry->add(myFoto, kitPhoto, KXFotoRelationshipVideo);
    return framePhoto;
}

bool KXVideo::extractFrame(int frame, const QString& target) const
{
    const double rate = framesPerSecond();
    if (rate <= 0)
        return false;
    // Half a frame early: ffmpeg takes the first frame at or after the time,
    // so rounding never skips to the next one, nor past the last.
    const double seconds = qMax(0.0, (frame - 0.5) / rate);
    // At 25 frames per second frame 10 begins at 0.40 s and is asked for at 0.38 s; frame 0 would
    // give -0.02 s and is raised to 0.
    QProcess extract;
    extract.start(ffmpegProgram(), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-nostdin"),
                                    QStringLiteral("-y"), QStringLiteral("-ss"), QString::number(seconds, 'f', 4),
                                    QStringLiteral("-i"), myFoto.path(), QStringLiteral("-frames:v"),
                                    QStringLiteral("1"), QStringLiteral("-q:v"), QStringLiteral("2"), target});
    // The size is checked as well, because ffmpeg can end with exit code 0 without having written
    // a frame.
    return extract.waitForFinished(PROBE_TIMEOUT_MS) && extract.exitCode() == 0 && QFileInfo(target).size() > 0;
}

KXFoto KXVideo::createFrameFotoWithReferencedAreaID(const QString& areaId) const
{
    return createFrameFoto(KXVideoStripConfig(firstFrame(), areaId));
}

bool KXVideo::isSuitableForTransfer() const
{
    if (!myFoto.exists())
        return false;
    const StreamInfo info = streamInfo();
    // At 25 frames per second 7500 frames last exactly 300 seconds and still fit; 7501 do not.
    return info.frames <= 0 || info.rate <= 0 || info.frames / info.rate <= MAX_TRANSFER_SECONDS;
}
