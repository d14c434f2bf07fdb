#pragma once

// Ends the program's background work and every thread it started, before
// main returns: jobs not started are dropped, the running ones end first,
// and a cart preview still pending is written whole. Threads that lived on
// would meet Qt's and our objects as the statics go (a mutex destroyed
// while a network thread holds it), and the program would die at its end.
// Held by main as a scope: also a main that returns early ends them.
class KXBackgroundWorkEnd
{
public:
    KXBackgroundWorkEnd() = default;
    ~KXBackgroundWorkEnd() { endNow(); }
    KXBackgroundWorkEnd(const KXBackgroundWorkEnd&) = delete;
    KXBackgroundWorkEnd& operator=(const KXBackgroundWorkEnd&) = delete;

    static void endNow();
};
