/*
 * Holds six photo ratings in one array, so that checking, equality, hash and text form are loops
 * over the same order. The constructor checks the ratings before it freezes the object, and a bad
 * one throws from there. Equality and hash both read the ratings through Fields, which keeps them
 * in agreement.
 */
#include "vision/AestheticsAttributes.h"

#include "runtime/Error.h"
#include "runtime/Immortal.h"
#include "runtime/TypeRecords.h"
#include "text/Fields.h"
#include "text/NumberText.h"
#include "text/TextForm.h"
#include "vision/Ranges.h"

namespace tessel {

namespace {

// Index i means the same rating here, in messageNames and in ratings_; a change of order has to be
// made in all three and in the accessors.
constexpr const char* fieldNames[6] = {"colorHarmony", "depthOfField", "goodLighting",
                                       "interestingContent", "objectEmphasis", "vividColors"};
// The interesting-content rating is called "InterestContent" in its message,
// the term the ranking uses as well.
constexpr const char* messageNames[6] = {"ColorHarmony", "DepthOfField", "GoodLighting",
                                         "InterestContent", "ObjectEmphasis", "VividColors"};

const DoubleRange& ratingRange()
{
    static Immortal<DoubleRange> range(-1.0, 1.0);
    return range.get();
}

} // namespace

AestheticsAttributes::AestheticsAttributes(float colorHarmony, float depthOfField, float goodLighting,
                                           float interestingContent, float objectEmphasis, float vividColors)
    : ratings_{colorHarmony, depthOfField, goodLighting, interestingContent, objectEmphasis, vividColors}
{
    const DoubleRange& range = ratingRange();
    // The float is widened for the check but printed at its own width, so 1.1f is reported as 1.1.
    for (std::size_t i = 0; i < ratings_.size(); ++i)
        if (!range.contains(static_cast<double>(ratings_[i])))
            throw ArgumentError(std::string(messageNames[i]) + " must be in " + NumberText::of(range.start()) + ".."
                                + NumberText::of(range.end()) + " but was " + NumberText::of(ratings_[i]) + ".");
    freeze();
}

const TypeRecord& AestheticsAttributes::type() const
{
    return types::AestheticsAttributes;
}

bool AestheticsAttributes::equals(const Object* other) const
{
    const auto* attributes = dynamic_cast<const AestheticsAttributes*>(other);
    if (!attributes)
        return false;
    // Bit patterns decide, so ratings of 0.0 and -0.0 make two objects unequal.
    for (std::size_t i = 0; i < ratings_.size(); ++i)
        if (!Fields::same(ratings_[i], attributes->ratings_[i]))
            return false;
    return true;
}

int32_t AestheticsAttributes::hashCode() const
{
    // The seed is the first rating's hash and not a constant; the other five are folded in by
    // index.
    int32_t h = Fields::hash(ratings_[0]);
    for (std::size_t i = 1; i < ratings_.size(); ++i)
        h = Fields::combine(h, Fields::hash(ratings_[i]));
    return h;
}

std::u16string AestheticsAttributes::toString() const
{
    TextForm form("AestheticsAttributes");
    for (std::size_t i = 0; i < ratings_.size(); ++i)
        form.field(fieldNames[i], ratings_[i]);
    return form.text();
}

} // namespace tessel
