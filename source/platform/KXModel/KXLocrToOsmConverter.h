#pragma once

#include "KXAreaAbstractList.h"

class KXAreaAbstract;

// Turns legacy maps into tile maps: each new map takes the legacy map's
// place in the page's order, its decoration, section and tracks, and the
// legacy map's pins follow it. All maps of the list in one undo step.
class KXLocrToOsmConverter
{
public:
    // The first tile map made; none when the list held no legacy map.
    static KXAreaAbstract* convert(const KXAreaAbstractList& maps);
};
