#pragma once

#include "runtime/Object.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace tessel {

// Base of the five identifier classes: one non-blank text. Identifiers of
// different classes never compare equal.
class Identifier : public Object {
public:
    const std::u16string& value() const { return value_; }
    // The hash of the value's text, worked out once when the id is made:
    // large collections look their photos up by id again and again.
    std::size_t valueHash() const { return valueHash_; }

    // Orders the values as little-endian UTF-16 bytes, so U+0101 sorts
    // before "a": its low byte 0x01 is compared first.
    int32_t compareTo(const Identifier& other) const;

    bool equals(const Object* other) const override;
    int32_t hashCode() const override;
    std::u16string toString() const override;

    static bool isBlank(const std::u16string& text);

protected:
    // Throws "Requires a non blank String as identifier" for a blank value.
    explicit Identifier(std::u16string value);
    virtual const char* simpleName() const = 0;

private:
    const std::u16string value_;
    const std::size_t valueHash_;
};

// Hash and equality of identifier objects by their text, for maps keyed by
// the objects that hash no text again.
struct IdentifierTextHash {
    std::size_t operator()(const Identifier* id) const { return id->valueHash(); }
};

struct IdentifierTextEqual {
    bool operator()(const Identifier* a, const Identifier* b) const { return a == b || a->value() == b->value(); }
};

} // namespace tessel
