/*
 * Builds the XML tree in memory and leaves saving it to the caller. Each template becomes one
 * element with its areas as children. Positions and sizes are scaled from page fractions by the
 * given size, which the root element records for the way back. Optional attributes are left out
 * when their value is zero, empty or false.
 */
#include "KXTemplateWriter.h"

#include "KXTemplateLayerType.h"

namespace {
QString inUnits(double fraction, int whole)
{
    return QString::number(fraction * whole, 'f', 1);
}

// Gives an empty string for any orientation but these two, which makes the caller omit the
// attribute.
QString orientationName(const KXOrientation& orientation)
{
    if (orientation == KXOrientation::Portrait)
        return QStringLiteral("portrait");
    if (orientation == KXOrientation::Landscape)
        return QStringLiteral("landscape");
    return QString();
}
}

QDomDocument KXTemplateWriter::buildXML2FromTemplates(const KXTemplateList& templates, const QSize& size) const
{
    QDomDocument document;
    document.appendChild(
        document.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = document.createElement(QStringLiteral("templates"));
    root.setAttribute(QStringLiteral("width"), size.width());
    root.setAttribute(QStringLiteral("height"), size.height());
    document.appendChild(root);
    for (const KXConfiguredTemplate& layout : templates) {
        // Page types, orientation, user mark and mirrorings are asked of the unconfigured
        // template; id, name and areas come from the configured one.
        const KXUnconfiguredTemplate facts = layout.unconfiguredTemplate();
        QDomElement element = document.createElement(QStringLiteral("template"));
        element.setAttribute(QStringLiteral("id"), layout.id());
        element.setAttribute(QStringLiteral("kind"), QStringLiteral("layout"));
        element.setAttribute(QStringLiteral("name"), layout.name());
        // Written in hexadecimal with its prefix, so 10 becomes "0xa"; whoever parses the
        // attribute must accept that form.
        if (facts.pageTypes() != 0)
            element.setAttribute(QStringLiteral("pagetypes"), QStringLiteral("0x%1").arg(facts.pageTypes(), 0, 16));
        const QString orientation = orientationName(facts.orientation());
        if (!orientation.isEmpty())
            element.setAttribute(QStringLiteral("orientation"), orientation);
        if (facts.isUserLayout())
            element.setAttribute(QStringLiteral("user"), QStringLiteral("true"));
        if (facts.possibleMirrorings() != 0)
            element.setAttribute(QStringLiteral("mirror"), facts.possibleMirrorings());
        for (const KXTemplateAreaDefinition& area : layout.areaDefinitions()) {
            QDomElement areaElement = document.createElement(QStringLiteral("area"));
            const QRectF rect = area.rect();
            areaElement.setAttribute(QStringLiteral("type"), area.areaType());
            areaElement.setAttribute(QStringLiteral("x"), inUnits(rect.x(), size.width()));
            areaElement.setAttribute(QStringLiteral("y"), inUnits(rect.y(), size.height()));
            areaElement.setAttribute(QStringLiteral("width"), inUnits(rect.width(), size.width()));
            areaElement.setAttribute(QStringLiteral("height"), inUnits(rect.height(), size.height()));
            // The angle does not depend on the page size and is written unscaled.
            if (area.angle() != 0)
                areaElement.setAttribute(QStringLiteral("angle"), QString::number(area.angle()));
            if (!area.styleClass().isEmpty())
                areaElement.setAttribute(QStringLiteral("class"), area.styleClass());
            // As a text node the content is escaped when the document is serialised, so characters
            // such as "<" or "&" in it cannot break the markup.
            if (!area.content().isEmpty())
                areaElement.appendChild(document.createTextNode(area.content()));
            element.appendChild(areaElement);
        }
        root.appendChild(element);
    }
    return document;
}
