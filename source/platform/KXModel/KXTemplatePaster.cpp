#include "KXTemplatePaster.h"

#include "KXAreaAbstract.h"
#include "KXPage.h"

#include <QDomDocument>

namespace {
void configure(KXAreaAbstract* area, const QDomElement& definition, const QPointF& offset)
{
    area->setRect(QRectF(definition.attribute(QStringLiteral("x")).toDouble(),
                         definition.attribute(QStringLiteral("y")).toDouble(),
                         definition.attribute(QStringLiteral("width")).toDouble(),
                         definition.attribute(QStringLiteral("height")).toDouble())
                      .translated(offset));
    area->setAngle(definition.attribute(QStringLiteral("angle")).toInt());
    area->setContent(definition.text());
    if (definition.hasAttribute(QStringLiteral("decoration")))
        area->setDecoration(KXAreaDecoration::fromString(definition.attribute(QStringLiteral("decoration"))));
}

void configureContentView(KXAreaAbstract* area, const QDomElement& definition)
{
    // The values are set unrecorded, so only for new areas.
    area->applyContentZoom(definition.attribute(QStringLiteral("zoom")).toDouble());
    area->applyContentRotation(definition.attribute(QStringLiteral("contentangle")).toInt());
}

bool isKnownAreaType(int type)
{
    static const QList<int> known = {KXAreaPhoto, KXAreaPhotoBackground, KXAreaLegacyMap, KXAreaLegacyMapBackground,
                                     KXAreaText, KXAreaCalendarium, KXAreaClipart, KXAreaSpineLogo,
                                     KXAreaQRCode, KXAreaText2, KXAreaTileMap};
    return known.contains(type);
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
    for (QDomElement element = root.firstChildElement(QStringLiteral("area")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("area"))) {
        // Foreign or damaged entries must not become areas of unknown kinds.
        if (isKnownAreaType(element.attribute(QStringLiteral("type")).toInt()))
            definitions << element;
    }
    return definitions;
}

bool KXTemplatePaster::hasOnlyTextAreas(const QList<QDomElement>& definitions)
{
    if (definitions.isEmpty())
        return false;
    for (const QDomElement& definition : definitions) {
        if ((definition.attribute(QStringLiteral("type")).toInt() & (KXAreaText | KXAreaText2)) == 0)
            return false;
    }
    return true;
}

KXAreaAbstractList KXTemplatePaster::buildAreas(const QList<QDomElement>& definitions) const
{
    KXAreaAbstractList areas;
    for (const QDomElement& definition : definitions) {
        auto* area = new KXAreaAbstract(definition.attribute(QStringLiteral("type")).toInt());
        configure(area, definition, QPointF());
        configureContentView(area, definition);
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
        KXAreaAbstract* area = page->addArea(definition.attribute(QStringLiteral("type")).toInt());
        configure(area, definition, offset);
        // The area is new: undoing takes it off with these values.
        configureContentView(area, definition);
        areas << area;
    }
    return areas;
}
