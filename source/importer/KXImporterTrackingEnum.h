/*
 * Defines the statistics keys and makes them usable in a QHash, where KXImporterTracking stores a
 * value under each.
 */
#pragma once

#include "KXEnumWrapper.h"

// The keys of the importer's usage-statistics line.
enum TrackingTypeEnum {
    TrackingNumberOfFotos = 0,
    TrackingFirstFoto = 1,
    TrackingLastFoto = 2,
    TrackingClusteringUsed = 3,
    TrackingNumberOfClusters = 4,
    TrackingClusterThreshold = 5,
    TrackingClusterRenamed = 6,
    TrackingRankingUsed = 7,
};

template <>
struct KXEnumNames<TrackingTypeEnum>
{
    static void fill(KXEnumToStringTable<TrackingTypeEnum>& table);
};

class KXImporterTrackingEnum : public KXEnumWrapper<TrackingTypeEnum>
{
public:
    using KXEnumWrapper<TrackingTypeEnum>::KXEnumWrapper;
    // Lets a plain wrapper be passed where a key is expected; the inherited constructors do not
    // include the base's copy constructor.
    KXImporterTrackingEnum(const KXEnumWrapper<TrackingTypeEnum>& other) : KXEnumWrapper<TrackingTypeEnum>(other) {}
};

// QHash needs this overload for its key type.
inline uint qHash(const KXImporterTrackingEnum& key, uint seed = 0)
{
    return uint(key.value()) ^ seed;
}
