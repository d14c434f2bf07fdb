#pragma once

#include "KXActionCatalogue.h"
#include "KXActionFactoryTAV.h"
#include "KXActionRegistry.h"

#include <QAction>
#include <QMetaObject>
#include <QStringList>
#include <memory>

// The catalogue names the slot of every action as text; these helpers tell
// whether that text reaches a slot of the action's real target.
namespace KXCatalogueSlots {

inline KXActionRegistry* registryWithProgramFactory()
{
    KXActionRegistry* registry = KXActionRegistry::instance();
    if (!dynamic_cast<KXActionFactoryTAV*>(registry->factoryFor(5)))
        registry->addActionFactory(new KXActionFactoryTAV());
    return registry;
}

inline QStringList signatures(const KXActionCatalogue::Entry& entry)
{
    QStringList result;
    if (!entry.slot.isEmpty())
        result << QStringLiteral("triggered -> ") + entry.slot;
    if (!entry.toggleSlot.isEmpty())
        result << QStringLiteral("toggled -> ") + entry.toggleSlot;
    return result;
}

// Connects a fresh action the way the factory does; an empty answer means it reached every slot.
inline QStringList missingSlots(int type, const KXActionCatalogue::Entry& entry)
{
    KXActionFactoryAbstract* factory = registryWithProgramFactory()->factoryFor(type);
    QObject* target = factory ? factory->actionTarget(type) : nullptr;
    // An action of the class the catalogue names: value actions hand their value over.
    std::unique_ptr<QAction> built(KXActionFactoryCommon::createActionOfClass(entry.actionClass));
    QAction& probe = *built;
    probe.setCheckable(entry.checkable);
    QStringList missing;
    if (entry.slot.isEmpty() && entry.toggleSlot.isEmpty())
        missing << QStringLiteral("no slot at all");
    if (type == 106 && target) {
        const QByteArray slot = QMetaObject::normalizedSignature(entry.slot.toLatin1().constData());
        if (target->metaObject()->indexOfSlot(slot.constData()) < 0)
            missing << entry.slot;
        return missing;
    }
    if (entry.actionClass == QLatin1String("distance")) {
        if (!KXActionFactoryTAV::connectDistanceAction(target, &probe, entry.slot.toLatin1().constData()))
            missing << entry.slot;
        return missing;
    }
    if (!entry.slot.isEmpty()
        && !KXActionFactoryCommon::connectToSlot(&probe, "triggered", target, entry.slot.toLatin1()))
        missing << entry.slot;
    if (!entry.toggleSlot.isEmpty()
        && !KXActionFactoryCommon::connectToSlot(&probe, "toggled", target, entry.toggleSlot.toLatin1()))
        missing << entry.toggleSlot;
    return missing;
}
} // namespace KXCatalogueSlots
