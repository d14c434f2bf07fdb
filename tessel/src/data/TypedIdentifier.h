/*
 * Gives each kind of identifier its own C++ type over the shared Identifier base, so that a
 * MomentId cannot be passed where a MediaId is expected. The template arguments supply what
 * differs, the type record and the simple name.
 */
#pragma once

#include "data/Identifier.h"
#include "runtime/TypeRecords.h"

namespace tessel {

// One identifier class per kind of thing identified; they share all
// behaviour and differ only in class.
template <const TypeRecord& Type, const char* Name>
class TypedIdentifier final : public Identifier {
public:
    explicit TypedIdentifier(std::u16string value) : Identifier(std::move(value)) { freeze(); }

    const TypeRecord& type() const override { return Type; }

protected:
    const char* simpleName() const override { return Name; }
};

// Named arrays, because a string literal cannot be a template argument; inline makes each one the
// same object, and so the same class, in every translation unit.
inline constexpr char mediaIdName[] = "MediaId";
inline constexpr char momentIdName[] = "MomentId";
inline constexpr char eventIdName[] = "EventId";
inline constexpr char sceneIdName[] = "SceneId";
inline constexpr char seriesIdName[] = "SeriesId";

using MediaId = TypedIdentifier<types::MediaId, mediaIdName>;
using MomentId = TypedIdentifier<types::MomentId, momentIdName>;
using EventId = TypedIdentifier<types::EventId, eventIdName>;
using SceneId = TypedIdentifier<types::SceneId, sceneIdName>;
using SeriesId = TypedIdentifier<types::SeriesId, seriesIdName>;

} // namespace tessel
