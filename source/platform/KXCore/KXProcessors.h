#pragma once

// How many processors the program may run on. Qt counts every processor of
// the machine, also those a CPU set keeps the program from (taskset, a
// container's share): pools sized by Qt's count then run more busy threads
// than there are processors, and the GUI thread waits its turn among them.
class KXProcessors
{
public:
    // The calling thread's processors; at least 1.
    static int usable();
};
