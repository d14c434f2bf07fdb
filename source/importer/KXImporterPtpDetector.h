#pragma once

#include "KXImporterPtpCamera.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>

// Looks for cameras on USB every two seconds, off the GUI thread, since
// asking the bus and loading the drivers takes longer than a frame. Tells
// each finished look; a look that fails tells nothing and the next one
// tries again.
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

private:
    QTimer myPoll;
    QThreadPool myPool;
    bool myRunning = false;
};
