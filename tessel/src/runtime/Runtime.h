#pragma once

namespace tessel {

// The library's run time as seen by a calling thread. Every entry but the
// type entries and entries 0 to 2 attaches its thread first; the first
// attachment in the process runs the one-time set-up of global values.
class Runtime {
public:
    static void attachCurrentThread();
    static bool isCurrentThreadAttached();
};

} // namespace tessel
