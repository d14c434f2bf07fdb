#include "KXCDBurnerThread.h"

#include "KXCDBurner.h"

#include <QMutexLocker>

KXCDBurnerThread::KXCDBurnerThread(KXCDBurner* burner)
    : KXThread(QStringLiteral("KXCDBurnerThread")), myBurner(burner)
{
}

void KXCDBurnerThread::setBurnParameters(const QString& isoFile, bool testWrite)
{
    myIsoFile = isoFile;
    myTestWrite = testWrite;
    myMode = Burn;
}

void KXCDBurnerThread::setISOParameters(const QString& sourceDir, const QString& isoFile)
{
    mySourceDir = sourceDir;
    myIsoFile = isoFile;
    myMode = BuildImage;
}

void KXCDBurnerThread::run()
{
    // A cancel of an earlier step must not stop this one; a cancel of this
    // one sets the burner's flag after this, or is seen right below.
    if (myBurner)
        myBurner->setCancelled(false);
    if (cancelled())
        return;
    for (;;) {
        if (myErrorPending) {
            msleep(50);
        } else if (createIsoOrCD()) {
            setSuccess(true);
            return;
        }
        if (cancelled())
            return;
    }
}

bool KXCDBurnerThread::createIsoOrCD()
{
    if (!myBurner)
        return false;
    bool success = false;
    if (myMode == BuildImage) {
        success = myBurner->buildIsoImage(mySourceDir, myIsoFile);
    } else {
        success = myBurner->burnCD(myIsoFile, myTestWrite);
        myBurner->ejectLoop(120);
    }
    // A step the user cancelled needs no question.
    if (!success && !cancelled()) {
        emit error(myBurner->lastErrorMessage());
        QMutexLocker lock(&myMutex);
        myErrorPending = true;
    }
    return success;
}

QString KXCDBurnerThread::lastErrorMessage() const
{
    return myBurner ? myBurner->lastErrorMessage() : QString();
}

void KXCDBurnerThread::retry()
{
    QMutexLocker lock(&myMutex);
    myErrorPending = false;
}

void KXCDBurnerThread::cancel()
{
    KXThread::cancel();
    if (myBurner)
        myBurner->cancel();
    quit();
}
