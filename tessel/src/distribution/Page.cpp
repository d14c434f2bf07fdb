/*
 * Wraps a list of media items as a page whose equality, hash and text all come from that list.
 */
#include "distribution/Page.h"

#include "runtime/Error.h"
#include "runtime/TypeRecords.h"
#include "text/Fields.h"
#include "text/TextForm.h"

namespace tessel {

Page::Page(Ref<ObjectList> mediaItems) : mediaItems_(std::move(mediaItems))
{
    // The check must come before freeze and the other methods, which use the list without testing
    // it. The default constructor passes through here too, with the shared empty list.
    if (!mediaItems_)
        throw NullPointerError("The media items of a page are null");
    freeze();
}

Page::Page() : Page(refTo(&ObjectList::sharedEmpty()))
{
}

void Page::freezeReferences()
{
    mediaItems_->freeze();
}

const TypeRecord& Page::type() const
{
    return types::Page;
}

bool Page::equals(const Object* other) const
{
    const auto* page = dynamic_cast<const Page*>(other);
    return page && Fields::same(mediaItems_.get(), page->mediaItems_.get());
}

int32_t Page::hashCode() const
{
    return mediaItems_->hashCode();
}

std::u16string Page::toString() const
{
    return TextForm("Page").field("mediaItems", mediaItems_.get()).text();
}

} // namespace tessel
