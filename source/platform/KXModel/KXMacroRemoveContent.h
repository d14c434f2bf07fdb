#pragma once

#include "KXUndoCommandPageRemoveArea.h"

// Removes what the page's layout template put on it, on the template
// layers of the mask. Here all design content is held as areas, so the
// page is left empty.
class KXMacroRemoveContent : public KXUndoCommandPageRemoveArea
{
public:
    KXMacroRemoveContent(KXPage* page, int templateLayerMask, bool keepLayout, int intersection);
};
