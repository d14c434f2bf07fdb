/*
 * Holds a run of similar values with the id they share, and gives it a text form and equality.
 */
#pragma once

#include "data/TypedIdentifier.h"
#include "runtime/Ref.h"

#include <string>
#include <vector>

namespace tessel {

// Near-duplicates: values at neighbouring times whose prints are similar.
template <class T>
struct Series {
    Ref<SeriesId> id;
    std::vector<T> values;

    template <class ValueText>
    std::u16string toString(ValueText&& valueText) const
    {
        std::u16string text = u"Series(id=" + id->toString() + u", values=[";
        for (std::size_t i = 0; i < values.size(); ++i)
            text += (i > 0 ? u", " : u"") + valueText(values[i]);
        return text + u"])";
    }
};

template <class T>
bool operator==(const Series<T>& a, const Series<T>& b)
{
    // The id of a must be set, as it is dereferenced. Values are compared in order, so the same
    // ones rearranged make an unequal series.
    return a.id->equals(b.id.get()) && a.values == b.values;
}

} // namespace tessel
