#pragma once

#include "KXAreaAbstractList.h"
#include "KXMacroModel.h"

// Gives new areas the decorations of the areas that were there before, as
// one undo step: each new area takes the decoration of the existing area
// in its place, the ones beyond them that of the last existing area.
class KXMacroAdaptDecorations : public KXMacroModel
{
public:
    KXMacroAdaptDecorations(const KXAreaAbstractList& existing, const KXAreaAbstractList& created);

protected:
    bool doCoreAction() override;

private:
    KXAreaAbstractList myExisting;
    KXAreaAbstractList myCreated;
};
