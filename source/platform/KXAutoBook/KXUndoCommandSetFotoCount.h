#pragma once

#include "KXUndoCommandAutoBookValue.h"

// How many photos the book takes.
class KXUndoCommandSetFotoCount : public KXUndoCommandAutoBookValue<int>
{
public:
    KXUndoCommandSetFotoCount(KXFotiliModel* model, const int& value);
};
