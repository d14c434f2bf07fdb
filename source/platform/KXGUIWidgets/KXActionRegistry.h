#pragma once

#include "KXActionFactory.h"
#include "KXSingleton.h"

#include <QList>
#include <QMap>
#include <memory>
#include <vector>

class QAction;

// The application's actions: one QAction per action type, made on first
// request. The factories tell which object carries out an action type. The
// registry owns the factories and the actions.
class KXActionRegistry : public KXSingleton<KXActionRegistry>
{
    friend class KXSingleton<KXActionRegistry>;

public:
    void addActionFactory(KXActionFactory* factory);
    QList<KXActionFactory*> factories() const;
    KXActionFactory* factoryFor(int actionType) const;

    QAction* action(int actionType);
    bool hasAction(int actionType) const { return myActions.contains(actionType); }
    void setActionEnabled(int actionType, bool enabled);
    void setActionVisible(int actionType, bool visible);

private:
    KXActionRegistry() = default;
    std::vector<std::unique_ptr<KXActionFactory>> myFactories;
    QMap<int, QAction*> myActions;
};
