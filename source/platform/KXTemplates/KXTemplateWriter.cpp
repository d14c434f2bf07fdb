#include "KXTemplateWriter.h"

namespace {
QString perMille(double value, int whole)
{
    return QString::number(whole > 0 ? value * 1000.0 / whole : 0.0, 'f', 1);
}
}

QDomDocument KXTemplateWriter::buildXML2FromTemplates(const KXUnconfiguredTemplateList& templates,
                                                      const QSize& pageSize) const
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("templates"));
    root.setAttribute(QStringLiteral("width"), pageSize.width());
    root.setAttribute(QStringLiteral("height"), pageSize.height());
    document.appendChild(root);
    for (const KXUnconfiguredTemplate& layout : templates) {
        QDomElement element = document.createElement(QStringLiteral("template"));
        element.setAttribute(QStringLiteral("name"), layout.name());
        for (const KXTemplateAreaDefinition& area : layout.areaDefinitions()) {
            QDomElement areaElement = document.createElement(QStringLiteral("area"));
            const QRectF rect = area.rect();
            areaElement.setAttribute(QStringLiteral("type"), area.areaType());
            areaElement.setAttribute(QStringLiteral("x"), perMille(rect.x(), pageSize.width()));
            areaElement.setAttribute(QStringLiteral("y"), perMille(rect.y(), pageSize.height()));
            areaElement.setAttribute(QStringLiteral("width"), perMille(rect.width(), pageSize.width()));
            areaElement.setAttribute(QStringLiteral("height"), perMille(rect.height(), pageSize.height()));
            if (area.angle() != 0)
                areaElement.setAttribute(QStringLiteral("angle"), QString::number(area.angle()));
            element.appendChild(areaElement);
        }
        root.appendChild(element);
    }
    return document;
}
