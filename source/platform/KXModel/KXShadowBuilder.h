#pragma once

#include "KXRenderingRule.h"
#include "ShadowResultType.h"

#include <QImage>
#include <QRectF>

class KXAreaAbstract;
class QPainter;

// Renders an area's drop shadow for production: black with alpha, the
// area's outline (with its cut corners) grown by the shadow's overhang and
// the border's reach, at the shadow's intensity, with a soft edge of the
// shadow's blur. The image covers the area plus the shadow's extra size
// (KXShadowConfig::extraOverhangSize) and the border's; its position on
// the page is the caller's. The rendering rule and the flag are passed on
// by callers and change nothing here.
class KXShadowBuilder
{
public:
    KXShadowBuilder(ShadowResultType type, const KXAreaAbstract* area);
    virtual ~KXShadowBuilder();
    // At scale pixels per page unit; null without an area.
    QImage buildShadowImage(double scale, const KXRenderingRule& rule, bool flag) const;

protected:
    // Fills what casts the shadow, opaque black, for an area lying in
    // areaRect (the painter works in page units).
    virtual void drawCaster(QPainter& painter, const QRectF& areaRect) const;
    const KXAreaAbstract* area() const { return myArea; }
    ShadowResultType type() const { return myType; }

private:
    // A soft edge: three box blurs of the alpha, which come near a Gaussian.
    static void blurAlpha(QImage& image, int radius);

    ShadowResultType myType;
    const KXAreaAbstract* myArea;
};
