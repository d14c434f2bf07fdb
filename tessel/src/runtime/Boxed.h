/*
 * Wraps one primitive value as an object, choosing at compile time how values of its type are
 * compared, hashed and printed. The second template argument is the record that type() returns, so
 * each alias at the end pairs a C++ type with its own record.
 */
#pragma once

#include "runtime/Object.h"
#include "runtime/TypeRecords.h"
#include "text/Fields.h"
#include "text/NumberText.h"
#include "text/Utf8.h"

#include <cstdint>

namespace tessel {

// A primitive value as an object: how optional numbers and list elements of
// numbers cross the table. Boxes are not frozen; they belong to their thread.
template <class T, const TypeRecord& Type>
class Boxed final : public Object {
public:
    explicit Boxed(T value) : value_(value) {}

    T value() const { return value_; }

    const TypeRecord& type() const override { return Type; }

    bool equals(const Object* other) const override
    {
        // Matches only a box of the same instantiation: a BoxedInt of 1 does not equal a BoxedLong
        // of 1.
        const auto* box = dynamic_cast<const Boxed*>(other);
        if (!box)
            return false;
        // With plain == a box holding NaN would not equal itself, so floating values go through
        // Fields::same.
        if constexpr (std::is_floating_point_v<T>)
            return Fields::same(value_, box->value_);
        else
            return value_ == box->value_;
    }

    int32_t hashCode() const override
    {
        // Integers of up to 32 bits and characters are their own hash: a byte of -1 gives -1, u'A'
        // gives 65.
        if constexpr (std::is_same_v<T, bool>)
            return Fields::hash(value_);
        else if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, int64_t>)
            return Fields::hash(value_);
        else
            return static_cast<int32_t>(value_);
    }

    std::u16string toString() const override
    {
        // A character prints as itself; in the last branch u'A' would come out as 65.
        if constexpr (std::is_same_v<T, char16_t>)
            return std::u16string(1, value_);
        else if constexpr (std::is_same_v<T, bool>)
            return Utf8::decode(NumberText::of(value_));
        else if constexpr (std::is_floating_point_v<T>)
            return Utf8::decode(NumberText::of(value_));
        else
            return Utf8::decode(NumberText::of(static_cast<int64_t>(value_)));
    }

private:
    const T value_;
};

using BoxedByte = Boxed<int8_t, types::BoxedByte>;
using BoxedShort = Boxed<int16_t, types::BoxedShort>;
using BoxedInt = Boxed<int32_t, types::BoxedInt>;
using BoxedLong = Boxed<int64_t, types::BoxedLong>;
using BoxedFloat = Boxed<float, types::BoxedFloat>;
using BoxedDouble = Boxed<double, types::BoxedDouble>;
using BoxedChar = Boxed<char16_t, types::BoxedChar>;
using BoxedBoolean = Boxed<bool, types::BoxedBoolean>;

} // namespace tessel
