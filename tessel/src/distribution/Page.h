#pragma once

#include "collection/ObjectList.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace tessel {

// One page of a distribution result: the distribution items it holds.
class Page final : public Object {
public:
    // No checks; the list is frozen with the page.
    explicit Page(Ref<ObjectList> mediaItems);
    // A page over an empty list.
    Page();

    const Ref<ObjectList>& mediaItems() const { return mediaItems_; }

    const TypeRecord& type() const override;
    bool equals(const Object* other) const override;
    int32_t hashCode() const override;
    std::u16string toString() const override;

protected:
    void freezeReferences() override;

private:
    const Ref<ObjectList> mediaItems_;
};

} // namespace tessel
