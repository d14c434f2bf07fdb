#pragma once

#include "KXUndoCommandFotoListChange.h"

// Puts photos into the book's photo list; those held already stay where they are.
class KXUndoCommandAddFotos : public KXUndoCommandFotoListChange
{
public:
    KXUndoCommandAddFotos(KXFotiliModel* model, const KXFotoList& fotos);
};
