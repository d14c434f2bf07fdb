/*
 * Binds the frame construction pane to jig type 512; the base class does the filtering set-up and
 * refreshing, and calls createPartFilter() last.
 */
#pragma once

#include "KXTemplateSelectionControllerFrameConstruction.h"

// The frame glasses pane.
class KXTemplateSelectionControllerFrameGlasses : public KXTemplateSelectionControllerFrameConstruction
{
    Q_OBJECT

public:
    KXTemplateSelectionControllerFrameGlasses() : KXTemplateSelectionControllerFrameConstruction(512) {}

protected:
    KXContentFilterAbstract* createPartFilter(const KXContentFilterParameter& theParameter) const override;
};
