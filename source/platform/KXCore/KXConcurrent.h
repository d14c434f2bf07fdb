#pragma once

// Bounds of parallel work.
class KXConcurrent
{
public:
    // Three tasks per core, computed once; at least 3.
    static const int maxRunningThreads;
};
