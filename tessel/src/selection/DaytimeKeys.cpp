#include "selection/DaytimeKeys.h"

#include <date/date.h>

#include <chrono>

namespace tessel {

namespace {

using Millis = std::chrono::milliseconds;

// Keys are doubles; working in double keeps the latest timestamps from
// overflowing when a few hours are added.
constexpr double hourMillis = 3600000;
constexpr double dayMillis = 24 * hourMillis;
// A period ends just before the next one begins.
constexpr double periodEndGap = 0.1;

struct DateAndHour {
    double midnight; // start of the calendar date, ms
    int64_t hour;
};

DateAndHour dateAndHourOf(int64_t timestamp)
{
    // Days counted in 64 bits: the library's own day type holds 32, too few
    // for the latest timestamps.
    using Days = std::chrono::duration<int64_t, date::days::period>;
    const date::sys_time<Millis> time{Millis(timestamp)};
    const auto midnight = date::floor<Days>(time);
    const auto hour = std::chrono::duration_cast<std::chrono::hours>(time - midnight).count();
    return {static_cast<double>(std::chrono::time_point_cast<Millis>(midnight).time_since_epoch().count()), hour};
}

DateRange range(double start, double nextStart)
{
    return DateRange(start, nextStart - periodEndGap);
}

} // namespace

DateRange DaytimeKeys::dayOf(int64_t timestamp)
{
    const DateAndHour at = dateAndHourOf(timestamp);
    const double date = at.hour < 5 ? at.midnight - dayMillis : at.midnight;
    const double start = date + 5 * hourMillis;
    return DateRange(start, start + dayMillis);
}

DateRange DaytimeKeys::periodOf(int64_t timestamp)
{
    const DateAndHour at = dateAndHourOf(timestamp);
    const double d = at.midnight;
    if (at.hour >= 5 && at.hour <= 11)
        return range(d + 5 * hourMillis, d + 12 * hourMillis);
    if (at.hour >= 12 && at.hour <= 16)
        return range(d + 12 * hourMillis, d + 17 * hourMillis);
    if (at.hour >= 17 && at.hour <= 20)
        return range(d + 17 * hourMillis, d + 21 * hourMillis);
    return range(d - dayMillis + 21 * hourMillis, d + 5 * hourMillis);
}

} // namespace tessel
