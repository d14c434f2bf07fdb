#pragma once

#include "KXShadowBuilder.h"

// A shadow cast by what an image of the area shows (its opaque pixels),
// not by the area's outline: for contents that do not fill their area.
class KXShadowBuilderFromImage : public KXShadowBuilder
{
public:
    KXShadowBuilderFromImage(const QImage& image, ShadowResultType type, const KXAreaAbstract* area);

protected:
    void drawCaster(QPainter& painter, const QRectF& areaRect) const override;

private:
    QImage myImage;
};
