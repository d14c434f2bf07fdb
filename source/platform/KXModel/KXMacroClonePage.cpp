/*
 * Rebuilds the target page from the source by way of template XML. The target's old areas are
 * removed through an undo command, then the source's areas are written out and pasted in as new
 * ones. Style and layout follow even when the source has no areas.
 */
#include "KXMacroClonePage.h"

#include "KXMimeDataBuilder.h"
#include "KXPage.h"
#include "KXTemplatePaster.h"
#include "KXUndoCommandPageRemoveArea.h"
#include "KXUndoController.h"

KXMacroClonePage::KXMacroClonePage(KXPage* source, KXPage* target)
    : KXMacroModel(target ? target->model() : nullptr), mySource(source), myTarget(target)
{
}

bool KXMacroClonePage::doCoreAction()
{
    // Cloning a page onto itself would remove its areas before they could be copied.
    if (!mySource || !myTarget || mySource == myTarget || !model())
        return false;
    if (!myTarget->areas().isEmpty())
        model()->undoController()->record(new KXUndoCommandPageRemoveArea(myTarget->areas()));
    const KXAreaAbstractList areas = mySource->areas();
    if (!areas.isEmpty()) {
        // The clipboard's document carries every area's kind, frame and content.
        const QString xml = KXMimeDataBuilder::templateXml(areas, 0);
        KXTemplatePaster::instance()->pasteAreas(KXTemplatePaster::areaDefinitions(xml), myTarget, QPointF());
    }
    myTarget->setDesignStyleID(mySource->designStyleID());
    myTarget->setLayoutTemplate(mySource->layoutTemplate());
    return true;
}
