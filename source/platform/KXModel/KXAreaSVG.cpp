/*
 * Keeps an SVG area's design and style sheet in an svg child element, and reads them back through
 * the same setters that editing uses.
 */
#include "KXAreaSVG.h"

#include "KXGraphicsItemSVG.h"

#include <QDomDocument>

KXGraphicsItem* KXAreaSVG::createOutputGraphicsItem() const
{
    return new KXGraphicsItemSVG(const_cast<KXAreaSVG*>(this));
}

void KXAreaSVG::setDesign(const KXDesignElementID& design)
{
    changeMember(&KXAreaSVG::myDesign, design);
}

void KXAreaSVG::setCssSheetName(const QString& name)
{
    changeMember(&KXAreaSVG::myCssSheet, name);
}

void KXAreaSVG::writeContent(QDomElement& area, const KXAreaFileContext&) const
{
    // A style sheet without a valid design is still written, although hasContent() is false then.
    if (!myDesign.isValid() && myCssSheet.isEmpty())
        return;
    QDomElement element = area.ownerDocument().createElement(QStringLiteral("svg"));
    element.setAttribute(QStringLiteral("id"), myDesign.toString());
    if (!myCssSheet.isEmpty())
        element.setAttribute(QStringLiteral("css"), myCssSheet);
    area.appendChild(element);
}

void KXAreaSVG::readContent(const QDomElement& area, const KXAreaFileContext&)
{
    // With no svg child this is a null element whose attributes read as empty strings; both
    // setters still run.
    const QDomElement element = area.firstChildElement(QStringLiteral("svg"));
    setDesign(KXDesignElementID(element.attribute(QStringLiteral("id"))));
    setCssSheetName(element.attribute(QStringLiteral("css")));
}
