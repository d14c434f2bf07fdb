/*
 * Writes numbers as decimal text, both floating overloads going through one template at the
 * argument's own width, so that 0.1f reads "0.1" and not the longer digits of its double value.
 */
#include "text/NumberText.h"

#include <charconv>
#include <cmath>

namespace tessel {

namespace {

// Plain notation for magnitudes in [1e-3, 1e7), exponent notation ("1.0E10")
// outside, so huge and tiny values stay short.
template <class T>
std::string format(T value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const T magnitude = std::fabs(value);
    // Zero is named apart because it lies below 1e-3; it gives "0.0", and -0.0 keeps its sign.
    const bool plain = magnitude == 0 || (magnitude >= T(1e-3) && magnitude < T(1e7));
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    std::string text(buffer, result.ptr);
    if (plain) {
        if (text.find('.') == std::string::npos)
            text += ".0";
        return text;
    }
    const auto e = text.find('e');
    std::string mantissa = text.substr(0, e);
    if (mantissa.find('.') == std::string::npos)
        mantissa += ".0";
    // Parsing drops the plus sign and leading zeros that to_chars writes: 1e7 arrives as "1e+07"
    // and leaves as "1.0E7".
    int exponent = std::stoi(text.substr(e + 1));
    return mantissa + "E" + std::to_string(exponent);
}

} // namespace

std::string NumberText::of(float value)
{
    return format(value);
}

std::string NumberText::of(double value)
{
    return format(value);
}

std::string NumberText::of(int64_t value)
{
    return std::to_string(value);
}

} // namespace tessel
