#pragma once

#include <cstdint>
#include <string>

namespace tessel {

// Two points in time, milliseconds since 1970-01-01 00:00 UTC as doubles;
// the keys under which the selection tree files days and periods of a day.
class DateRange {
public:
    DateRange(double startDate, double endDate) : startDate_(startDate), endDate_(endDate) {}

    double startDate() const { return startDate_; }
    double endDate() const { return endDate_; }

    // Equal when both bit patterns are.
    bool equals(const DateRange& other) const;
    int32_t hashCode() const;
    // Dates as ISO 8601 in UTC with microseconds.
    std::u16string toString() const;

private:
    double startDate_;
    double endDate_;
};

} // namespace tessel
