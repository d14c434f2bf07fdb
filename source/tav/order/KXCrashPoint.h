#pragma once

#include <QString>

#include <functional>

// Named moments of an order run at which a test may have the program
// killed, to see what a crash there leaves behind. Nothing happens unless
// the environment variable TAV_CRASH_AT names the point reached: then the
// process writes "TAV_CRASH_AT <point>" to standard error and kills itself
// with SIGKILL (no clean-up, no saving, as a real crash).
//
// Points of the online order worker, in the order they are reached for
// each bill:
//   "declaration-sent"      the declaration's answer is in, nothing of it taken
//   "declaration-answered"  the order id is stored with its group and saved
//   "upload-<n>-done"       the n-th file that this run sent for the bill
//                           (from 1) was accepted
//   "finish-sent"           the finish's answer is in, nothing of it taken
//   "finish-answered"       the group is marked transmitted, not yet saved
//   "cart-saving"           the cart save after the finish has written its
//                           new file but not yet put it in place (or, for a
//                           cart left empty, not yet removed the old one)
// and of a store order:
//   "image-written"         the ISO image is complete, the cart not yet saved
class KXCrashPoint
{
public:
    static void reach(const QString& point);

    // Test seam: called with every point reached, in the thread that
    // reaches it, before the environment is looked at.
    using Observer = std::function<void(const QString& point)>;
    static void setObserver(const Observer& observer);
};
