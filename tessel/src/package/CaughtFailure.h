#pragma once

#include "runtime/Object.h"

#include <string>

namespace tessel {

// A failure caught by closeQuietly, handed back as an object.
class CaughtFailure final : public Object {
public:
    CaughtFailure(std::string kind, std::string message) : kind_(std::move(kind)), message_(std::move(message)) {}

    const std::string& kind() const { return kind_; }
    const std::string& message() const { return message_; }

    const TypeRecord& type() const override;
    std::u16string toString() const override;

private:
    const std::string kind_;
    const std::string message_;
};

} // namespace tessel
