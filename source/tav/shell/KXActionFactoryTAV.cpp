#include "KXActionFactoryTAV.h"

#include "KXApplicationController.h"

bool KXActionFactoryTAV::canHandle(int actionType) const
{
    return actionType >= 0 && actionType < 1000;
}

QObject* KXActionFactoryTAV::actionTarget(int) const
{
    return KXApplicationController::instance();
}
