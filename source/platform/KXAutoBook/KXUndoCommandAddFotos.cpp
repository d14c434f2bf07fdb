/*
 * Passes true to the shared list command, so redo calls addFotos() with these photos.
 */
#include "KXUndoCommandAddFotos.h"

#include <QCoreApplication>

KXUndoCommandAddFotos::KXUndoCommandAddFotos(KXFotiliModel* model, const KXFotoList& fotos)
    : KXUndoCommandFotoListChange(model, fotos, true, QCoreApplication::translate("KXAutoBook", "Fotos hinzufügen"))
{
}
