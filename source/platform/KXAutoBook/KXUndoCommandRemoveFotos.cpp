/*
 * Passes false to the shared list command, so redo calls removeFotos() with these photos.
 */
#include "KXUndoCommandRemoveFotos.h"

#include <QCoreApplication>

KXUndoCommandRemoveFotos::KXUndoCommandRemoveFotos(KXFotiliModel* model, const KXFotoList& fotos)
    : KXUndoCommandFotoListChange(model, fotos, false, QCoreApplication::translate("KXAutoBook", "Fotos entfernen"))
{
}
