#pragma once

#include "KXSpotColor.h"
#include "KXUndoCommandFunModel.h"

// The product's spot colour. Cliparts of the first double page that print
// in the spot colour are redrawn for the new ink.
class KXUndoCommandSetSpotColor : public KXUndoCommandFunModel
{
public:
    KXUndoCommandSetSpotColor(KXModel* model, const KXSpotColor& colour);
    ~KXUndoCommandSetSpotColor() override;
    void redo() override;
    void undo() override;

private:
    void doCoreAction();

    KXSpotColor myColour;
    KXSpotColor myOldColour;
};
