/*
 * Hands the templates one by one to KXMacroSetPageTemplates, once per target page that accepts
 * them, and answers whether any of those runs succeeded.
 */
#include "KXMacroDropTemplates.h"

#include "KXDragAndDropChecker.h"
#include "KXMacroSetPageTemplates.h"
#include "KXPage.h"
#include "KXScene.h"

namespace {
// A drop asks nothing: what the template has no room for stays.
const int DROP_STRATEGY = 1;
const int CHANGE_TEMPLATE_RULE = 20;
}

KXMacroDropTemplates::KXMacroDropTemplates(KXPage* page, const KXTemplateList& templates)
    : KXMacroModel(page ? page->model() : nullptr), myPage(page), myTemplates(templates)
{
}

bool KXMacroDropTemplates::doCoreAction()
{
    if (!myPage)
        return false;
    bool applied = false;
    for (const KXConfiguredTemplate& configured : myTemplates) {
        KXPageList targets{myPage.data()};
        if (configured.isSomeTemplateThemeContent() && configured.countNeededPages() > 1 && myPage->scene())
            targets = myPage->scene()->pages();
        for (KXPage* page : targets) {
            // A page that refuses the template is passed over; the other pages of the double page
            // still get it.
            if (!KXDragAndDropChecker::canPageAccept(page, configured))
                continue;
            // The right side of |= is evaluated even when applied is already true, so an early
            // success does not stop later pages.
            applied |= KXMacroSetPageTemplates(page, KXTemplateList{configured}, DROP_STRATEGY, CHANGE_TEMPLATE_RULE)
                           .execute();
        }
    }
    return applied;
}
