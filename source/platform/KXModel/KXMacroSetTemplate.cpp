/*
 * Makes the stored template the page's layout template; a deleted page or an invalid template
 * gives false and sets nothing.
 */
#include "KXMacroSetTemplate.h"

#include "KXPage.h"

KXMacroSetTemplate::KXMacroSetTemplate(KXPage* page, const KXConfiguredTemplate& configured, int, int)
    : KXMacroModel(page ? page->model() : nullptr), myPage(page), myTemplate(configured)
{
}

bool KXMacroSetTemplate::doCoreAction()
{
    if (!myPage || !myTemplate.isValid())
        return false;
    myPage->setLayoutTemplate(myTemplate);
    return true;
}
