#pragma once

#include "KXMacroSwapAreaPositions.h"

class KXAreaFotoAbstract;
class KXAreaLocrMapAbstract;

// A photo area and a legacy map area change places, as one undo step.
class KXMacroSwapImageWithLocr : public KXMacroSwapAreaPositions
{
public:
    KXMacroSwapImageWithLocr(KXAreaFotoAbstract* image, KXAreaLocrMapAbstract* map);
};
