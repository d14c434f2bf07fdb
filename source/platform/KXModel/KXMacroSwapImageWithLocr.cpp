/*
 * Passes both areas to the base macro, which does the whole swap.
 */
#include "KXMacroSwapImageWithLocr.h"

#include "KXAreaFotoAbstract.h"
#include "KXAreaLocrMapAbstract.h"

KXMacroSwapImageWithLocr::KXMacroSwapImageWithLocr(KXAreaFotoAbstract* image, KXAreaLocrMapAbstract* map)
    : KXMacroSwapAreaPositions(image, map)
{
}
