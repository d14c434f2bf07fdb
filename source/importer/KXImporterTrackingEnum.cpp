/*
 * Gives the statistics keys the two-letter codes that stand for them in the log line.
 */
#include "KXImporterTrackingEnum.h"

// A new TrackingTypeEnum value needs an entry here, with a code no other key uses.
void KXEnumNames<TrackingTypeEnum>::fill(KXEnumToStringTable<TrackingTypeEnum>& table)
{
    table.add(TrackingNumberOfFotos, QStringLiteral("NF"));
    table.add(TrackingFirstFoto, QStringLiteral("FF"));
    table.add(TrackingLastFoto, QStringLiteral("LF"));
    table.add(TrackingClusteringUsed, QStringLiteral("CU"));
    table.add(TrackingNumberOfClusters, QStringLiteral("NC"));
    table.add(TrackingClusterThreshold, QStringLiteral("CT"));
    table.add(TrackingClusterRenamed, QStringLiteral("CR"));
    table.add(TrackingRankingUsed, QStringLiteral("RU"));
}
