#pragma once

#include "KXUndoCommandFotoListChange.h"

// Takes photos off the book's photo list.
class KXUndoCommandRemoveFotos : public KXUndoCommandFotoListChange
{
public:
    KXUndoCommandRemoveFotos(KXFotiliModel* model, const KXFotoList& fotos);
};
