/*
 * Holds both configurations from construction on, so undo() and redo() only have to apply a stored
 * value.
 */
#pragma once

#include "KXPageNumberConfig.h"
#include "KXUndoCommandFunModel.h"

// The page numbers of a product.
class KXUndoCommandSetPageNumbering : public KXUndoCommandFunModel
{
public:
    KXUndoCommandSetPageNumbering(KXModel* model, const KXPageNumberConfig& config);
    void redo() override;
    void undo() override;

private:
    KXPageNumberConfig myOld;
    KXPageNumberConfig myNew;
};
