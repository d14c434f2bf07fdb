/*
 * Implements an immutable value that joins a photo with its rank and its grouping ids. The
 * constructor moves the references in and freezes the object and what it refers to, so it is
 * complete before anyone else sees it. Equality, hash and text then work on the same six fields,
 * none of which is checked for null here.
 */
#include "selection/AnalysedValue.h"

#include "runtime/TypeRecords.h"
#include "text/Fields.h"
#include "text/TextForm.h"

namespace tessel {

AnalysedValue::AnalysedValue(Ref<MediaItem> value, int32_t rank, Ref<MomentId> momentId, Ref<SceneId> sceneId,
                             Ref<SeriesId> seriesId, bool representsSeries)
    : value_(std::move(value)), rank_(rank), momentId_(std::move(momentId)), sceneId_(std::move(sceneId)),
      seriesId_(std::move(seriesId)), representsSeries_(representsSeries)
{
    // Comes after the members are set, because freeze() calls freezeReferences(), which reads
    // them.
    freeze();
}

void AnalysedValue::freezeReferences()
{
    // A null field is skipped, since the constructor accepts one. The casts give the list a single
    // element type.
    for (Object* field : {static_cast<Object*>(value_.get()), static_cast<Object*>(momentId_.get()),
                          static_cast<Object*>(sceneId_.get()), static_cast<Object*>(seriesId_.get())})
        if (field)
            field->freeze();
}

const TypeRecord& AnalysedValue::type() const
{
    return types::AnalysedValue;
}

bool AnalysedValue::equals(const Object* other) const
{
    if (other == this)
        return true;
    // Null or an object of another class gives a null cast and so compares unequal.
    const auto* analysed = dynamic_cast<const AnalysedValue*>(other);
    return analysed && rank_ == analysed->rank_ && representsSeries_ == analysed->representsSeries_
        && Fields::same(value_.get(), analysed->value_.get()) && Fields::same(momentId_.get(), analysed->momentId_.get())
        && Fields::same(sceneId_.get(), analysed->sceneId_.get())
        && Fields::same(seriesId_.get(), analysed->seriesId_.get());
}

int32_t AnalysedValue::hashCode() const
{
    // Takes in every field that equals() compares, so equal values get equal hashes; a field added
    // to one belongs in the other too.
    int32_t h = Fields::hash(value_.get());
    h = Fields::combine(h, rank_);
    h = Fields::combine(h, Fields::hash(momentId_.get()));
    h = Fields::combine(h, Fields::hash(sceneId_.get()));
    h = Fields::combine(h, Fields::hash(seriesId_.get()));
    return Fields::combine(h, Fields::hash(representsSeries_));
}

std::u16string AnalysedValue::toString() const
{
    return TextForm("AnalysedValue")
        .field("value", value_.get())
        .field("rank", rank_)
        .field("momentId", momentId_.get())
        .field("sceneId", sceneId_.get())
        .field("seriesId", seriesId_.get())
        .field("representsSeries", representsSeries_)
        .text();
}

} // namespace tessel
