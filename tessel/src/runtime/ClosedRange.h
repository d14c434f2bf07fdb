/*
 * Keeps two bounds that are fixed on construction, and tests values against them.
 */
#pragma once

#include "runtime/Object.h"
#include "text/NumberText.h"
#include "text/Utf8.h"

namespace tessel {

// A closed range of floating values; NaN lies in no range.
template <class T, const TypeRecord& Type>
class ClosedRange final : public Object {
public:
    // The bounds are taken as given, neither checked nor swapped: a range from 3 to 1 contains
    // nothing.
    ClosedRange(T start, T end) : start_(start), end_(end) { freeze(); }

    // Both ends belong to the range, so 1 to 3 contains 1 and 3.
    bool contains(T value) const { return start_ <= value && value <= end_; }
    T start() const { return start_; }
    T end() const { return end_; }

    const TypeRecord& type() const override { return Type; }
    std::u16string toString() const override
    {
        return Utf8::decode(NumberText::of(start_) + ".." + NumberText::of(end_));
    }

private:
    const T start_;
    const T end_;
};

} // namespace tessel
