#pragma once

#include "KXActionCatalogue.h"
#include "KXActionRegistry.h"

#include <QAction>
#include <QList>

// While it lives, every action of the registry starts enabled and visible,
// as in a freshly started program, and the catalogue treats every action as
// built: tests of the state rules and menus see what the rules decide, also
// for actions whose controller does not exist yet. Afterwards the actions
// marked as not built are marked and disabled again.
class KXAllActionsBuilt
{
public:
    KXAllActionsBuilt()
    {
        KXActionCatalogue* catalogue = KXActionCatalogue::instance();
        for (int type : catalogue->types()) {
            KXActionCatalogue::Entry entry = catalogue->entry(type);
            if (!entry.notBuilt)
                continue;
            myTypes << type;
            entry.notBuilt = false;
            catalogue->addEntry(entry);
        }
        KXActionRegistry* registry = KXActionRegistry::instance();
        for (int type = 0; type < HIGHEST_TYPE; ++type) {
            if (registry->hasAction(type)) {
                registry->action(type)->setVisible(true);
                registry->action(type)->setEnabled(true);
            }
        }
    }
    ~KXAllActionsBuilt()
    {
        KXActionCatalogue* catalogue = KXActionCatalogue::instance();
        for (int type : myTypes) {
            KXActionCatalogue::Entry entry = catalogue->entry(type);
            entry.notBuilt = true;
            catalogue->addEntry(entry);
            if (KXActionRegistry::instance()->hasAction(type))
                KXActionRegistry::instance()->action(type)->setEnabled(false);
        }
    }
    KXAllActionsBuilt(const KXAllActionsBuilt&) = delete;
    KXAllActionsBuilt& operator=(const KXAllActionsBuilt&) = delete;

private:
    static const int HIGHEST_TYPE = 2000;
    QList<int> myTypes;
};
