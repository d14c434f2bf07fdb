#include "KXFotoListDropControllerOnArea.h"

#include "KXAreaAbstract.h"
#include "KXMacroListOfCommands.h"
#include "KXPage.h"
#include "KXPhotoFunPosition.h"
#include "KXRequestEditor.h"

KXFotoListDropControllerOnArea::KXFotoListDropControllerOnArea(const KXFotoList& fotos, KXAreaAbstract* area)
    : KXFotoListDropController(fotos), myArea(area)
{
}

KXPage* KXFotoListDropControllerOnArea::targetPage() const
{
    if (!myArea)
        return nullptr;
    return KXPhotoFunPosition(myArea->page(), myArea->rect().topLeft()).normalized().page();
}

void KXFotoListDropControllerOnArea::drop()
{
    if (!fotos().isEmpty())
        fillAndLayOut();
    selectArea(myArea);
}

void KXFotoListDropControllerOnArea::fillAndLayOut()
{
    // Filling and the layout that follows are one step for the user.
    KXMacroListOfCommands macro(targetPage()->model());
    macro.beginMacro();
    const int emptyBefore = countFotoAreasOnThisPage();
    const int placed = fillExistingAreas(myArea && myArea->isOfType(KXAreaTypePhoto) ? myArea.data() : nullptr);
    handleOptionalGeoMapStuff();
    // Only a page that got photos into its empty areas is laid out anew.
    if (countFotoAreasOnThisPage() < emptyBefore)
        fireAutoLayout();
    macro.endMacro();
    // A drop on an area fills areas only; photos that found none would be
    // gone without a word.
    if (placed < fotoCount())
        KXRequestEditor::instance()->hintFotosLeftOutInDropEvent(placed, fotos());
}

int KXFotoListDropControllerOnArea::countFotoAreasOnThisPage() const
{
    KXPage* page = targetPage();
    return page ? page->intersectingAreas(22, KXAreaTypePhoto).countAreas(1) : 0;
}
