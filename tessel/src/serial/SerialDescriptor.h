#pragma once

#include "runtime/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessel {

// What a serializer writes: the serial name of the class and its named
// elements in index order.
class SerialDescriptor final : public Object {
public:
    struct Element {
        std::string name;
        bool required;
    };

    SerialDescriptor(std::string serialName, std::vector<Element> elements);

    const std::string& serialName() const { return serialName_; }
    int32_t elementCount() const { return static_cast<int32_t>(elements_.size()); }
    const Element& element(int32_t index) const;
    // The index of a named element, or -1.
    int32_t indexOf(const std::string& name) const;

    const TypeRecord& type() const override;
    std::u16string toString() const override;

private:
    const std::string serialName_;
    const std::vector<Element> elements_;
};

} // namespace tessel
