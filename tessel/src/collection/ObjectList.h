#pragma once

#include "runtime/Object.h"
#include "runtime/Ref.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessel {

// A list of objects (absent elements allowed). Read-only lists are what the
// library returns; changeable lists are made by the list utilities and can
// be appended to and cleared until they are frozen.
class ObjectList final : public Object {
public:
    enum class Kind { ReadOnly, Changeable };

    ObjectList(Kind kind, std::vector<Ref<Object>> elements);

    static Ref<ObjectList> readOnly(std::vector<Ref<Object>> elements);
    static Ref<ObjectList> changeable(std::size_t capacity);
    // The one shared read-only empty list, frozen from load.
    static ObjectList& sharedEmpty();

    bool isChangeable() const { return kind_ == Kind::Changeable; }
    int32_t size() const { return static_cast<int32_t>(elements_.size()); }
    const std::vector<Ref<Object>>& elements() const { return elements_; }
    // Throws IndexError outside 0..size-1.
    const Ref<Object>& at(int32_t index) const;

    void add(Ref<Object> element);
    void clear();

    const TypeRecord& type() const override;
    bool equals(const Object* other) const override;
    int32_t hashCode() const override;
    std::u16string toString() const override;

protected:
    void freezeReferences() override;

private:
    void checkChangeable() const;

    const Kind kind_;
    std::vector<Ref<Object>> elements_;
};

} // namespace tessel
