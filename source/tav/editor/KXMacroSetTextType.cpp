/*
 * Sets one text type on the areas handed over, skipping those that have gone or hold no text, and
 * reports whether at least one was set.
 */
#include "KXMacroSetTextType.h"

#include "KXAreaAbstract.h"
#include "KXAreaText.h"

// The first area supplies the model; an empty list or a null first entry gives none.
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
        if (auto* text = qobject_cast<KXAreaText*>(area.data())) {
            text->setTextType(myTextType);
            changed = true;
        }
    }
    return changed;
}
