#include "KXProductConverterCalendar.h"

#include "KXAreaAbstract.h"
#include "KXAreaType.h"
#include "KXMacroSetPageTemplates.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXUndoCommandFunModel.h"
#include "KXUndoController.h"

namespace {
// KXTemplateInsertionStrategy one page, KXChangeTemplateRule of a new design.
const int ONE_PAGE = 1;
const int NEW_DESIGN_RULE = 16;
}

bool KXProductConverterCalendar::applyTemplate(const KXConfiguredTemplate& design)
{
    if (!myModel || !design.isValid())
        return false;
    KXMacro step(myModel);
    step.beginMacro();
    for (KXPage* page : myModel->pages()) {
        if (!page->isUsableAndUnlocked())
            continue;
        // The design draws the month itself.
        for (KXAreaAbstract* grid : page->findSomeAreas(KXAreaTypeCalendarium))
            page->removeArea(grid);
        KXMacroSetPageTemplates(page, {design}, ONE_PAGE, NEW_DESIGN_RULE).execute();
    }
    const KXDesignElementID before = myModel->designElement();
    const QString colorBefore = myModel->designColor();
    QPointer<KXModel> product(myModel);
    myModel->undoController()->record(new KXActionCommand(
        myModel, [product, design] { if (product) product->applyDesignElementId(design.designElementID(), QString()); },
        [product, before, colorBefore] { if (product) product->applyDesignElementId(before, colorBefore); }));
    step.endMacro();
    return true;
}

void KXProductConverterCalendar::updateCalendarStrip(const KXArticle& strip, bool wanted)
{
    if (!myModel || !strip.isValid() || myModel->hasAddOn(strip, false) == wanted)
        return;
    QPointer<KXModel> product(myModel);
    const auto put = [product, strip] { if (product) product->addAddOnArticle(strip); };
    const auto takeOff = [product, strip] { if (product) product->removeAddOnArticle(strip); };
    KXMacro step(myModel);
    step.beginMacro();
    myModel->undoController()->record(wanted ? new KXActionCommand(myModel, put, takeOff)
                                             : new KXActionCommand(myModel, takeOff, put));
    step.endMacro();
}
