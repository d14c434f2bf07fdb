#include "KXMacroRemoveContent.h"

#include "KXPage.h"

KXMacroRemoveContent::KXMacroRemoveContent(KXPage* page, int templateLayerMask, bool keepLayout, int intersection)
    : KXUndoCommandPageRemoveArea(page ? page->model() : nullptr, {page}, ~0, intersection, keepLayout)
{
    Q_UNUSED(templateLayerMask)
}
