#include "KXActionRegistry.h"

#include "KXActionFactory.h"

#include <QAction>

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

QAction* KXActionRegistry::action(int actionType)
{
    QAction* existing = myActions.value(actionType);
    if (existing)
        return existing;
    auto* created = new QAction();
    created->setData(actionType);
    if (KXActionFactory* factory = factoryFor(actionType)) {
        created->setCheckable(factory->initiallyChecked(actionType));
        created->setChecked(factory->initiallyChecked(actionType));
    }
    myActions.insert(actionType, created);
    return created;
}

void KXActionRegistry::setActionEnabled(int actionType, bool enabled)
{
    action(actionType)->setEnabled(enabled);
}

void KXActionRegistry::setActionVisible(int actionType, bool visible)
{
    action(actionType)->setVisible(visible);
}
