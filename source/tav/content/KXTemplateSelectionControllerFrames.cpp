/*
 * Filters frames by the orientation that follows from the tilt of the current scene. The tilt is
 * read only while a filter is being created, so wireController() ties the controller's tilt signal
 * to updateAll(). The filter for available categories takes the same path and depends on the tilt
 * as well.
 */
#include "KXTemplateSelectionControllerFrames.h"

#include "KXContentFilterParameter.h"
#include "KXOrientation.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"
#include "KXTemplateFilterFrame.h"

KXTemplateSelectionControllerFrames::KXTemplateSelectionControllerFrames() : KXTemplateSelectionController(128) {}

void KXTemplateSelectionControllerFrames::wireController(KXPhotoFunController* theController, const char* theSlot)
{
    KXTemplateSelectionController::wireController(theController, theSlot);
    if (theController)
        connect(theController, &KXPhotoFunController::pageTiltChanged, this,
                &KXTemplateSelectionControllerFrames::onPageTiltChanged);
}

void KXTemplateSelectionControllerFrames::onPageTiltChanged()
{
    updateAll();
}

KXContentFilterAbstract* KXTemplateSelectionControllerFrames::createFilter(const KXCategorization& theCategorization,
                                                                           const KXDesignElementIDSet& theIDs) const
{
    KXContentFilterParameter parameter = createFilterParameter(theCategorization);
    parameter.setAllowedDesignElementIDs(theIDs);
    // With no current scene the orientation stays as createFilterParameter() left it, and the
    // filter is still created.
    if (KXScene* scene = currentScene())
        parameter.setOrientation(KXOrientation::createFromPageTilt(scene->tilt().degrees()));
    return new KXTemplateFilterFrame(parameter);
}

KXContentFilterAbstract* KXTemplateSelectionControllerFrames::createFilterForAvailableCategories() const
{
    return createFilter(KXCategorization(), KXDesignElementIDSet());
}
