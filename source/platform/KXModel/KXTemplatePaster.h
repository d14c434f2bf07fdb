#pragma once

#include "KXAreaAbstractList.h"
#include "KXSingleton.h"

#include <QDomElement>
#include <QList>
#include <QPointF>

class KXPage;

// Builds areas from the area definitions of a clipboard template document.
class KXTemplatePaster : public KXSingleton<KXTemplatePaster>
{
    friend class KXSingleton<KXTemplatePaster>;

public:
    // The <area> elements of the document; none when it cannot be read.
    static QList<QDomElement> areaDefinitions(const QString& templateXml);
    static bool hasOnlyTextAreas(const QList<QDomElement>& definitions);
    // Areas that belong to nothing, for measuring; the caller deletes them.
    KXAreaAbstractList buildAreas(const QList<QDomElement>& definitions) const;
    // Puts the areas on the page, moved by the offset (undoable inside a macro).
    KXAreaAbstractList pasteAreas(const QList<QDomElement>& definitions, KXPage* page, const QPointF& offset) const;

private:
    KXTemplatePaster() = default;
};
