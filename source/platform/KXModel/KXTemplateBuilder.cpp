/*
 * Turns the photo and text areas of a page into a new layout that does not depend on the page's
 * size. Identity, name, page types and orientation are set first, then one definition is added per
 * area that qualifies.
 */
#include "KXTemplateBuilder.h"

#include "KXAreaAbstract.h"
#include "KXAreaType.h"
#include "KXPage.h"
#include "KXTemplateLayerType.h"

#include <QDateTime>
#include <QUuid>

namespace {
const int LAYOUT_JIG = 8;
// The mask is 14. A page type that shares a bit with it gets the whole mask: 4 becomes 14, while 1
// stays 1.
const int INNER_PAGES = 2 | 4 | 8;
const int PHOTO_KINDS = KXAreaTypePhoto | KXAreaTypePhotoBackground;
const int TEXT_KINDS = KXAreaTypeText | KXAreaTypeText2;
}

KXUnconfiguredTemplate KXTemplateBuilder::buildLayoutTemplate(const KXPage* page, int buildingRules, int rotation)
{
    KXUnconfiguredTemplate layout = KXUnconfiguredTemplate::create(LAYOUT_JIG);
    // The caller then gets a layout without an id or areas; leaving here also keeps the divisions
    // by width and height below from meeting 0.
    if (!page || page->size().isEmpty())
        return layout;
    layout.setDesignElementID(
        KXDesignElementID(QStringLiteral("user-") + QUuid::createUuid().toString(QUuid::WithoutBraces)));
    layout.setName(QStringLiteral("Eigenes Layout %1").arg(QDateTime::currentDateTime().toString(Qt::ISODate)));
    layout.setTemplateLayerType(KXTemplateLayerType::Layout);
    // A layout of an inner page serves every inner page, left or right.
    layout.setPageTypes(page->pageType() & INNER_PAGES ? INNER_PAGES : page->pageType());
    const QSizeF size = page->size();
    layout.setOrientation(size.width() > size.height()   ? KXOrientation::Landscape
                          : size.width() < size.height() ? KXOrientation::Portrait
                                                         : KXOrientation::Any);
    layout.setUserLayout(true);
    for (const KXAreaAbstract* area : page->areas()) {
        if (!(area->areaType() & (PHOTO_KINDS | TEXT_KINDS)))
            continue;
        const QRectF rect = area->rect();
        // On a page of 200 by 400, an area at (50, 100) sized 100 by 200 becomes (0.25, 0.25, 0.5,
        // 0.5).
        KXTemplateAreaDefinition definition(
            area->areaType(),
            QRectF(rect.x() / size.width(), rect.y() / size.height(), rect.width() / size.width(),
                   rect.height() / size.height()),
            area->angle() + rotation);
        if ((buildingRules & KEEP_PHOTOS) && (area->areaType() & PHOTO_KINDS) && area->foto().isValid())
            definition.setContent(area->foto().path());
        layout.addAreaDefinition(definition);
    }
    return layout;
}
