/*
 * Takes a snapshot of four registry entries per print project in the cart on construction and
 * writes it back on destruction. Items without a project, model or project id are passed over.
 */
#include "KXBillPreviewRegistryGuard.h"

#include "KXItemPrintFun.h"
#include "KXModel.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXProjectRegistry.h"

KXBillPreviewRegistryGuard::KXBillPreviewRegistryGuard(const KXOrderGroup& cart)
{
    const KXProjectRegistry* registry = KXProjectRegistry::instance();
    for (KXOrderItem* item : cart.allActiveOrderItems()) {
        const auto* project = qobject_cast<KXItemPrintFun*>(item->orderedItem());
        if (!project || !project->model())
            continue;
        const QString id = project->model()->projectIdentifier().projectID();
        if (id.isEmpty())
            continue;
        for (const char* prefix : {"orders/", "orderid/", "minshipping/", "maxshipping/"}) {
            const QString key = QLatin1String(prefix) + id;
            // Whether the key existed is stored separately, because the value alone may not tell a
            // missing entry from an empty one.
            myEntries << Entry{key, registry->doesEntryExist(key), registry->value(key)};
        }
    }
}

KXBillPreviewRegistryGuard::~KXBillPreviewRegistryGuard()
{
    KXProjectRegistry* registry = KXProjectRegistry::instance();
    for (const Entry& entry : myEntries) {
        // An entry that was absent before is deleted, not written back as an empty value.
        if (entry.existed)
            registry->writeEntry(entry.key, entry.value);
        else
            registry->deleteEntry(entry.key);
    }
    KXProjectRegistry::syncSettings();
}
