/*
 * Applies the new or the earlier page number configuration to the model; without a model the
 * earlier one is a default and nothing is applied.
 */
#include "KXUndoCommandSetPageNumbering.h"

KXUndoCommandSetPageNumbering::KXUndoCommandSetPageNumbering(KXModel* model, const KXPageNumberConfig& config)
    : KXUndoCommandFunModel(model, QStringLiteral("set page numbering")),
      myOld(model ? model->pageNumberConfig() : KXPageNumberConfig()), myNew(config)
{
}

void KXUndoCommandSetPageNumbering::redo()
{
    if (model())
        model()->applyPageNumberConfig(myNew);
}

void KXUndoCommandSetPageNumbering::undo()
{
    if (model())
        model()->applyPageNumberConfig(myOld);
}
