#pragma once

#include "KXUnconfiguredTemplate.h"

#include <QList>

class KXTemplateConfiguration;
class KXTemplateList;

// Templates as the registry holds them.
class KXUnconfiguredTemplateList : public QList<KXUnconfiguredTemplate>
{
public:
    KXUnconfiguredTemplateList() = default;
    KXUnconfiguredTemplateList(const QList<KXUnconfiguredTemplate>& templates) : QList<KXUnconfiguredTemplate>(templates) {}
    KXUnconfiguredTemplateList(std::initializer_list<KXUnconfiguredTemplate> templates)
        : QList<KXUnconfiguredTemplate>(templates)
    {
    }
    // Each template with the same configuration.
    KXTemplateList toConfiguredList(const KXTemplateConfiguration& configuration) const;
    KXTemplateList toConfiguredList() const;
    // Only the user's own layouts, in their order.
    KXUnconfiguredTemplateList filterUserLayout() const;
};
