/*
 * Sorts out the pages without a background photo or template and bothers the user only when that
 * leaves some of the given pages out.
 */
#include "KXSelectBackgroundTargetDialogController.h"

#include "KXAreaBackground.h"
#include "KXPage.h"
#include "KXRequest.h"

namespace {
bool hasOwnBackground(const KXPage* page)
{
    return page->backgroundArea()->hasFoto() || !page->backgroundArea()->templateId().isEmpty();
}
}

KXPageList KXSelectBackgroundTargetDialogController::askOverwriteExistingBackgrounds(const KXPageList& pages) const
{
    KXPageList free;
    for (KXPage* page : pages) {
        if (page && !hasOwnBackground(page))
            free << page;
    }
    // Equal sizes mean no page was held back, so nothing can be overwritten; an empty list ends
    // here too.
    if (free.size() == pages.size())
        return pages;
    KXRequest request;
    const bool overwrite = request.yesNoQuestion(
        KXRequest::attentionString(),
        tr("Einige der Seiten haben bereits einen eigenen Hintergrund. Sollen diese Hintergründe überschrieben "
           "werden?"),
        QString(), false, QStringLiteral("DlgOverwriteBackgrounds"));
    return overwrite ? pages : free;
}
