/*
 * Builds the region page by page, each page's rectangle shifted by its offset from the left page.
 */
#include "KXGraphicsSpotColor.h"

#include "KXPage.h"
#include "KXScene.h"

#include <QtMath>

QRegion KXGraphicsSpotColor::usableRegionSpotColor(const KXScene* scene, bool withSafetyMargins)
{
    QRegion region;
    if (!scene || !scene->isSpotColorAllowed())
        return region;
    const KXPage* first = scene->leftPage();
    for (const KXPage* page : scene->pages()) {
        QRectF rect(QPointF(), page->size());
        if (!withSafetyMargins)
            rect = rect.marginsRemoved(page->safetyMargins());
        rect.translate(scene->offsetBetween(first, page));
        // Whole units inside the rectangle: the colour never reaches beyond it.
        const QRect inside(QPoint(qCeil(rect.left()), qCeil(rect.top())),
                           QPoint(qFloor(rect.right()) - 1, qFloor(rect.bottom()) - 1));
        // QRect's second corner is its last unit, hence the minus one: edges 0.3 and 10.7 give 1
        // to 9. A rectangle without a whole unit adds nothing.
        if (inside.isValid())
            region += inside;
    }
    return region;
}
