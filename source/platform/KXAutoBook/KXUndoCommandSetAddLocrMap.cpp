/*
 * The old value is read from addMap() but written through setUserWantsMap(), so undo stores the
 * earlier addMap() answer as the user's wish.
 */
#include "KXUndoCommandSetAddLocrMap.h"

#include <QCoreApplication>

KXUndoCommandSetAddLocrMap::KXUndoCommandSetAddLocrMap(KXFotiliModel* model, const bool& value)
    : KXUndoCommandAutoBookValue<bool>(
          model, value, [](const KXFotiliModel* book) { return book->addMap(); },
          [](KXFotiliModel* book, const bool& newValue) { book->setUserWantsMap(newValue); },
          QCoreApplication::translate("KXAutoBook", "Landkarte ändern"))
{
}
