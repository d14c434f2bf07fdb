#include "KXImporterPtpDetector.h"

namespace {
const int DETECT_POLL_MSEC = 2000;
}

KXImporterPtpDetector::KXImporterPtpDetector(QObject* parent) : QObject(parent)
{
    myPool.setMaxThreadCount(1);
    connect(&myPoll, &QTimer::timeout, this, &KXImporterPtpDetector::detect);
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
        // Back in the GUI thread; dropped with the detector if it is gone.
        QMetaObject::invokeMethod(
            this,
            [this, cameras, found] {
                myRunning = false;
                if (found)
                    emit detected(cameras);
            },
            Qt::QueuedConnection);
    });
}
