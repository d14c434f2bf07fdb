/*
 * Holds two pages as an immutable value. Missing pages are replaced by empty ones during
 * construction, so both references are set before the object is frozen and the methods below use
 * them unchecked.
 */
#include "distribution/DoublePage.h"

#include "runtime/TypeRecords.h"
#include "text/Fields.h"
#include "text/TextForm.h"

namespace tessel {

namespace {

Ref<Page> orEmpty(Ref<Page> page)
{
    return page ? std::move(page) : make<Page>();
}

} // namespace

DoublePage::DoublePage(Ref<Page> leftPage, Ref<Page> rightPage)
    : leftPage_(orEmpty(std::move(leftPage))), rightPage_(orEmpty(std::move(rightPage)))
{
    freeze();
}

DoublePage::DoublePage() : DoublePage(nullptr, nullptr)
{
}

void DoublePage::freezeReferences()
{
    leftPage_->freeze();
    rightPage_->freeze();
}

const TypeRecord& DoublePage::type() const
{
    return types::DoublePage;
}

bool DoublePage::equals(const Object* other) const
{
    // A null or foreign object fails the cast and compares unequal.
    const auto* page = dynamic_cast<const DoublePage*>(other);
    return page && Fields::same(leftPage_.get(), page->leftPage_.get())
        && Fields::same(rightPage_.get(), page->rightPage_.get());
}

int32_t DoublePage::hashCode() const
{
    // Left and right are combined in the order that equals compares them; keep the two methods in
    // step.
    return Fields::combine(leftPage_->hashCode(), rightPage_->hashCode());
}

std::u16string DoublePage::toString() const
{
    return TextForm("DoublePage").field("leftPage", leftPage_.get()).field("rightPage", rightPage_.get()).text();
}

} // namespace tessel
