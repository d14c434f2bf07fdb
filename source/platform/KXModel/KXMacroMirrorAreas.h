#pragma once

#include "KXAreaAbstractList.h"
#include "KXMacroModel.h"

// Mirrors areas as one undo step (KXMirrorRule bits: 1 top and bottom
// change places, 2 left and right). Each area is mirrored within its own
// page, so the pages keep their content and a double page's pages do not
// swap.
class KXMacroMirrorAreas : public KXMacroModel
{
public:
    KXMacroMirrorAreas(const KXAreaAbstractList& areas, int mirrorRule);

protected:
    bool doCoreAction() override;

private:
    KXAreaAbstractList myAreas;
    int myRule;
};
