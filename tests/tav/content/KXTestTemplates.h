#pragma once

#include "KXArticle.h"
#include "KXTemplateRegistry.h"
#include "KXUnconfiguredTemplate.h"

#include <QRectF>

// Templates a test puts into the registry under a category of its own, so
// that the panes' lists show them alone; the registry forgets them when the
// test ends.
namespace KXTestTemplates {

inline KXThematicCategory category(const QString& name)
{
    return KXThematicCategory(name, name);
}

inline KXThematicCategorySet only(const KXThematicCategory& one)
{
    KXThematicCategorySet set;
    set.insert(one);
    return set;
}

inline KXUnconfiguredTemplate make(int jigType, const QString& id, const QString& categoryName, int photoAreas = 0)
{
    KXUnconfiguredTemplate made = KXUnconfiguredTemplate::create(jigType);
    made.setDesignElementID(KXDesignElementID(id));
    made.setName(id);
    made.setTemplateLayerType(jigType == 1 ? 1 : jigType == 4 ? 4 : 512);
    made.setThematicCategories(1, only(category(categoryName)));
    for (int area = 0; area < photoAreas; ++area)
        made.addAreaDefinition(KXTemplateAreaDefinition(2, QRectF(0.05 + 0.15 * area, 0.1, 0.12, 0.5)));
    return made;
}

// Inserted as the bundled ones are: not announced as downloads.
inline void insert(const QList<KXUnconfiguredTemplate>& templates)
{
    for (const KXUnconfiguredTemplate& each : templates) {
        KXTemplateRegistry::instance()->insertTemplate(each);
        KXTemplateRegistry::instance()->consumeLastAddedTemplate(each.jigType());
    }
}

inline void forget()
{
    KXTemplateRegistry::instance()->reload();
}

inline KXArticle book()
{
    return KXArticle(4711, QStringLiteral("Fotobuch"), KXArticleClass(1), 1);
}
}
