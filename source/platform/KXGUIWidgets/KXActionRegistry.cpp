#include "KXActionRegistry.h"

#include "KXActionFactory.h"

void KXActionRegistry::addActionFactory(KXActionFactory* factory)
{
    if (factory)
        myFactories.emplace_back(factory);
}

QList<KXActionFactory*> KXActionRegistry::factories() const
{
    QList<KXActionFactory*> result;
    for (const auto& factory : myFactories)
        result << factory.get();
    return result;
}

KXActionFactory* KXActionRegistry::factoryFor(int actionType) const
{
    for (const auto& factory : myFactories) {
        if (factory->canHandle(actionType))
            return factory.get();
    }
    return nullptr;
}
