/*
 * Gives the value command designStyleV2() to read the old style once, on construction, and
 * setDesignStyle() to write for redo and undo alike.
 */
#include "KXUndoCommandSetDesignStyle.h"

#include <QCoreApplication>

KXUndoCommandSetDesignStyle::KXUndoCommandSetDesignStyle(KXFotiliModel* model, const KXDesignStyle& value)
    : KXUndoCommandAutoBookValue<KXDesignStyle>(
          model, value, [](const KXFotiliModel* book) { return book->designStyleV2(); },
          [](KXFotiliModel* book, const KXDesignStyle& newValue) { book->setDesignStyle(newValue); },
          QCoreApplication::translate("KXAutoBook", "Designstil ändern"))
{
}
