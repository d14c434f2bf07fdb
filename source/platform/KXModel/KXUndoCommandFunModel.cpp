/*
 * Holds the model by guarded pointer, so model() is null once it is deleted.
 */
#include "KXUndoCommandFunModel.h"

#include "KXModel.h"

KXUndoCommandFunModel::KXUndoCommandFunModel(KXModel* model, const QString& text) : QUndoCommand(text), myModel(model) {}
