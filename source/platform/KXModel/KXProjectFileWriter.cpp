/*
 * Hands project files to a single pool thread and brings each outcome back to the writer's own
 * thread. write() counts the job, the worker saves the file and stores a result under the mutex,
 * and a queued deliver() then emits it. finishAll() drains the same list at once, so deliver()
 * calls still queued find it empty.
 */
#include "KXProjectFileWriter.h"

#include "KXModelLoadController.h"

#include <QFileInfo>
#include <QMutexLocker>

KXProjectFileWriter::KXProjectFileWriter()
{
    // One thread: the queue's order is the order of the writes.
    myPool.setMaxThreadCount(1);
    myPool.setExpiryTimeout(-1);
}

void KXProjectFileWriter::write(const KXModelSaver::Prepared& file)
{
    {
        // Counted before the job starts, so isWriting() is already true when write() returns.
        QMutexLocker locker(&myMutex);
        ++myOpenWrites;
    }
    myPool.start([this, file] {
        Result result;
        result.path = file.path;
        result.production = file.production;
        result.ok = KXModelSaver::write(file, &result.error);
        {
            QMutexLocker locker(&myMutex);
            myResults.append(result);
            --myOpenWrites;
        }
        QMetaObject::invokeMethod(this, &KXProjectFileWriter::deliver, Qt::QueuedConnection);
    });
}

bool KXProjectFileWriter::isWriting() const
{
    QMutexLocker locker(&myMutex);
    return myOpenWrites > 0;
}

void KXProjectFileWriter::waitUntilWritten()
{
    myPool.waitForDone();
}

bool KXProjectFileWriter::finishAll()
{
    myPool.waitForDone();
    return deliver();
}

bool KXProjectFileWriter::deliver()
{
    QList<Result> results;
    {
        // The list is emptied under the lock but emitted outside it, so a slot may call write() or
        // isWriting() without deadlocking on the mutex.
        QMutexLocker locker(&myMutex);
        results.swap(myResults);
    }
    bool allWritten = true;
    for (const Result& result : results) {
        allWritten = allWritten && result.ok;
        // Like a file saved in the GUI thread: the recent projects learn of it.
        if (result.ok && !result.production)
            KXModelLoadController::instance()->announce(QFileInfo(result.path));
        emit written(result.path, result.ok, result.error);
    }
    return allWritten;
}
