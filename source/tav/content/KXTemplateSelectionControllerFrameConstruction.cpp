/*
 * Narrows frame parts to the price classes reported by frameConstructionPriceClasses() and leaves
 * the concrete filter class to createPartFilter(). The classes are read whenever a filter is
 * created, so a frame change has to trigger updateAll() to show up in the list.
 */
#include "KXTemplateSelectionControllerFrameConstruction.h"

#include "KXContentFilterParameter.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"

KXTemplateSelectionControllerFrameConstruction::KXTemplateSelectionControllerFrameConstruction(
    const KXJigType& theJigType)
    : KXTemplateSelectionController(theJigType)
{
}

void KXTemplateSelectionControllerFrameConstruction::connectModel(KXModel* theModel)
{
    if (!theModel)
        return;
    for (KXScene* scene : theModel->allScenes()) {
        // Covers the pages that exist at this moment; pages added later are connected only by
        // another call.
        for (KXPage* page : scene->pages())
            connect(page, &KXPage::frameChanged, this, &KXTemplateSelectionControllerFrameConstruction::updateAll,
                    Qt::UniqueConnection);
    }
}

KXContentFilterAbstract* KXTemplateSelectionControllerFrameConstruction::createFilter(
    const KXCategorization& theCategorization, const KXDesignElementIDSet& theIDs) const
{
    KXContentFilterParameter parameter = createFilterParameter(theCategorization);
    parameter.setAllowedDesignElementIDs(theIDs);
    parameter.setFrameConstructionPriceClasses(frameConstructionPriceClasses());
    return createPartFilter(parameter);
}

KXContentFilterAbstract* KXTemplateSelectionControllerFrameConstruction::createFilterForAvailableCategories() const
{
    // Shares createFilter(), so the price classes limit the offered categories too.
    return createFilter(KXCategorization(), KXDesignElementIDSet());
}
