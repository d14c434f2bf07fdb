/*
 * Hands the stored configuration to the map when the macro runs; an area deleted by then, or of
 * another kind, gives false.
 */
#include "KXMacroSetLocrMapConfig.h"

#include "KXAreaLocrMapAbstract.h"

KXMacroSetLocrMapConfig::KXMacroSetLocrMapConfig(KXAreaAbstract* map, const KXLocrMapConfig& config)
    : KXMacroModel(map ? map->model() : nullptr), myMap(map), myConfig(config)
{
}

bool KXMacroSetLocrMapConfig::doCoreAction()
{
    auto* legacy = qobject_cast<KXAreaLocrMapAbstract*>(myMap.data());
    if (!legacy)
        return false;
    legacy->setMapConfig(myConfig);
    return true;
}
