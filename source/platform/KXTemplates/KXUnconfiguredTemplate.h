#pragma once

#include "KXTemplateAreaDefinition.h"

#include <QList>
#include <QString>

// A layout template as built from a page, before it is configured for a
// product: a name and its areas in z order.
class KXUnconfiguredTemplate
{
public:
    QString name() const { return myName; }
    void setName(const QString& name) { myName = name; }
    QList<KXTemplateAreaDefinition> areaDefinitions() const { return myAreas; }
    void addAreaDefinition(const KXTemplateAreaDefinition& area) { myAreas << area; }

private:
    QString myName;
    QList<KXTemplateAreaDefinition> myAreas;
};

using KXUnconfiguredTemplateList = QList<KXUnconfiguredTemplate>;
