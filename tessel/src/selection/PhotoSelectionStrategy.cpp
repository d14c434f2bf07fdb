/*
 * Gives a strategy value equality, a hash and a text form. The three functions go through the same
 * ten entries in the order the struct declares them, and none of them reads anything else. An
 * entry added to the struct has to be added by hand to each function, or two strategies that
 * differ only there would compare, hash and print alike.
 */
#include "selection/PhotoSelectionStrategy.h"

#include "text/Fields.h"
#include "text/Utf8.h"

namespace tessel {

namespace {

// The entries are of four enum types, and turning them into int32_t lets hashCode list them in one
// loop. The hash therefore changes when enumerators are renumbered.
template <class Enum>
int32_t ordinal(Enum value)
{
    return static_cast<int32_t>(value);
}

} // namespace

bool PhotoSelectionStrategy::equals(const PhotoSelectionStrategy& other) const
{
    return initialSortDays == other.initialSortDays && initialSortDaytime == other.initialSortDaytime
        && initialSortMoments == other.initialSortMoments && initialSortScenes == other.initialSortScenes
        && initialSortMedias == other.initialSortMedias && pickStrategyDays == other.pickStrategyDays
        && pickStrategyDaytime == other.pickStrategyDaytime && pickStrategyMoments == other.pickStrategyMoments
        && pickStrategyScenes == other.pickStrategyScenes && pickStrategyMedias == other.pickStrategyMedias;
}

int32_t PhotoSelectionStrategy::hashCode() const
{
    // The first entry seeds the hash and the other nine are folded into it one by one.
    int32_t h = ordinal(initialSortDays);
    for (int32_t next : {ordinal(initialSortDaytime), ordinal(initialSortMoments), ordinal(initialSortScenes),
                         ordinal(initialSortMedias), ordinal(pickStrategyDays), ordinal(pickStrategyDaytime),
                         ordinal(pickStrategyMoments), ordinal(pickStrategyScenes), ordinal(pickStrategyMedias)})
        h = Fields::combine(h, next);
    return h;
}

std::u16string PhotoSelectionStrategy::toString() const
{
    // Put together as narrow text and decoded once at the end.
    const std::string text = std::string("PhotoSelectionStrategy(initialSortDays=")
        + StrategyNames::nameOf(initialSortDays) + ", initialSortDaytime=" + StrategyNames::nameOf(initialSortDaytime)
        + ", initialSortMoments=" + StrategyNames::nameOf(initialSortMoments)
        + ", initialSortScenes=" + StrategyNames::nameOf(initialSortScenes)
        + ", initialSortMedias=" + StrategyNames::nameOf(initialSortMedias)
        + ", pickStrategyDays=" + StrategyNames::nameOf(pickStrategyDays)
        + ", pickStrategyDaytime=" + StrategyNames::nameOf(pickStrategyDaytime)
        + ", pickStrategyMoments=" + StrategyNames::nameOf(pickStrategyMoments)
        + ", pickStrategyScenes=" + StrategyNames::nameOf(pickStrategyScenes)
        + ", pickStrategyMedias=" + StrategyNames::nameOf(pickStrategyMedias) + ")";
    return Utf8::decode(text);
}

} // namespace tessel
