#pragma once

#include <cstddef>

// Counts the bytes held through operator new in the whole process (the
// library included), so a benchmark can report the peak it reached above
// the level it started from.
class MemoryMeter {
public:
    static void resetPeak();
    static std::size_t current();
    static std::size_t peak();
    // The process's largest resident size so far.
    static std::size_t maxResident();
};
