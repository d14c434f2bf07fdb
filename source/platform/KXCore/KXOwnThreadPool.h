#pragma once

#include "KXProcessors.h"

#include <QThreadPool>

// A pool of threads of its own for one kind of work, apart from the shared
// pool, so that the work neither queues behind others nor crowds them out.
// Kept as a function's static: its count is set once, when it is made.
//
// Every pool made so is known to endAll(), which a program calls before
// main returns: a pool thread still alive while the statics are destroyed
// meets objects that are already gone (a network thread's connection, a
// mutex of Qt's), and the program dies at its very end.
class KXOwnThreadPool : public QThreadPool
{
public:
    // No count: as many threads as the program has processors.
    explicit KXOwnThreadPool(int maxThreads = 0);
    ~KXOwnThreadPool() override;

    // Drops the work not started in every pool of this kind and Qt's shared
    // pool, waits for the running work and ends all their threads. A pool
    // used afterwards starts threads anew.
    static void endAll();
};
