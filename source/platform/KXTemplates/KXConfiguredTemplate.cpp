#include "KXConfiguredTemplate.h"

#include "KXTemplateAnalysis.h"
#include "KXTemplateLayerType.h"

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
        if (area.areaType() & areaType)
            return true;
    }
    return false;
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
    myConfiguration = KXTemplateConfiguration(title);
    return true;
}
