#pragma once

#include "KXConfiguredTemplate.h"

#include <QRectF>

class KXPage;
class QPainter;

// Draws what surrounds a page in previews. The one surrounding drawn here
// is the wooden strip of calendars: a band of wood across the top of the
// page, 6 % of its height, with grain lines; the page's own picture goes
// below it. Without a valid strip template nothing surrounds the page.
class KXSurroundingRenderer
{
public:
    virtual ~KXSurroundingRenderer() = default;
    // Paints into rect (when paint is true; false only measures) and
    // answers the height taken at the top of rect, 0 when nothing is drawn.
    virtual qreal draw(QPainter* painter, const KXPage* page, const KXConfiguredTemplate& woodenStrip,
                       const QRectF& rect, bool paint) const;
    static qreal stripHeight(const QRectF& rect) { return rect.height() * 0.06; }
};
