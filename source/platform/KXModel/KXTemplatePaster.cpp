/*
 * Turns template XML into areas in two steps: areaDefinitions picks the usable area elements, then
 * buildAreas or pasteAreas makes the areas and fills them through configure. The two differ in
 * where an area lives: buildAreas leaves it loose, pasteAreas gives it to the page before it is
 * filled and moved. Both leave out an area that could not be made, so the result can be shorter
 * than the definitions.
 */
#include "KXTemplatePaster.h"

#include "KXAreaAbstract.h"
#include "KXModelFactory.h"
#include "KXPage.h"

#include <QDomDocument>

namespace {
// Templates place their areas relative to the target page.
void configure(KXAreaAbstract* area, const QDomElement& definition, const QPointF& offset)
{
    // Reading comes first, so that the layer and the offset are applied on top of what the
    // definition sets.
    area->readElement(definition, KXAreaFileContext());
    // What is pasted or placed from a template is the user's own.
    area->setTemplateLayer(0);
    if (!offset.isNull())
        area->setRect(area->rect().translated(offset));
}
}

QList<QDomElement> KXTemplatePaster::areaDefinitions(const QString& templateXml)
{
    QDomDocument document;
    if (!document.setContent(templateXml))
        return {};
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("template"))
        return {};
    QList<QDomElement> definitions;
    // Only direct children of the root count. A missing or non-numeric type reads as 0 and goes
    // through the same check.
    for (QDomElement element = root.firstChildElement(QStringLiteral("area")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("area"))) {
        // Foreign or damaged entries must not become areas of unknown kinds.
        if (KXModelFactory::isKnownAreaType(element.attribute(QStringLiteral("type")).toInt()))
            definitions << element;
    }
    return definitions;
}

bool KXTemplatePaster::hasOnlyTextAreas(const QList<QDomElement>& definitions)
{
    // Without this an empty list would pass the loop and count as text only.
    if (definitions.isEmpty())
        return false;
    for (const QDomElement& definition : definitions) {
        if ((definition.attribute(QStringLiteral("type")).toInt() & (KXAreaTypeText | KXAreaTypeText2)) == 0)
            return false;
    }
    return true;
}

KXAreaAbstractList KXTemplatePaster::buildAreas(const QList<QDomElement>& definitions) const
{
    KXAreaAbstractList areas;
    for (const QDomElement& definition : definitions) {
        KXAreaAbstract* area = KXModelFactory::createArea(definition);
        if (!area)
            continue;
        configure(area, definition, QPointF());
        areas << area;
    }
    return areas;
}

KXAreaAbstractList KXTemplatePaster::pasteAreas(const QList<QDomElement>& definitions, KXPage* page,
                                               const QPointF& offset) const
{
    KXAreaAbstractList areas;
    if (!page)
        return areas;
    for (const QDomElement& definition : definitions) {
        KXAreaAbstract* area = page->addPreparedArea(KXModelFactory::createArea(definition));
        if (!area)
            continue;
        // The area is new: undoing takes it off with these values.
        configure(area, definition, offset);
        areas << area;
    }
    return areas;
}
