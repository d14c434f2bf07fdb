/*
 * Derives new lists from a list of templates and leaves the source as it is. Configuring pairs
 * each entry with one configuration, so the result has the same length and order.
 */
#include "KXUnconfiguredTemplateList.h"

#include "KXConfiguredTemplate.h"

KXTemplateList KXUnconfiguredTemplateList::toConfiguredList(const KXTemplateConfiguration& configuration) const
{
    KXTemplateList configured;
    for (const KXUnconfiguredTemplate& unconfigured : *this)
        configured << KXConfiguredTemplate(unconfigured, configuration);
    return configured;
}

KXTemplateList KXUnconfiguredTemplateList::toConfiguredList() const
{
    // Without an argument, every template gets a default-constructed configuration.
    return toConfiguredList(KXTemplateConfiguration());
}

KXUnconfiguredTemplateList KXUnconfiguredTemplateList::filterUserLayout() const
{
    KXUnconfiguredTemplateList users;
    for (const KXUnconfiguredTemplate& each : *this) {
        if (each.isUserLayout())
            users << each;
    }
    return users;
}
