#include "KXUndoCommandSetFoto.h"

KXUndoCommandSetFoto::KXUndoCommandSetFoto(KXAreaFotoAbstract* area, const KXFoto& foto)
    : KXUndoCommandAreaValue(KXAreaAbstractList{area}, foto, [](const KXAreaFotoAbstract* each) { return each->foto(); },
                             [](KXAreaFotoAbstract* each, const KXFoto& value) { each->applyFoto(value); })
{
}
