#include "KXFotoSourceControllerRegistry.h"

void KXFotoSourceControllerRegistry::reloadControllers()
{
    ++myReloads;
    emit controllersReloaded();
}
