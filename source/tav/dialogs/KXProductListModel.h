#pragma once

#include "KXArticle.h"
#include "KXArticleClass.h"
#include "KXArticleList.h"

#include <QAbstractListModel>
#include <QColor>

class KXOrderableItem;

// The print formats of one article class for the product choosers of the
// photo prints mode: every catalogue article of the class that has a price,
// shown by name and coloured by the print quality the edited photo would
// reach with it. Each refill announces the article to preselect: for the
// photo-print classes the configured default when it is listed, else the
// first row.
class KXProductListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // Class 0 lists nothing until a class is set.
    explicit KXProductListModel(const KXArticleClass& articleClass);

    // Stores the class and refills, also for the class already set.
    void setArticleClass(const KXArticleClass& articleClass);
    KXArticleClass articleClass() const { return myArticleClass; }
    KXArticleList articles() const { return myArticles; }

    // The cart item whose photo decides the quality colours of later data()
    // calls; not owned, may be null.
    void setOrderableItem(KXOrderableItem* item) { myOrderableItem = item; }
    KXOrderableItem* orderableItem() const { return myOrderableItem; }

    // The null article for a row out of range.
    KXArticle article(int row) const;
    // The first row of the article; 0 (the first row) when it is not listed.
    int indexOf(const KXArticle& article) const;
    // The first row of the article; -1 when it is not listed.
    int findArticleIndex(const KXArticle& article) const;
    QColor qualityColorForProduct(const KXArticle& article) const;

    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // Display and edit: the name; background: the quality colour; the first
    // user role: the article id as a KXArticleId.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The neutral colour of rows whose quality says nothing in particular.
    static constexpr qint64 NEUTRAL_COLOR_ROLE = 0x800000;
    // The photo-print classes: standard prints, premium prints, posters.
    static constexpr qint64 PHOTO_PRINT_CLASSES = 0x38000;

signals:
    void productListIndexChanged(int index);
    void productListChanged(const KXArticle& article);

public slots:
    // Refills from the catalogue (after a price-list update).
    void updateProducts();

private:
    void initProducts();
    void chooseDefaultProduct();

    KXArticleList myArticles;
    KXArticleClass myArticleClass;
    KXOrderableItem* myOrderableItem = nullptr;
};
