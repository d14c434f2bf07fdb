/*
 * Gives the value command pageCount() to remember the old number and setPageCount() to write it
 * again on undo.
 */
#include "KXUndoCommandSetPageCount.h"

#include <QCoreApplication>

KXUndoCommandSetPageCount::KXUndoCommandSetPageCount(KXFotiliModel* model, const int& value)
    : KXUndoCommandAutoBookValue<int>(
          model, value, [](const KXFotiliModel* book) { return book->pageCount(); },
          [](KXFotiliModel* book, const int& newValue) { book->setPageCount(newValue); },
          QCoreApplication::translate("KXAutoBook", "Seitenzahl ändern"))
{
}
