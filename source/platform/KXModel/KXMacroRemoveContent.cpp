/*
 * Leaves the removal to the base command and decides through removes(), by template layer, which
 * areas it applies to.
 */
#include "KXMacroRemoveContent.h"

#include "KXAreaAbstract.h"
#include "KXPage.h"

KXMacroRemoveContent::KXMacroRemoveContent(KXPage* page, int templateLayerMask, bool keepLayout, int intersection)
    : KXUndoCommandPageRemoveArea(page ? page->model() : nullptr, {page}, ~0, intersection, keepLayout),
      myLayerMask(templateLayerMask), myPage(page)
{
}

QList<KXPage*> KXMacroRemoveContent::targetPages() const
{
    // The QPointer turns null when the page is destroyed, which gives an empty list.
    return myPage ? QList<KXPage*>{myPage.data()} : QList<KXPage*>();
}

bool KXMacroRemoveContent::removes(const KXAreaAbstract* area) const
{
    return area->isOnTemplateLayer(myLayerMask);
}
