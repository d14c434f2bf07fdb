#pragma once

#include "KXUndoCommandAutoBookValue.h"

// The stars a photo needs to be chosen first.
class KXUndoCommandSetMinimumStars : public KXUndoCommandAutoBookValue<int>
{
public:
    KXUndoCommandSetMinimumStars(KXFotiliModel* model, const int& value);
};
