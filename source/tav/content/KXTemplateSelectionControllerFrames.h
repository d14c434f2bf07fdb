/*
 * Adds a dependency on page tilt to the shared selection pane. Tilt changes reach
 * onPageTiltChanged() only after wireController() has been given a controller; until then the list
 * refreshes through the base class alone.
 */
#pragma once

#include "KXTemplateSelectionController.h"

// The frames pane: frames in the orientation of the current double page.
class KXTemplateSelectionControllerFrames : public KXTemplateSelectionController
{
    Q_OBJECT

public:
    KXTemplateSelectionControllerFrames();
    void wireController(KXPhotoFunController* theController, const char* theSlot) override;

public slots:
    void onPageTiltChanged();

protected:
    KXContentFilterAbstract* createFilter(const KXCategorization& theCategorization,
                                          const KXDesignElementIDSet& theIDs) const override;
    KXContentFilterAbstract* createFilterForAvailableCategories() const override;
};
