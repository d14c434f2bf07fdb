#include "KXImporterPtpDetector.h"

namespace {
const int DETECT_POLL_MSEC = 2000;
}

KXImporterPtpDetector::KXImporterPtpDetector(QObject* parent) : QObject(parent)
{
    myPool.setMaxThreadCount(1);
    connect(&myPoll, &QTimer::timeout, this, &KXImporterPtpDetector::detect);
    connect(this, &KXImporterPtpDetector::lookEnded, this, &KXImporterPtpDetector::takeLook, Qt::QueuedConnection);
    myPoll.start(DETECT_POLL_MSEC);
}

KXImporterPtpDetector::~KXImporterPtpDetector()
{
    myPoll.stop();
    myPool.waitForDone();
}

void KXImporterPtpDetector::detect()
{
    if (myRunning)
        return;
    myRunning = true;
    myPool.start([this] {
        QList<KXImporterPtpCamera> cameras;
        QString error;
        const bool found = KXImporterPtpCamera::detect(&cameras, &error);
        {
            const std::lock_guard<std::mutex> lock(myMutex);
            myFound = found;
            myCameras = cameras;
        }
        emit lookEnded();
    });
}

void KXImporterPtpDetector::takeLook()
{
    bool found = false;
    QList<KXImporterPtpCamera> cameras;
    {
        const std::lock_guard<std::mutex> lock(myMutex);
        found = myFound;
        cameras = myCameras;
        myCameras.clear();
    }
    myRunning = false;
    if (found)
        emit detected(cameras);
}
