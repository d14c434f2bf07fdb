#pragma once

#include "KXAreaText.h"
#include "KXUndoCommandAreaSettings.h"

// Sets one part of the decoration of those given areas that pass the
// area-type filter. Of the parts only 8, the spot-colour part, is kept
// apart from KXAreaDecoration here: whether a text area prints in the
// product's spot colour.
class KXUndoCommandAreaSetDecoration : public KXUndoCommandAreaValue<KXAreaText, bool>
{
public:
    static const int SPOT_COLOR_PART = 8;

    KXUndoCommandAreaSetDecoration(const KXAreaAbstractList& areas, int decorationPart, bool applySpotColor,
                                   int areaTypeFilter);
};
