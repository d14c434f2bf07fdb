/*
 * Gives the value command minimumStars() to remember the old limit and setMinimumStars() to write
 * the new or the old one.
 */
#include "KXUndoCommandSetMinimumStars.h"

#include <QCoreApplication>

KXUndoCommandSetMinimumStars::KXUndoCommandSetMinimumStars(KXFotiliModel* model, const int& value)
    : KXUndoCommandAutoBookValue<int>(
          model, value, [](const KXFotiliModel* book) { return book->minimumStars(); },
          [](KXFotiliModel* book, const int& newValue) { book->setMinimumStars(newValue); },
          QCoreApplication::translate("KXAutoBook", "Mindestbewertung ändern"))
{
}
