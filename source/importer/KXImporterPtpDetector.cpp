#include "KXImporterPtpDetector.h"

#include <QDir>
#include <QFile>

namespace {
const int DETECT_POLL_MSEC = 2000;

// The devices on this computer's USB, each by its place and number (a
// device plugged in again gets a new number). Asking libgphoto2 goes
// through every model of every driver and leaves the lists of its USB
// lookups unfreed, some twenty kilobytes a look: the drivers are asked
// only when this changed. Read on the pool's thread; each "devnum" is a
// number of the kernel's, a few bytes (read up to 32).
QStringList usbDevices()
{
    const QDir devices(QStringLiteral("/sys/bus/usb/devices"));
    QStringList found;
    for (const QString& device : devices.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        QFile number(devices.filePath(device + QStringLiteral("/devnum")));
        found << device + QLatin1Char('#')
                     + QString::fromLatin1(number.open(QIODevice::ReadOnly) ? number.read(32).trimmed() : QByteArray());
    }
    return found;
}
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
        const QStringList devices = usbDevices();
        bool found = myAsked && devices == myAskedDevices;
        if (found) {
            cameras = myAskedCameras;
        } else {
            found = KXImporterPtpCamera::detect(&cameras, &error);
            // A failed look is tried again the next time.
            myAsked = found;
            myAskedDevices = devices;
            myAskedCameras = cameras;
        }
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
