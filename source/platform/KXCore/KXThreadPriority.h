#pragma once

// Work nobody waits for at once (probing thousands of photos) runs below
// the GUI thread, so the window keeps drawing while every core is busy.
class KXThreadPriority
{
public:
    // Lowers the calling thread once; later calls on it do nothing. Only
    // for threads of a pool of their own: a shared pool's threads would
    // stay lowered for whatever they run next.
    static void lowerCurrentThread();
    // Added to the thread's niceness (Linux counts it per thread).
    static const int BACKGROUND_NICENESS = 10;
};
