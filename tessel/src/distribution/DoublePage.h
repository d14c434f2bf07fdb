#pragma once

#include "distribution/Page.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace tessel {

// A left and a right page; either may be empty.
class DoublePage final : public Object {
public:
    // An absent page stands for an empty one.
    DoublePage(Ref<Page> leftPage, Ref<Page> rightPage);
    DoublePage();

    const Ref<Page>& leftPage() const { return leftPage_; }
    const Ref<Page>& rightPage() const { return rightPage_; }

    const TypeRecord& type() const override;
    bool equals(const Object* other) const override;
    int32_t hashCode() const override;
    std::u16string toString() const override;

protected:
    void freezeReferences() override;

private:
    const Ref<Page> leftPage_;
    const Ref<Page> rightPage_;
};

} // namespace tessel
