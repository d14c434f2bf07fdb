#pragma once

#include "KXBackgroundTask.h"
#include "KXSingleton.h"

#include <QThreadPool>

// Runs background jobs on its own thread pool; deleting it waits for the
// jobs that run.
class KXBackgroundJobManager : public KXSingleton<KXBackgroundJobManager>
{
    friend class KXSingleton<KXBackgroundJobManager>;

public:
    QThreadPool* pool() { return &myPool; }
    // Runs the task's jobs in order on a pool thread; a higher priority
    // starts earlier. Ignored once the manager shuts down.
    void schedule(const KXBackgroundTask& task, int priority)
    {
        if (myShuttingDown || task.isEmpty())
            return;
        const auto jobs = task.jobs();
        myPool.start([jobs] {
            for (const auto& job : jobs)
                job->doStuff();
        }, priority);
    }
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
