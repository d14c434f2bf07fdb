/*
 * Moves the favourites that the list contains to its front, in the favourites' order, leaving the
 * others in their old order.
 */
#include "KXFontListModel.h"

void KXFontListModel::setFavoritFonts(const QStringList& favourites)
{
    QStringList families = stringList();
    QStringList first;
    for (const QString& family : favourites) {
        if (families.removeAll(family) > 0)
            first << family;
    }
    setStringList(first + families);
}
