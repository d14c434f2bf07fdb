/*
 * Derives category sets, sublists and mirrored variants from a list of configured templates. The
 * queries leave the list as it is and build a new result. Mirroring works in page fractions from 0
 * to 1, so an edge is flipped by subtracting it from 1.
 */
#include "KXTemplateList.h"

#include <algorithm>

KXThematicCategorySet KXTemplateList::unitedCategories() const
{
    KXThematicCategorySet united;
    for (const KXConfiguredTemplate& configured : *this)
        united.unite(configured.thematicCategories(KXCategoryType::Thematic));
    return united;
}

KXThematicCategorySet KXTemplateList::cssSheetCategories() const
{
    KXThematicCategorySet sheets;
    for (const KXConfiguredTemplate& configured : *this) {
        for (const QString& title : configured.availableCssSheets().keys())
            sheets.insert(KXThematicCategory(title, QString()));
    }
    return sheets;
}

// Unlike containsType(), this does not ask for validity, so an invalid entry whose jig type
// matches is kept.
KXTemplateList KXTemplateList::filter(int jigTypeMask) const
{
    KXTemplateList kept;
    for (const KXConfiguredTemplate& configured : *this) {
        if (configured.isJigType(jigTypeMask))
            kept << configured;
    }
    return kept;
}

bool KXTemplateList::containsType(int jigTypeMask) const
{
    return std::any_of(cbegin(), cend(), [jigTypeMask](const KXConfiguredTemplate& configured) {
        return configured.isValid() && configured.isJigType(jigTypeMask);
    });
}

namespace {
KXTemplateAreaDefinition mirrored(const KXTemplateAreaDefinition& area, int mirroring)
{
    // The far edge becomes the near one: an area with top 0.1 and height 0.3 has its bottom at
    // 0.4, so it moves to top 0.6 with its size unchanged.
    QRectF rect = area.rect();
    if (mirroring == KXMirrorRule::Vertical)
        rect.moveTop(1.0 - rect.bottom());
    else
        rect.moveLeft(1.0 - rect.right());
    // A reflection reverses the sense of a turn, so the angle changes its sign.
    KXTemplateAreaDefinition turned(area.areaType(), rect, area.angle() == 0 ? 0 : -area.angle());
    turned.setContent(area.content());
    turned.setStyleClass(area.styleClass());
    return turned;
}
}

KXTemplateList KXTemplateList::thisTemplateAndItsMirrors(const KXConfiguredTemplate& layout)
{
    KXTemplateList all{layout};
    const KXMirrorRule rule(layout.possibleMirrorings());
    for (const int mirroring : {int(KXMirrorRule::Vertical), int(KXMirrorRule::Horizontal)}) {
        if (!rule.allows(mirroring))
            continue;
        // Each variant starts from the unmirrored layout, so the two mirrorings are never
        // combined.
        KXUnconfiguredTemplate variant = layout.unconfiguredTemplate();
        variant.setDesignElementID(KXDesignElementID(KXMirrorRule::mirroredName(layout.id(), mirroring)));
        variant.setName(KXMirrorRule::mirroredName(layout.name(), mirroring));
        QList<KXTemplateAreaDefinition> areas;
        for (const KXTemplateAreaDefinition& area : layout.areaDefinitions())
            areas << mirrored(area, mirroring);
        variant.setAreaDefinitions(areas);
        all << KXConfiguredTemplate(variant, layout.configuration());
    }
    return all;
}
