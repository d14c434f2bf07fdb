#pragma once

#include "KXGPXTrack.h"
#include "KXGeoPositionRect.h"
#include "KXOsmSearchResult.h"

#include <QList>

// A place-search entry of the tests and its areas.
namespace KXSearchEntrySamples {
inline KXGPXTrack track(const QString& name, const QList<KXGeoPosition>& points)
{
    return KXGPXTrack(name, points);
}

// Areas of a search entry: a small, a large and a middle one.
inline QList<KXGPXTrack> threeAreas()
{
    return {track(QStringLiteral("klein"), {{50.0, 7.0}, {50.0, 7.1}, {50.1, 7.0}}),
            track(QStringLiteral("groß"), {{51.0, 6.0}, {51.0, 8.0}, {49.0, 8.0}, {49.0, 6.0}, {51.0, 6.0}}),
            track(QStringLiteral("mittel"), {{50.0, 7.0}, {50.0, 7.5}, {50.5, 7.5}, {50.5, 7.0}})};
}

inline KXOsmSearchResult entry(const QList<KXGPXTrack>& areas)
{
    return KXOsmSearchResult(QStringLiteral("Köln"), KXGeoPositionRect({51.1, 5.9}, {48.9, 8.1}), areas);
}
} // namespace KXSearchEntrySamples
