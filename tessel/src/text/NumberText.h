#pragma once

#include <cstdint>
#include <string>

namespace tessel {

// Decimal text of numbers as every text form and message writes them:
// floating values in their shortest form that reads back at their own width,
// always with a fraction ("1.0"), "NaN", "Infinity", "-Infinity".
class NumberText {
public:
    static std::string of(float value);
    static std::string of(double value);
    static std::string of(int64_t value);
    static std::string of(int32_t value) { return of(static_cast<int64_t>(value)); }
    static std::string of(bool value) { return value ? "true" : "false"; }
};

} // namespace tessel
