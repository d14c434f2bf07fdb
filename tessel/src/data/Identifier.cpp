/*
 * Implements the shared behaviour of the identifier classes: a non-blank check at construction, an
 * order over the text's bytes, and equality that takes in the concrete type. The text and its
 * lookup hash are fixed at construction.
 */
#include "data/Identifier.h"

#include "runtime/Error.h"
#include "text/Fields.h"
#include "text/TextForm.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>

namespace tessel {

namespace {

bool isWhiteSpace(char16_t unit)
{
    return (unit >= 0x0009 && unit <= 0x000D) || (unit >= 0x001C && unit <= 0x0020) || unit == 0x00A0
        || unit == 0x1680 || (unit >= 0x2000 && unit <= 0x200A) || unit == 0x2028 || unit == 0x2029
        || unit == 0x202F || unit == 0x205F || unit == 0x3000;
}

} // namespace

// Members are initialised in the order of their declaration, so value_ must stay declared before
// valueHash_, which reads it.
Identifier::Identifier(std::u16string value)
    : value_(std::move(value)), valueHash_(std::hash<std::u16string_view>()(value_))
{
    if (isBlank(value_))
        throw ArgumentError("Requires a non blank String as identifier");
}

bool Identifier::isBlank(const std::u16string& text)
{
    // True for an empty text as well, so the constructor refuses that too.
    return std::all_of(text.begin(), text.end(), isWhiteSpace);
}

int32_t Identifier::compareTo(const Identifier& other) const
{
    const std::u16string& a = value_;
    const std::u16string& b = other.value_;
    const std::size_t common = std::min(a.size(), b.size());
    // Equal units compare equal byte by byte: skip them four at a time, then
    // order the first unequal unit by its low byte, then its high byte.
    std::size_t i = 0;
    // A differing block only ends this loop; the next one finds the unit within it. Copying with
    // memcpy avoids reading the texts through a misaligned pointer.
    for (uint64_t x, y; i + 4 <= common; i += 4) {
        std::memcpy(&x, a.data() + i, sizeof x);
        std::memcpy(&y, b.data() + i, sizeof y);
        if (x != y)
            break;
    }
    for (; i < common; ++i) {
        if (a[i] == b[i])
            continue;
        const int lowA = a[i] & 0xFF, lowB = b[i] & 0xFF;
        if (lowA != lowB)
            return lowA - lowB;
        // Reached when only the high bytes differ: U+0161 against U+0061 shares the low byte 0x61
        // and gives 1 - 0 = 1.
        return (a[i] >> 8) - (b[i] >> 8);
    }
    if (a.size() == b.size())
        return 0;
    // One text is the start of the other here, and the shorter sorts first.
    return a.size() < b.size() ? -1 : 1;
}

bool Identifier::equals(const Object* other) const
{
    if (other == this)
        return true;
    // Type records are compared by address, which keeps equal texts of different identifier
    // classes apart and makes the cast below valid.
    if (!other || &other->type() != &type())
        return false;
    return static_cast<const Identifier*>(other)->value_ == value_;
}

int32_t Identifier::hashCode() const
{
    // Computed from the text on each call, separately from the stored valueHash_, which comes from
    // another hash function.
    return Fields::hash(value_);
}

std::u16string Identifier::toString() const
{
    return TextForm(simpleName()).field("value", value_).text();
}

} // namespace tessel
