/*
 * Draws an area in page units, either as the page shows it or in the reduced form for production,
 * and can write that drawing as a PDF. The PDF's resolution makes a painter unit equal to a page
 * unit, so the same boundingRect() serves both without scaling. The area is held by a QPointer and
 * may vanish before the item does, which is why the public ways to draw test it first.
 */
#include "KXGraphicsItem.h"

#include "KXAreaAbstract.h"
#include "KXAreaWithClipart.h"
#include "KXSceneRenderer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {
// Page units are tenths of a millimetre: 254 dots per inch make one dot a unit.
constexpr int UNITS_PER_INCH = 254;
}

KXGraphicsItem::KXGraphicsItem(KXAreaAbstract* area, Part part, QGraphicsItem* parent)
    : QGraphicsObject(parent), myArea(area), myPart(part)
{
}

QRectF KXGraphicsItem::boundingRect() const
{
    return myArea ? QRectF(QPointF(), myArea->sizeInModel()) : QRectF();
}

void KXGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!myArea)
        return;
    if (myPart == BorderOnly)
        KXSceneRenderer::paintBorder(*painter, myArea, boundingRect());
    else
        KXSceneRenderer::paintArea(*painter, myArea, boundingRect());
}

KXGraphicsItem* KXGraphicsItem::borderGraphicsItem()
{
    // As a child of this item, the border item is deleted together with it.
    if (!myBorderItem)
        myBorderItem = new KXGraphicsItem(myArea, BorderOnly, this);
    return myBorderItem;
}

void KXGraphicsItem::paintForProduction(QPainter& painter) const
{
    // renderAreaAsPDF() has checked the area before it calls this.
    if (myPart == BorderOnly) {
        KXSceneRenderer::paintBorder(painter, myArea, boundingRect());
        return;
    }
    if (myArea->hasMaskFrame()) {
        if (const auto* framed = qobject_cast<const KXAreaWithClipart*>(myArea.data()))
            KXSceneRenderer::paintClipart(painter, framed, boundingRect());
        return;
    }
    KXSceneRenderer::paintContent(painter, myArea, boundingRect());
}

bool KXGraphicsItem::renderAreaAsPDF(const QFileInfo& file, const KXRenderingRule& rule)
{
    if (!myArea || myArea->sizeInModel().isEmpty())
        return false;
    QPdfWriter writer(file.absoluteFilePath());
    // An area 2100 units wide gives a page of 210 mm, which is 2100 dots at 254 per inch.
    // ExactMatch keeps Qt from replacing the size by a similar standard one.
    writer.setPageSize(QPageSize(myArea->sizeInModel() / 10.0, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    writer.setResolution(UNITS_PER_INCH);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    if (rule.isProduction())
        paintForProduction(painter);
    else
        paint(&painter, nullptr, nullptr);
    // Ends the drawing while the writer still exists, and reports whether that succeeded.
    return painter.end();
}
