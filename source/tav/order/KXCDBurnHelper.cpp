/*
 * Runs the building and the burning of a disc image one step at a time, each in a burner thread
 * that runStep() starts, waits for and deletes. The public step methods only fill in that thread's
 * parameters. Errors arrive as a signal, and the user's answer goes back to the thread as cancel
 * or retry. myCurrentThread is set just while a step runs, and each access to it takes
 * myThreadMutex.
 */
#include "KXCDBurnHelper.h"

#include "KXApplicationConfig.h"
#include "KXCDBurner.h"
#include "KXCDBurnerThread.h"
#include "KXImageDiskHandling.h"
#include "KXRequestCommon.h"

#include <QDir>
#include <QMutexLocker>

KXCDBurnHelper::KXCDBurnHelper(KXCDBurner* writer) : myWriter(writer)
{
}

// A QObject cannot be copied, so the base starts afresh, without parent or connections; a running
// step stays with the other helper.
KXCDBurnHelper::KXCDBurnHelper(const KXCDBurnHelper& other)
    : QObject(), myWriter(other.myWriter), myIsoFileName(other.myIsoFileName)
{
}

KXCDBurnHelper& KXCDBurnHelper::operator=(const KXCDBurnHelper& other)
{
    if (this != &other) {
        myWriter = other.myWriter;
        myIsoFileName = other.myIsoFileName;
    }
    return *this;
}

KXCDBurnHelper::~KXCDBurnHelper() = default;

KXCDBurnerThread* KXCDBurnHelper::currentThread() const
{
    QMutexLocker lock(&myThreadMutex);
    return myCurrentThread;
}

bool KXCDBurnHelper::burnISOOnly()
{
    return myWriter && myWriter->burnISOOnly();
}

QString KXCDBurnHelper::newIsoFileName()
{
    if (burnISOOnly())
        return myWriter->isoTarget();
    // Beside the order folder, not in it: the image is made of that folder.
    QDir besidePreparation = KXImageDiskHandling::instance()->preparationDirectory();
    besidePreparation.cdUp();
    // For a preparation folder /data/order and the image name cd.iso this gives /data/cd.iso.
    return QFileInfo(besidePreparation, KXApplicationConfig::instance()->cdromImageFileName()).absoluteFilePath();
}

bool KXCDBurnHelper::createIsoFile(const QString& sourceDir, const QString& isoFile)
{
    if (!myWriter)
        return false;
    auto* thread = new KXCDBurnerThread(myWriter);
    thread->setISOParameters(sourceDir, isoFile);
    return runStep(thread);
}

bool KXCDBurnHelper::burnIsoFile(const QString& isoFile, bool testWrite)
{
    if (!myWriter)
        return false;
    auto* thread = new KXCDBurnerThread(myWriter);
    thread->setBurnParameters(isoFile, testWrite);
    return runStep(thread);
}

// Needs setIsoFileName() beforehand: createIsoFile() does not remember the path it was given.
bool KXCDBurnHelper::burnIsoFile(bool testWrite)
{
    return burnIsoFile(myIsoFileName, testWrite);
}

bool KXCDBurnHelper::runStep(KXCDBurnerThread* thread)
{
    connect(thread, &KXCDBurnerThread::error, this, &KXCDBurnHelper::handleBurnerThreadError);
    {
        QMutexLocker lock(&myThreadMutex);
        myCurrentThread = thread;
    }
    thread->start(QThread::InheritPriority);
    // The mutex must be free here: handleBurnerThreadError() locks it when an error is handled
    // during this wait, and a QMutex is not recursive by default.
    thread->waitAndProcessEvents();
    const bool success = thread->success();
    {
        // Cleared under the lock before the delete, so that cancelCurrentThread() cannot reach a
        // thread object that is gone.
        QMutexLocker lock(&myThreadMutex);
        myCurrentThread = nullptr;
    }
    delete thread;
    return success;
}

void KXCDBurnHelper::cancelCurrentThread()
{
    QMutexLocker lock(&myThreadMutex);
    if (myCurrentThread)
        myCurrentThread->cancel();
}

void KXCDBurnHelper::handleBurnerThreadError(const QString& theError)
{
    const QMessageBox::StandardButton answer = KXRequestCommon::instance()->messageBox(
        tr("Fehler beim CD-Brennen"), theError, QString(), QMessageBox::Question, QMessageBox::Abort,
        QMessageBox::Retry, QMessageBox::NoButton, QMessageBox::Retry, nullptr, QString(), QString(), QString(),
        QStringLiteral("cdBurnError"));
    // Locked only after the answer, so the open box does not hold up a cancel from elsewhere. The
    // step may have ended by then, hence the null check.
    QMutexLocker lock(&myThreadMutex);
    if (!myCurrentThread)
        return;
    if (answer == QMessageBox::Abort)
        myCurrentThread->cancel();
    else
        myCurrentThread->retry();
}
