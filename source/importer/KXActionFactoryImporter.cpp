/*
 * Turns down every action type and offers no target object.
 */
#include "KXActionFactoryImporter.h"

bool KXActionFactoryImporter::canHandle(int)
{
    return false;
}

QObject* KXActionFactoryImporter::actionTarget(int)
{
    return nullptr;
}
