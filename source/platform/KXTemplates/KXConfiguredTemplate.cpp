/*
 * Answers questions about a template from its two parts, the facts in myTemplate and the sheet
 * title in myConfiguration. To compare layouts, both templates are reduced to the areas that
 * matter and these are paired off one by one. The configured title is checked against the offered
 * sheets whenever the effective one is asked for, so a title the template does not have falls back
 * to the default.
 */
#include "KXConfiguredTemplate.h"

#include "KXTemplateAnalysis.h"
#include "KXTemplateLayerType.h"

#include <algorithm>

KXConfiguredTemplate::KXConfiguredTemplate(const QString& id, const QString& priceClass,
                                           const KXArticleVariants& variants, bool uprightFrame)
{
    myTemplate.setDesignElementID(KXDesignElementID(id));
    myTemplate.setName(id);
    myTemplate.setPriceClass(priceClass);
    myTemplate.setArticleVariants(variants);
    myTemplate.setFrameMaterialUpright(uprightFrame);
}

bool KXConfiguredTemplate::has(int areaType) const
{
    for (const KXTemplateAreaDefinition& area : myTemplate.areaDefinitions()) {
        // One common bit is enough, so a mask of several types asks for an area of either.
        if (area.areaType() & areaType)
            return true;
    }
    return false;
}

namespace {
// Areas with neither bit are left out of the comparison and may differ freely.
const int LAYOUT_AREA_KINDS = 2 | 32;
// Applies to each of x, y, width and height by itself: 0.100 and 0.108 match, 0.100 and 0.115 do
// not.
const double SAME_PLACE = 0.01;

QList<KXTemplateAreaDefinition> layoutAreas(const QList<KXTemplateAreaDefinition>& areas)
{
    QList<KXTemplateAreaDefinition> kept;
    for (const KXTemplateAreaDefinition& area : areas) {
        if (area.areaType() & LAYOUT_AREA_KINDS)
            kept << area;
    }
    return kept;
}

bool samePlace(const KXTemplateAreaDefinition& one, const KXTemplateAreaDefinition& other)
{
    const QRectF a = one.rect();
    const QRectF b = other.rect();
    // The whole type has to agree, not just the bit that let the area through layoutAreas.
    return one.areaType() == other.areaType() && qAbs(a.x() - b.x()) <= SAME_PLACE &&
           qAbs(a.y() - b.y()) <= SAME_PLACE && qAbs(a.width() - b.width()) <= SAME_PLACE &&
           qAbs(a.height() - b.height()) <= SAME_PLACE;
}
}

bool KXConfiguredTemplate::hasSameLayout(const KXConfiguredTemplate& other) const
{
    const QList<KXTemplateAreaDefinition> mine = layoutAreas(areaDefinitions());
    QList<KXTemplateAreaDefinition> theirs = layoutAreas(other.areaDefinitions());
    // A template without such areas matches nothing, not even itself. With equal counts, a partner
    // for each area here also means that none is left over there.
    if (mine.isEmpty() || mine.size() != theirs.size())
        return false;
    for (const KXTemplateAreaDefinition& area : mine) {
        const auto match = std::find_if(theirs.begin(), theirs.end(),
                                        [&area](const KXTemplateAreaDefinition& candidate) { return samePlace(area, candidate); });
        if (match == theirs.end())
            return false;
        // A partner is used up once found, so two areas lying on each other here need two there as
        // well.
        theirs.erase(match);
    }
    return true;
}

KXTemplateAnalysis KXConfiguredTemplate::analysis() const
{
    return KXTemplateAnalysis(myTemplate.areaDefinitions());
}

bool KXConfiguredTemplate::isSomeTemplateThemeContent() const
{
    return KXTemplateLayerType::isThemeLayer(myTemplate.templateLayerType());
}

QString KXConfiguredTemplate::effectiveCssSheetTitle() const
{
    const KXCssSheetTitleIdMap sheets = myTemplate.cssSheets();
    const QString title = myConfiguration.cssSheetTitle();
    return sheets.contains(title) ? title : sheets.defaultCssSheetTitle();
}

bool KXConfiguredTemplate::setCssSheetByTitle(const QString& title)
{
    if (!myTemplate.cssSheets().contains(title))
        return false;
    // Replaces the whole configuration, not just its title.
    myConfiguration = KXTemplateConfiguration(title);
    return true;
}
