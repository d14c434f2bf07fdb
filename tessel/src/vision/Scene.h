#pragma once

#include "data/IdentifierDigest.h"
#include "data/TypedIdentifier.h"
#include "runtime/Error.h"
#include "runtime/Ref.h"

#include <string>
#include <vector>

namespace tessel {

// A run of values, taken one after the other, that look alike.
template <class T>
struct Scene {
    Ref<SceneId> id;
    std::vector<T> values;

    // The id is generated from the values' media ids, in run order.
    template <class IdSelector>
    static Scene create(std::vector<T> values, IdSelector&& idSelector)
    {
        if (values.empty())
            throw ArgumentError("Can't create scene from an empty list of values.");
        std::vector<const MediaId*> ids;
        ids.reserve(values.size());
        for (const T& value : values)
            ids.push_back(idSelector(value));
        return Scene{make<SceneId>(IdentifierDigest::generateId(std::move(ids))), std::move(values)};
    }

    // valueText(value) gives the text form of one value.
    template <class ValueText>
    std::u16string toString(ValueText&& valueText) const
    {
        std::u16string text = u"Scene(id=" + id->toString() + u", values=[";
        for (std::size_t i = 0; i < values.size(); ++i)
            text += (i > 0 ? u", " : u"") + valueText(values[i]);
        return text + u"])";
    }
};

template <class T>
bool operator==(const Scene<T>& a, const Scene<T>& b)
{
    return a.id->equals(b.id.get()) && a.values == b.values;
}

} // namespace tessel
