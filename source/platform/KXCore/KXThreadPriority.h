#pragma once

// The GUI thread comes first, so the window keeps reacting while every core
// is busy: decoding the pictures it is about to draw runs just below it,
// work nobody waits for at once (probing thousands of photos) further down.
class KXThreadPriority
{
public:
    // Added to the thread's niceness (Linux counts it per thread).
    static const int PICTURE_NICENESS = 5;
    static const int BACKGROUND_NICENESS = 10;

    // Lowers the calling thread once by `niceness`; later calls on it do
    // nothing. Only for threads of a pool of their own: a shared pool's
    // threads would stay lowered for whatever they run next.
    static void lowerCurrentThread(int niceness = BACKGROUND_NICENESS);
};
