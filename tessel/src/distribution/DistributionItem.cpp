/*
 * Pairs a media item with its moment id as an immutable value. The constructor rejects nulls
 * before freezing, so the other methods can rely on both references being set.
 */
#include "distribution/DistributionItem.h"

#include "runtime/Error.h"
#include "runtime/TypeRecords.h"
#include "text/Fields.h"
#include "text/TextForm.h"

namespace tessel {

DistributionItem::DistributionItem(Ref<MediaItem> mediaItem, Ref<MomentId> momentId)
    : mediaItem_(std::move(mediaItem)), momentId_(std::move(momentId))
{
    if (!mediaItem_)
        throw NullPointerError("The media item of a distribution item is null");
    if (!momentId_)
        throw NullPointerError("The moment id of a distribution item is null");
    freeze();
}

void DistributionItem::freezeReferences()
{
    // No null checks are needed, as the constructor calls freeze() only after its own.
    mediaItem_->freeze();
    momentId_->freeze();
}

const TypeRecord& DistributionItem::type() const
{
    return types::DistributionItem;
}

bool DistributionItem::equals(const Object* other) const
{
    // The cast yields null for a null or foreign object, which then compares unequal.
    const auto* item = dynamic_cast<const DistributionItem*>(other);
    return item
        && (item == this
            || (Fields::same(mediaItem_.get(), item->mediaItem_.get())
                && Fields::same(momentId_.get(), item->momentId_.get())));
}

int32_t DistributionItem::hashCode() const
{
    // Built from the same two fields as equals; change both together, or equal items could hash
    // differently.
    return Fields::combine(Fields::hash(mediaItem_.get()), Fields::hash(momentId_.get()));
}

std::u16string DistributionItem::toString() const
{
    return TextForm("DistributionItem").field("mediaItem", mediaItem_.get()).field("momentId", momentId_.get()).text();
}

} // namespace tessel
