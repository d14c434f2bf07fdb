#pragma once

#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tessel {

// The library's own in-memory data format: a structure of named elements,
// each a list of floats, a text or a nested structure, in written order.
class SerialRecord final : public Object {
public:
    using Value = std::variant<std::vector<float>, std::u16string, Ref<SerialRecord>>;
    using Element = std::pair<std::string, Value>;

    void put(std::string name, Value value) { elements_.emplace_back(std::move(name), std::move(value)); }
    const std::vector<Element>& elements() const { return elements_; }
    // The first element of that name, or null.
    const Value* find(const std::string& name) const;

    const TypeRecord& type() const override;

private:
    std::vector<Element> elements_;
};

} // namespace tessel
