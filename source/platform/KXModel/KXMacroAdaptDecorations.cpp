/*
 * Pairs the two lists by index and copies decorations across, in the product of the first new
 * area.
 */
#include "KXMacroAdaptDecorations.h"

#include "KXAreaAbstract.h"

namespace {
KXModel* modelOf(const KXAreaAbstractList& areas)
{
    return areas.isEmpty() ? nullptr : areas.first()->model();
}
}

KXMacroAdaptDecorations::KXMacroAdaptDecorations(const KXAreaAbstractList& existing,
                                                 const KXAreaAbstractList& created)
    : KXMacroModel(modelOf(created)), myExisting(existing), myCreated(created)
{
}

bool KXMacroAdaptDecorations::doCoreAction()
{
    if (myExisting.isEmpty())
        return false;
    // With two existing and four new areas the indexes taken are 0, 1, 1, 1.
    for (int i = 0; i < myCreated.size(); ++i)
        myCreated.at(i)->setDecoration(myExisting.at(qMin(i, myExisting.size() - 1))->decoration());
    return true;
}
