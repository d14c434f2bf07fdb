/*
 * Compares, hashes and prints a range from its two doubles; equality and hash both go through
 * Fields::bitsOf, so ranges that compare equal hash alike.
 */
#include "selection/DateRange.h"

#include "text/Fields.h"
#include "text/Utf8.h"

#include <date/date.h>

#include <chrono>
#include <cmath>

namespace tessel {

namespace {

int32_t foldBits(double value)
{
    const auto bits = static_cast<uint64_t>(Fields::bitsOf(value));
    return static_cast<int32_t>(static_cast<uint32_t>(bits ^ (bits >> 32)));
}

std::u16string dateText(double millis)
{
    // The calendar covers years 1 to 9999; other values are written as
    // plain milliseconds.
    constexpr double firstMillis = -62135596800000.0;
    constexpr double lastMillis = 253402300799999.0;
    // Written as a negated test so that NaN, which fails both comparisons, also takes the fallback
    // and never reaches llround.
    if (!(millis >= firstMillis && millis <= lastMillis))
        return Utf8::decode(std::to_string(millis));
    // Rounded, not cut off, since a tenth of a millisecond is inexact in a double: an end 0.1 ms
    // before noon prints as 11:59:59.999900Z.
    const auto micros = std::chrono::microseconds(static_cast<int64_t>(std::llround(millis * 1000.0)));
    const date::sys_time<std::chrono::microseconds> time(micros);
    return Utf8::decode(date::format("%FT%TZ", time));
}

} // namespace

bool DateRange::equals(const DateRange& other) const
{
    return Fields::bitsOf(startDate_) == Fields::bitsOf(other.startDate_)
        && Fields::bitsOf(endDate_) == Fields::bitsOf(other.endDate_);
}

int32_t DateRange::hashCode() const
{
    return Fields::combine(foldBits(startDate_), foldBits(endDate_));
}

std::u16string DateRange::toString() const
{
    return u"DateRange(startDate=" + dateText(startDate_) + u", endDate=" + dateText(endDate_) + u")";
}

} // namespace tessel
