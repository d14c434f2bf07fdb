#pragma once

#include <QStringListModel>

// The fonts of a font menu: the user's favourites first (in their order,
// as far as they are in the list), then all fonts in the list's order.
class KXFontListModel : public QStringListModel
{
    Q_OBJECT

public:
    // Marks a favourite in the item data.
    static const int FavoriteRole = Qt::UserRole + 1;

    KXFontListModel(QObject* parent, const QStringList& fonts);
    QStringList fonts() const { return myFonts; }
    QStringList favoritFonts() const { return myFavorites; }
    QVariant data(const QModelIndex& index, int role) const override;

public slots:
    void setFavoritFonts(const QStringList& favorites);

private:
    QStringList myFonts;
    QStringList myFavorites;
};
