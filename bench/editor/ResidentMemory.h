#pragma once

// The process's resident memory in megabytes, from /proc/self/status.
class ResidentMemory
{
public:
    static double currentMB();
    // The largest resident size since the last resetPeak().
    static double peakMB();
    // Gives memory freed by the allocator back and restarts the peak from
    // the current size (Linux: clear_refs).
    static void resetPeak();
};
