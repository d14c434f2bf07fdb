#pragma once

#include "KXUndoCommandAutoBookValue.h"

// Whether the book gets a map page.
class KXUndoCommandSetAddLocrMap : public KXUndoCommandAutoBookValue<bool>
{
public:
    KXUndoCommandSetAddLocrMap(KXFotiliModel* model, const bool& value);
};
