/*
 * Runs ffmpeg on the source video and turns its progress output into a frame number and a signal.
 * convert() does the whole job in one call: it starts the command from arguments(), polls the
 * process, feeds readProgress(), then renames the partial file and records the target as a child
 * of the source. Other threads reach it only through atomic values, while the pending output is
 * used by the converting thread alone.
 */
#include "KXVideoConverter.h"

#include "KXFotoParentChildRelationshipRegistry.h"
#include "KXFotoStatusRegistry.h"
#include "KXVideo.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {
// Also roughly how long a cancel can go unnoticed, as the flag is looked at once per poll.
const int POLL_MS = 50;
const int START_TIMEOUT_MS = 10000;
}

KXVideoConverter::KXVideoConverter(const KXFoto& video, const KXFoto& target, KXFotoSafeContainer* safeContainer,
                                   QObject* parent)
    : QObject(parent), mySource(video), myTarget(target)
{
    Q_UNUSED(safeContainer)
    myMaxFrame = KXVideo::create(video, false).frameCount();
}

KXVideoConverter::KXVideoConverter(const KXFoto& source, const KXFoto& target, const KXVideoFrameIndex& firstFrame,
                                   const KXVideoFrameIndex& lastFrame, QObject* parent)
    : QObject(parent), mySource(source), myTarget(target), myFirst(firstFrame), myLast(lastFrame)
{
    // Both ends count: frames 10 to 19 are 10 frames. An invalid or reversed range means the whole
    // video, by the same test as in arguments().
    myMaxFrame = firstFrame.isValid() && lastFrame >= firstFrame ? lastFrame.value() - firstFrame.value() + 1
                                                                 : KXVideo::create(source, false).frameCount();
}

void KXVideoConverter::cancelProcess()
{
    // Only sets the flag; convert() kills ffmpeg itself, since a QProcess must be used from its
    // own thread.
    myCancelled = true;
}

QStringList KXVideoConverter::arguments(const QString& output) const
{
    QStringList args{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-nostdin"), QStringLiteral("-y"),
                     QStringLiteral("-i"), mySource.path()};
    // The backslashes before the commas keep ffmpeg from reading them as breaks between filters.
    if (myFirst.isValid() && myLast >= myFirst) {
        // A range keeps only its frames, from time 0 again; its sound would not fit.
        args << QStringLiteral("-vf")
             << QStringLiteral("select=between(n\\,%1\\,%2),setpts=N/FRAME_RATE/TB")
                    .arg(myFirst.value())
                    .arg(myLast.value())
             << QStringLiteral("-an");
    } else {
        // The question mark makes the sound optional, so a silent video converts too.
        args << QStringLiteral("-map") << QStringLiteral("0:v:0") << QStringLiteral("-map") << QStringLiteral("0:a?")
             << QStringLiteral("-c:a") << QStringLiteral("aac");
    }
    // The format is named because ffmpeg cannot tell it from the suffix .part; the progress goes
    // to standard output for readProgress().
    args << QStringLiteral("-c:v") << QStringLiteral("libx264") << QStringLiteral("-preset") << QStringLiteral("veryfast")
         << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p") << QStringLiteral("-progress")
         << QStringLiteral("pipe:1") << QStringLiteral("-nostats") << QStringLiteral("-f") << QStringLiteral("mp4")
         << output;
    return args;
}

void KXVideoConverter::readProgress(const QByteArray& output)
{
    // A piece of output may end in the middle of a line: "fra" waits here until "me=12" and the
    // line end arrive.
    myPendingOutput += output;
    int end = myPendingOutput.indexOf('\n');
    while (end >= 0) {
        const QByteArray line = myPendingOutput.left(end).trimmed();
        myPendingOutput.remove(0, end + 1);
        // With 200 frames expected, "frame=50" reports 0.25. The cap at 1.0 is needed because the
        // expected count may be an estimate from the duration.
        if (line.startsWith("frame=")) {
            myCurrentFrame = line.mid(6).toInt();
            if (myMaxFrame > 0)
                emit relativeProgressChanged(qMin(1.0, double(myCurrentFrame.load()) / myMaxFrame));
        }
        end = myPendingOutput.indexOf('\n');
    }
}

bool KXVideoConverter::convert()
{
    KXFotoStatusRegistry* status = KXFotoStatusRegistry::instance();
    status->setManifestationStatus(myTarget, KXFotoStatusRegistry::InProgress);
    const QString partial = myTarget.path() + QStringLiteral(".part");
    QDir().mkpath(myTarget.localFileInfo().absolutePath());
    bool ok = false;
    if (!myCancelled && mySource.exists()) {
        QProcess process;
        process.start(KXVideo::ffmpegProgram(), arguments(partial));
        myRunning = process.waitForStarted(START_TIMEOUT_MS);
        // The state is asked first because waitForFinished() also returns false for a process that
        // has already ended.
        while (myRunning && process.state() != QProcess::NotRunning && !process.waitForFinished(POLL_MS)) {
            readProgress(process.readAllStandardOutput());
            if (myCancelled) {
                process.kill();
                process.waitForFinished();
            }
        }
        // Fetches what ffmpeg printed between the last poll and its end.
        readProgress(process.readAllStandardOutput());
        // The exit code means something only after a normal exit, so a crash is ruled out first.
        ok = myRunning && !myCancelled && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 &&
             QFileInfo(partial).size() > 0;
        myRunning = false;
    }
    if (ok) {
        // QFile::rename() does not overwrite, so an older target has to go first.
        QFile::remove(myTarget.path());
        ok = QFile::rename(partial, myTarget.path());
    }
    if (!ok)
        QFile::remove(partial);
    if (ok) {
        KXFotoParentChildRelationshipRegistry::instance()->add(mySource, myTarget, KXFotoRelationshipRoot);
        myCurrentFrame = myMaxFrame;
        emit relativeProgressChanged(1.0);
    }
    status->setManifestationStatus(myTarget, ok ? KXFotoStatusRegistry::Manifested : KXFotoStatusRegistry::Failed);
    return ok;
}
