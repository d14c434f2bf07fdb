#pragma once

#include "collection/ObjectList.h"
#include "data/TypedIdentifier.h"

#include <string>
#include <vector>

namespace tessel {

// Derives a group identifier from the media identifiers of its members:
// SHA-256 hex over the sorted, joined values, so member order never matters.
class IdentifierDigest {
public:
    static std::u16string generateId(const ObjectList& mediaIds);
    static std::u16string generateId(std::vector<const MediaId*> mediaIds);
    // The hex SHA-256 of ids already sorted and joined as UTF-8.
    static std::u16string digestOfJoined(const std::string& bytes);
    // Frees the room of a per-thread buffer of joined ids when it grew large.
    static void keepRoom(std::string& bytes);
    static void warmUp();
};

} // namespace tessel
