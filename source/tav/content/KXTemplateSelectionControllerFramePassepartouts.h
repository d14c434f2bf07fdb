/*
 * Binds the frame construction pane to jig type 256; price classes and allowed IDs are already in
 * the parameter when createPartFilter() receives it.
 */
#pragma once

#include "KXTemplateSelectionControllerFrameConstruction.h"

// The frame passe-partouts pane.
class KXTemplateSelectionControllerFramePassepartouts : public KXTemplateSelectionControllerFrameConstruction
{
    Q_OBJECT

public:
    KXTemplateSelectionControllerFramePassepartouts() : KXTemplateSelectionControllerFrameConstruction(256) {}

protected:
    KXContentFilterAbstract* createPartFilter(const KXContentFilterParameter& theParameter) const override;
};
