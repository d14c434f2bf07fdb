#pragma once

#include "data/TypedIdentifier.h"
#include "runtime/Ref.h"

#include <string>

namespace tessel {

// The series detector's working wrapper of one value; seriesId is assigned
// while series are joined.
template <class T>
struct ClusterItem {
    T value;
    Ref<SeriesId> seriesId;

    template <class ValueText>
    std::u16string toString(ValueText&& valueText) const
    {
        return u"ClusterItem(value=" + valueText(value) + u", seriesId=" + (seriesId ? seriesId->toString() : u"null")
            + u")";
    }
};

template <class T>
bool operator==(const ClusterItem<T>& a, const ClusterItem<T>& b)
{
    const bool sameSeries = a.seriesId ? a.seriesId->equals(b.seriesId.get()) : !b.seriesId;
    return a.value == b.value && sameSeries;
}

} // namespace tessel
