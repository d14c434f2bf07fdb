#pragma once

#include <QRegion>

class KXScene;

// Where a double page may print its spot colour (refinement).
class KXGraphicsSpotColor
{
public:
    // In the double page's own coordinates: its pages side by side, each
    // without its safety margins unless withSafetyMargins; empty for a double
    // page that allows no spot colour. Spot-colour pictures are clipped to it.
    static QRegion usableRegionSpotColor(const KXScene* scene, bool withSafetyMargins);
};
