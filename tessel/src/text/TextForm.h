/*
 * Declares a chainable builder that collects fields in call order and hands out the finished text
 * on request.
 */
#pragma once

#include "runtime/Object.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tessel {

// Builds the text form of a value object: "Name(field=value, ...)".
class TextForm {
public:
    explicit TextForm(const char* className);

    TextForm& field(const char* name, int32_t value);
    TextForm& field(const char* name, int64_t value);
    TextForm& field(const char* name, float value);
    TextForm& field(const char* name, double value);
    TextForm& field(const char* name, bool value);
    TextForm& field(const char* name, const std::u16string& value);
    TextForm& field(const char* name, const std::optional<std::u16string>& value);
    // A pointer to a derived class lands here and not on bool, as C++ ranks conversion to bool
    // lower.
    TextForm& field(const char* name, const Object* value);

    // The bracket is added to a copy, so text_ stays open for more fields.
    std::u16string text() const { return text_ + u")"; }

private:
    void beginField(const char* name);
    void appendAscii(const std::string& ascii);

    std::u16string text_;
    bool first_ = true;
};

} // namespace tessel
