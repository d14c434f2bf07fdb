/*
 * Puts a design on the sheets of a calendar product and switches its strip add-on. applyTemplate
 * goes sheet by sheet, taking out the old grids, applying the template and adding the design's
 * grid, then records the change of design element inside the same macro. updateCalendarStrip
 * records a single add or remove in a macro of its own. Both check their input before they open a
 * macro.
 */
#include "KXProductConverterCalendar.h"

#include "KXAreaAbstract.h"
#include "KXAreaCalendarium.h"
#include "KXAreaType.h"
#include "KXDesignCalendarium.h"
#include "KXMacroSetPageTemplates.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXUndoCommandFunModel.h"
#include "KXUndoController.h"

namespace {
// KXTemplateInsertionStrategy one page, KXChangeTemplateRule of a new design.
const int ONE_PAGE = 1;
const int NEW_DESIGN_RULE = 16;
// KXPageAlignment of the sheets that carry a month.
const int MONTH_SHEET = 32;

// The design's month grid on the page, in the page's units.
KXAreaCalendarium* designGridFor(const KXDesignCalendarium& month, const KXPage* page)
{
    auto* grid = new KXAreaCalendarium();
    grid->setCalendariumType(month.calendariumType());
    grid->setAppearance(month.appearance());
    const QRectF share = month.rect();
    const QSizeF size = page->size();
    // The design gives its rectangle as shares of the page: 0.1, 0.5, 0.8, 0.4 on a page of 300 by
    // 200 becomes x 30, y 100, width 240, height 80.
    grid->setRect(QRectF(share.x() * size.width(), share.y() * size.height(), share.width() * size.width(),
                         share.height() * size.height()));
    return grid;
}
}

bool KXProductConverterCalendar::applyTemplate(const KXConfiguredTemplate& design)
{
    if (!myModel || !design.isValid())
        return false;
    const KXDesignCalendarium month = KXDesignCalendarium::of(design);
    KXMacro step(myModel);
    step.beginMacro();
    for (KXPage* page : myModel->pages()) {
        if (!page->isUsableAndUnlocked())
            continue;
        // The design's own month takes the place of the sheet's grids.
        for (KXAreaAbstract* grid : page->findSomeAreas(KXAreaTypeCalendarium))
            page->removeArea(grid);
        KXMacroSetPageTemplates(page, {design}, ONE_PAGE, NEW_DESIGN_RULE).execute();
        if (month.isValid() && myModel->pageAlignment(page) == MONTH_SHEET)
            page->addPreparedArea(designGridFor(month, page));
    }
    // Read before the command is recorded, so that undo can bring back both the element and its
    // colour; the forward direction passes an empty colour.
    const KXDesignElementID before = myModel->designElement();
    const QString colorBefore = myModel->designColor();
    // The recorded functions may run after this converter is gone, so they capture a guarded
    // pointer instead of this.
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
    // Putting on and taking off undo each other, so the same two functions serve both directions
    // in swapped order.
    myModel->undoController()->record(wanted ? new KXActionCommand(myModel, put, takeOff)
                                             : new KXActionCommand(myModel, takeOff, put));
    step.endMacro();
}
