#pragma once

#include "KXSingleton.h"

#include <QList>
#include <memory>
#include <vector>

class KXActionFactory;

// The application's actions; asks its factories which object carries out
// an action type. It owns the factories handed to it.
class KXActionRegistry : public KXSingleton<KXActionRegistry>
{
    friend class KXSingleton<KXActionRegistry>;

public:
    void addActionFactory(KXActionFactory* factory);
    QList<KXActionFactory*> factories() const;
    KXActionFactory* factoryFor(int actionType) const;

private:
    KXActionRegistry() = default;
    std::vector<std::unique_ptr<KXActionFactory>> myFactories;
};
