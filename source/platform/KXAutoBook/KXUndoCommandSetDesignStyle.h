/*
 * Redo and undo come from the value template; the class adds only its constructor.
 */
#pragma once

#include "KXUndoCommandAutoBookValue.h"

// The book's design style.
class KXUndoCommandSetDesignStyle : public KXUndoCommandAutoBookValue<KXDesignStyle>
{
public:
    KXUndoCommandSetDesignStyle(KXFotiliModel* model, const KXDesignStyle& value);
};
