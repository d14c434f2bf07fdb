#pragma once

#include <QStringListModel>

// Font families to choose from; favourites come first.
class KXFontListModel : public QStringListModel
{
    Q_OBJECT

public:
    KXFontListModel(QObject* parent, const QStringList& families) : QStringListModel(families, parent) {}
    void setFavoritFonts(const QStringList& favourites);
};
