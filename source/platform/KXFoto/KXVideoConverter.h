#pragma once

#include "KXFoto.h"
#include "KXVideoFrameIndex.h"

#include <QObject>
#include <atomic>

class KXFotoSafeContainer;

// Converts a video (or a range of its frames) into H.264 in MP4 with the
// ffmpeg program. convert() blocks, so it runs in a background job; the
// target's manifestation status is 1 while it runs and ends at 2 (made)
// or 3 (failed, cancelled included). The target appears only complete:
// ffmpeg writes a partial file that is renamed at the end. Progress and
// cancelling may be used from another thread while convert() runs.
class KXVideoConverter : public QObject
{
    Q_OBJECT

public:
    KXVideoConverter(const KXFoto& video, const KXFoto& target, KXFotoSafeContainer* safeContainer,
                     QObject* parent = nullptr);
    KXVideoConverter(const KXFoto& source, const KXFoto& target, const KXVideoFrameIndex& firstFrame,
                     const KXVideoFrameIndex& lastFrame, QObject* parent = nullptr);

    bool convert();
    int maxProgressFrame() const { return myMaxFrame; }
    int currentProgressFrame() const { return myCurrentFrame.load(); }
    // Whether ffmpeg runs right now.
    bool isProcessRunning() const { return myRunning.load(); }

public slots:
    // Ends the running conversion (or the next one before it starts) as failed.
    void cancelProcess();

signals:
    void relativeProgressChanged(double theProgress);

private:
    QStringList arguments(const QString& output) const;
    void readProgress(const QByteArray& output);

    KXFoto mySource;
    KXFoto myTarget;
    KXVideoFrameIndex myFirst;
    KXVideoFrameIndex myLast;
    int myMaxFrame = 0;
    std::atomic<int> myCurrentFrame{0};
    std::atomic<bool> myCancelled{false};
    std::atomic<bool> myRunning{false};
    QByteArray myPendingOutput;
};
