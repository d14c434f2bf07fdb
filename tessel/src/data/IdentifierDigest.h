#pragma once

#include "collection/ObjectList.h"

#include <string>

namespace tessel {

// Derives a group identifier from the media identifiers of its members:
// SHA-256 hex over the sorted, joined values, so member order never matters.
class IdentifierDigest {
public:
    static std::u16string generateId(const ObjectList& mediaIds);
    static void warmUp();
};

} // namespace tessel
