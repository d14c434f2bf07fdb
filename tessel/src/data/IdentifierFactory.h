/*
 * Turns a list of media ids into a group identifier: generate digests the list with
 * IdentifierDigest and wraps the result in a new Id. One template serves the four aliases at the
 * end, which differ only in the Id class and the type record that type() reports.
 */
#pragma once

#include "collection/ObjectList.h"
#include "data/IdentifierDigest.h"
#include "data/TypedIdentifier.h"
#include "runtime/Immortal.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace tessel {

// Class-level object of a group identifier class: its generate factory.
template <class Id, const TypeRecord& Type>
class IdentifierFactory final : public Object {
public:
    // Frozen from the start, as instance() hands the same object to every caller.
    IdentifierFactory() { freeze(); }

    static IdentifierFactory& instance()
    {
        static Immortal<IdentifierFactory> theIdentifierFactory;
        return theIdentifierFactory.get();
    }

    Ref<Id> generate(const ObjectList& mediaIds) const
    {
        return make<Id>(IdentifierDigest::generateId(mediaIds));
    }

    const TypeRecord& type() const override { return Type; }
};

} // namespace tessel

namespace tessel {
using MomentIdFactory = IdentifierFactory<MomentId, types::MomentId_Class>;
using EventIdFactory = IdentifierFactory<EventId, types::EventId_Class>;
using SceneIdFactory = IdentifierFactory<SceneId, types::SceneId_Class>;
using SeriesIdFactory = IdentifierFactory<SeriesId, types::SeriesId_Class>;
} // namespace tessel
