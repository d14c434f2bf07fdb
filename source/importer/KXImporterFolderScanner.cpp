/*
 * Runs one reading job at a time on a thread of its own and keeps the newest result until it is
 * fetched. start() queues a request, scanNext() carries it out on the pool's thread and emits
 * scanned(), and takeResult() then hands the list over. The generation counter decides what is
 * current: start() and cancel() raise it, which outdates every earlier request and result.
 */
#include "KXImporterFolderScanner.h"

#include "KXImporterFolderScan.h"

KXImporterFolderScanner::Task::Task(KXImporterFolderScanner* scanner) : myScanner(scanner)
{
    // Started once per scan; the scanner owns it.
    setAutoDelete(false);
}

void KXImporterFolderScanner::Task::run()
{
    myScanner->scanNext();
}

KXImporterFolderScanner::KXImporterFolderScanner(QObject* parent) : QObject(parent), myTask(this)
{
    // A dropped scan stops at its next file, so one thread serves.
    myPool.setMaxThreadCount(1);
}

KXImporterFolderScanner::~KXImporterFolderScanner()
{
    // Raising the counter first lets a running reader stop early, which shortens the wait below.
    cancel();
    myPool.clear();
    myPool.waitForDone();
}

void KXImporterFolderScanner::start(const QDir& folder)
{
    start([folder](int generation, const std::atomic<int>* counter, QString*) {
        return KXImporterFolderScan::scan(folder, generation, counter);
    });
}

void KXImporterFolderScanner::start(const Reader& reader)
{
    // If scan 1 is running, this makes the counter 2: its reader sees the mismatch and can stop,
    // and scanNext() discards its list.
    const int generation = ++myGeneration;
    {
        std::lock_guard<std::mutex> lock(myMutex);
        myHasResult = false;
        myResult.clear();
        myRequests.append(Request{reader, generation});
    }
    myPool.start(&myTask);
}

void KXImporterFolderScanner::cancel()
{
    ++myGeneration;
    std::lock_guard<std::mutex> lock(myMutex);
    myRequests.clear();
    myHasResult = false;
    myResult.clear();
}

bool KXImporterFolderScanner::takeResult(KXFotoInfoList* infos, QString* error)
{
    std::lock_guard<std::mutex> lock(myMutex);
    if (!myHasResult || myResultGeneration != myGeneration.load())
        return false;
    myHasResult = false;
    *infos = myResult;
    myResult.clear();
    if (error)
        *error = myResultError;
    return true;
}

void KXImporterFolderScanner::scanNext()
{
    Request request;
    {
        std::lock_guard<std::mutex> lock(myMutex);
        if (myRequests.isEmpty())
            return;
        request = myRequests.takeFirst();
    }
    if (request.generation != myGeneration.load())
        return;
    QString error;
    // Called without the lock, so start() and cancel() need not wait for a long read.
    const KXFotoInfoList infos = request.reader(request.generation, &myGeneration, &error);
    {
        std::lock_guard<std::mutex> lock(myMutex);
        // The counter may have moved during the read. If it moves right after this check, start()
        // or cancel() clears the stored result as soon as it gets the lock.
        if (request.generation != myGeneration.load())
            return;
        myResult = infos;
        myResultError = error;
        myResultGeneration = request.generation;
        myHasResult = true;
    }
    // Emitted after the lock is released: a directly connected receiver that calls takeResult()
    // would otherwise lock the mutex twice.
    emit scanned();
}
