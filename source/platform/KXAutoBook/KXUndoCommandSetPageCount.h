/*
 * The value template does the work, here with a plain int.
 */
#pragma once

#include "KXUndoCommandAutoBookValue.h"

// The book's page count.
class KXUndoCommandSetPageCount : public KXUndoCommandAutoBookValue<int>
{
public:
    KXUndoCommandSetPageCount(KXFotiliModel* model, const int& value);
};
