/*
 * Replaces the target page's areas with copies made by writing each source area to an XML element
 * and reading it into a new area of the same type.
 */
#include "KXMacroCopyLayout.h"

#include "KXAreaAbstract.h"
#include "KXAreaFileContext.h"
#include "KXPage.h"

#include <QDomDocument>

KXMacroCopyLayout::KXMacroCopyLayout(KXPage* source, KXPage* target)
    : KXMacroModel(source ? source->model() : nullptr), mySource(source), myTarget(target)
{
}

bool KXMacroCopyLayout::doCoreAction()
{
    // With one page as both, the areas would be gone before they are read.
    if (!mySource || !myTarget || mySource == myTarget)
        return false;
    for (KXAreaAbstract* area : myTarget->areas())
        myTarget->removeArea(area);
    QDomDocument document;
    const KXAreaFileContext context;
    for (const KXAreaAbstract* area : mySource->areas()) {
        // An area that the page does not add is skipped; the rest are still copied.
        if (KXAreaAbstract* copy = myTarget->addArea(area->areaType()))
            copy->readElement(area->toElement(document, context), context);
    }
    return true;
}
