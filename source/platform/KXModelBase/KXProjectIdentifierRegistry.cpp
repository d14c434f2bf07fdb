/*
 * Marks a project id as final with a boolean entry under "final/"; an invalid id is neither
 * written nor reported as final.
 */
#include "KXProjectIdentifierRegistry.h"

void KXProjectIdentifierRegistry::finalize(const KXProjectIdentifier& id)
{
    if (id.isValid())
        writeEntry(QStringLiteral("final/") + id.projectID(), true, true);
}

bool KXProjectIdentifierRegistry::isFinal(const KXProjectIdentifier& id) const
{
    return id.isValid() && value(QStringLiteral("final/") + id.projectID()).toBool();
}
