#include "KXMacroSetTextType.h"

#include "KXAreaAbstract.h"

KXMacroSetTextType::KXMacroSetTextType(const KXAreaAbstractList& textAreas, int textType)
    : KXMacroModel(textAreas.isEmpty() || !textAreas.first() ? nullptr : textAreas.first()->model()), myTextType(textType)
{
    for (KXAreaAbstract* area : textAreas)
        myAreas << area;
}

bool KXMacroSetTextType::doCoreAction()
{
    bool changed = false;
    for (const QPointer<KXAreaAbstract>& area : myAreas) {
        // The menu may outlive an area that an undo took off the page.
        if (area) {
            area->setTextType(myTextType);
            changed = true;
        }
    }
    return changed;
}
