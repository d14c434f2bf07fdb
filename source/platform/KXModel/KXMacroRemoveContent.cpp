#include "KXMacroRemoveContent.h"

#include "KXAreaAbstract.h"
#include "KXPage.h"

KXMacroRemoveContent::KXMacroRemoveContent(KXPage* page, int templateLayerMask, bool keepLayout, int intersection)
    : KXUndoCommandPageRemoveArea(page ? page->model() : nullptr, {page}, ~0, intersection, keepLayout),
      myLayerMask(templateLayerMask)
{
}

bool KXMacroRemoveContent::removes(const KXAreaAbstract* area) const
{
    return area->isOnTemplateLayer(myLayerMask);
}
