/*
 * Gives the value command fotoCount() to remember the old number and setFotoCount() to write the
 * new or the old one.
 */
#include "KXUndoCommandSetFotoCount.h"

#include <QCoreApplication>

KXUndoCommandSetFotoCount::KXUndoCommandSetFotoCount(KXFotiliModel* model, const int& value)
    : KXUndoCommandAutoBookValue<int>(
          model, value, [](const KXFotiliModel* book) { return book->fotoCount(); },
          [](KXFotiliModel* book, const int& newValue) { book->setFotoCount(newValue); },
          QCoreApplication::translate("KXAutoBook", "Anzahl der Fotos ändern"))
{
}
