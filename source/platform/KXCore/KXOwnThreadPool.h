#pragma once

#include "KXProcessors.h"

#include <QThreadPool>

// A pool of threads of its own for one kind of work, apart from the shared
// pool, so that the work neither queues behind others nor crowds them out.
// Kept as a function's static: its count is set once, when it is made.
class KXOwnThreadPool : public QThreadPool
{
public:
    // No count: as many threads as the program has processors.
    explicit KXOwnThreadPool(int maxThreads = 0)
    {
        setMaxThreadCount(maxThreads > 0 ? maxThreads : KXProcessors::usable());
    }
};
