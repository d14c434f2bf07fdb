#pragma once

#include "KXImporterPtpCamera.h"

#include <QObject>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

#include <mutex>

// Looks for cameras on USB every two seconds, off the GUI thread, since
// asking the bus and the drivers takes longer than a frame; the drivers
// only when the computer's USB devices changed since they were asked. Tells
// each finished look; a look that fails tells nothing and the next one
// tries again. The look's result travels through a field under a mutex,
// so that the thread sanitizer sees the hand-off (the queue of Qt's events
// is locked inside Qt, where it cannot look).
class KXImporterPtpDetector : public QObject
{
    Q_OBJECT

public:
    explicit KXImporterPtpDetector(QObject* parent = nullptr);
    // Waits for a look still running.
    ~KXImporterPtpDetector() override;

    // Starts a look now unless one runs.
    void detect();

signals:
    void detected(const QList<KXImporterPtpCamera>& cameras);
    // A look ended (on the pool's thread; queued to the detector).
    void lookEnded();

private:
    void takeLook();

    QTimer myPoll;
    QThreadPool myPool;
    bool myRunning = false;
    std::mutex myMutex;
    bool myFound = false;
    QList<KXImporterPtpCamera> myCameras;
    // The last look that asked the drivers, and the USB devices then; on
    // the pool's one thread only.
    bool myAsked = false;
    QStringList myAskedDevices;
    QList<KXImporterPtpCamera> myAskedCameras;
};
