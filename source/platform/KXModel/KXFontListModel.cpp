/*
 * Keeps the complete font list apart from the shown one, which setFavoritFonts() rebuilds with the
 * favourites in front.
 */
#include "KXFontListModel.h"

#include <QFont>

KXFontListModel::KXFontListModel(QObject* parent, const QStringList& fonts)
    : QStringListModel(fonts, parent), myFonts(fonts)
{
}

void KXFontListModel::setFavoritFonts(const QStringList& favorites)
{
    myFavorites.clear();
    for (const QString& family : favorites) {
        // Unknown families are dropped, so the size of myFavorites equals the number of leading
        // favourite rows.
        if (myFonts.contains(family))
            myFavorites << family;
    }
    QStringList shown = myFavorites;
    for (const QString& family : qAsConst(myFonts)) {
        if (!myFavorites.contains(family))
            shown << family;
    }
    setStringList(shown);
}

QVariant KXFontListModel::data(const QModelIndex& index, int role) const
{
    // With two favourites, rows 0 and 1 answer true.
    if (role == FavoriteRole)
        return index.row() < myFavorites.size();
    if (role == Qt::FontRole) {
        QFont font(QStringListModel::data(index, Qt::DisplayRole).toString());
        return font;
    }
    return QStringListModel::data(index, role);
}
