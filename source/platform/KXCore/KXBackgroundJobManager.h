#pragma once

#include "KXSingleton.h"

#include <QThreadPool>

// Runs background jobs on its own thread pool; deleting it waits for the
// jobs that run.
class KXBackgroundJobManager : public KXSingleton<KXBackgroundJobManager>
{
    friend class KXSingleton<KXBackgroundJobManager>;

public:
    QThreadPool* pool() { return &myPool; }
    bool waitUntilIdle(int milliseconds) { return myPool.waitForDone(milliseconds); }
    // No new jobs start after this; the running ones are awaited.
    static void prepareShutdown()
    {
        KXBackgroundJobManager* manager = instance();
        manager->myShuttingDown = true;
        manager->myPool.clear();
        manager->myPool.waitForDone();
    }
    bool isShuttingDown() const { return myShuttingDown; }

private:
    KXBackgroundJobManager() = default;
    ~KXBackgroundJobManager() override { myPool.waitForDone(); }
    QThreadPool myPool;
    bool myShuttingDown = false;
};
