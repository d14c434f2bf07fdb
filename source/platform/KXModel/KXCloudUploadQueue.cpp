/*
 * Sends queued files one at a time and sorts each into uploaded or failed. start() only schedules
 * the first sendNext(); from then on each result leads to the next call, until myWaiting is empty
 * and finished() is emitted. myStartPending covers the time before that first call and myRunning
 * the time after it, and both block a second start, clear() and retryFailed(). cancel() empties
 * myWaiting into the failures, so the chain ends by itself after the current file.
 */
#include "KXCloudUploadQueue.h"

#include "KXLogger.h"
#include "KXNetworkClient.h"
#include "KXNetworkTransfer.h"
#include "KXPicVaultDatabase.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

KXCloudUploadQueue::KXCloudUploadQueue(QObject* parent) : QObject(parent) {}

void KXCloudUploadQueue::add(const File& file)
{
    myWaiting << file;
    emit progressChanged();
}

void KXCloudUploadQueue::addFailure(const File& file, const QString& reason)
{
    myFailures << Failure{file, reason};
    emit progressChanged();
}

void KXCloudUploadQueue::start()
{
    if (myRunning || myStartPending || myWaiting.isEmpty())
        return;
    myStartPending = true;
    // Takes back an earlier cancel(), which would otherwise still apply to the new transfers.
    myCancel.reset();
    // Never inside the caller: the page that handed the files over shows
    // its result first.
    QTimer::singleShot(0, this, [this]() {
        // A cancel before this turn has ended the start already.
        if (!myStartPending)
            return;
        myStartPending = false;
        sendNext();
    });
}

void KXCloudUploadQueue::retryFailed()
{
    if (isRunning())
        return;
    // Only files with a path go back to the queue; they leave the failures below, so that none is
    // counted twice.
    for (const Failure& failure : qAsConst(myFailures))
        if (!failure.file.path.isEmpty())
            myWaiting << failure.file;
    // Failures without a file stay: trying them again cannot help.
    QList<Failure> kept;
    for (const Failure& failure : qAsConst(myFailures))
        if (failure.file.path.isEmpty())
            kept << failure;
    myFailures = kept;
    emit progressChanged();
    start();
}

void KXCloudUploadQueue::cancel()
{
    myCancel.cancel();
    const QString reason = QCoreApplication::translate("KXCloudUploadQueue", "Die Übertragung wurde abgebrochen.");
    // Taken before myStartPending is cleared below, because a start that was still pending counts
    // as running.
    const bool wasRunning = myRunning || myStartPending;
    while (!myWaiting.isEmpty())
        myFailures << Failure{myWaiting.takeFirst(), reason};
    // No transfer exists yet that could report the end, so finished() has to come from here, after
    // the waiting files have become failures.
    if (myStartPending) {
        myStartPending = false;
        emit progressChanged();
        emit finished();
    } else if (!wasRunning) {
        emit progressChanged();
    }
    // A running transfer ends with "cancelled" and reports itself.
}

void KXCloudUploadQueue::clear()
{
    if (isRunning())
        return;
    myWaiting.clear();
    myUploaded.clear();
    myFailures.clear();
    emit progressChanged();
}

// Records the current file as failed; moving on to the next one is left to the caller.
void KXCloudUploadQueue::fail(const QString& reason)
{
    KXLogger::instance()->log(QStringLiteral("PICVAULTS upload failed: %1").arg(myCurrent.kind));
    myFailures << Failure{myCurrent, reason};
}

void KXCloudUploadQueue::sendNext()
{
    if (myWaiting.isEmpty()) {
        // Must precede finished(): receivers ask allUploaded(), which is false while myRunning is
        // set.
        myRunning = false;
        emit progressChanged();
        emit finished();
        return;
    }
    myCurrent = myWaiting.takeFirst();
    myRunning = true;
    emit progressChanged();
    KXNetworkRequest request;
    if (!QFileInfo(myCurrent.path).isFile()) {
        fail(QCoreApplication::translate("KXCloudUploadQueue", "Die Datei ist nicht mehr vorhanden."));
        // Goes through the event loop instead of calling directly, so a long row of missing files
        // neither nests calls nor blocks the thread.
        QTimer::singleShot(0, this, &KXCloudUploadQueue::sendNext);
        return;
    }
    if (!KXPicVaultDatabase::instance()->uploadRequest(myCurrent.kind, myCurrent.path, myCurrent.query, &request)) {
        fail(QCoreApplication::translate("KXCloudUploadQueue", "Sie sind nicht bei BRIX picVaults angemeldet."));
        QTimer::singleShot(0, this, &KXCloudUploadQueue::sendNext);
        return;
    }
    myTransfer = KXNetworkClient::forCurrentThread()->start(
        request, this,
        [this](const KXNetworkAnswer& answer) {
            QString refusal;
            // Cancelled and unreadable files get their own texts, so they are tested before the
            // general transport error. A transfer that went well can still be refused in the
            // store's answer.
            if (answer.outcome == KXNetworkAnswer::Outcome::Cancelled)
                fail(QCoreApplication::translate("KXCloudUploadQueue", "Die Übertragung wurde abgebrochen."));
            else if (answer.outcome == KXNetworkAnswer::Outcome::FileError)
                fail(QCoreApplication::translate("KXCloudUploadQueue", "Die Datei konnte nicht gelesen werden."));
            else if (!answer.isOk())
                fail(answer.transportError().errorMessage());
            else if (!KXPicVaultDatabase::takeUploadAnswer(answer.body, &refusal))
                fail(refusal);
            else
                myUploaded << myCurrent;
            sendNext();
        },
        &myCancel);
}
