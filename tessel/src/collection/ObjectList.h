#pragma once

#include "collection/SharedFloats.h"
#include "runtime/Object.h"
#include "runtime/ObjectPool.h"
#include "runtime/Ref.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace tessel {

// A list of objects (absent elements allowed). Read-only lists are what the
// library returns; changeable lists are made by the list utilities and can
// be appended to and cleared until they are frozen.
class ObjectList final : public Object {
public:
    enum class Kind { ReadOnly, Changeable };

    ObjectList(Kind kind, std::vector<Ref<Object>> elements);
    ~ObjectList() override;

    static Ref<ObjectList> readOnly(std::vector<Ref<Object>> elements);
    static Ref<ObjectList> changeable(std::size_t capacity);
    // A read-only list of Float values kept as one plain buffer: prints
    // arrive this way by the thousand, and most are never read as objects.
    // The elements are boxed on the first read of them as objects.
    static Ref<ObjectList> readOnlyFloats(SharedFloats values);
    // The one shared read-only empty list, frozen from load.
    static ObjectList& sharedEmpty();

    bool isChangeable() const { return extra_ == &changeableMark_; }
    int32_t size() const
    {
        return static_cast<int32_t>(unboxed() ? unboxed()->values.size() : elements_.size());
    }
    const std::vector<Ref<Object>>& elements() const
    {
        if (unboxed())
            boxFloats();
        return elements_;
    }
    // The values of a list made by readOnlyFloats; nullptr for other lists.
    const SharedFloats* floats() const { return unboxed() ? &unboxed()->values : nullptr; }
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
    void boxFloats() const;

    struct Unboxed {
        SharedFloats values;
        std::once_flag boxed;

        // One with every print handed in: from the pool, as the list is.
        static void* operator new(std::size_t size) { return ObjectPool::allocate(size); }
        static void operator delete(void* block, std::size_t size) noexcept { ObjectPool::deallocate(block, size); }
    };

    Unboxed* unboxed() const { return extra_ != &changeableMark_ ? extra_ : nullptr; }

    // For a list of unboxed floats, boxed once from its values when read.
    mutable std::vector<Ref<Object>> elements_;
    // One pointer tells the three kinds of list apart, so a list is no
    // larger for the floats: nullptr read-only, &changeableMark_
    // changeable, else the owned values of a list of unboxed floats.
    Unboxed* extra_ = nullptr;
    static Unboxed changeableMark_;
};

} // namespace tessel
