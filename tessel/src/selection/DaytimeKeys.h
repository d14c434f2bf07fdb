#pragma once

#include "selection/DateRange.h"

#include <cstdint>

namespace tessel {

// Where the selection tree files a moment by the capture time of its first
// photo, in UTC: the day (from 05:00 to 05:00, so a night belongs to the
// day before) and the period of that day.
class DaytimeKeys {
public:
    static DateRange dayOf(int64_t timestamp);
    // Periods 05-11, 12-16, 17-20 and the night 21-04.
    static DateRange periodOf(int64_t timestamp);
};

} // namespace tessel
