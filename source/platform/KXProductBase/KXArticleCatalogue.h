#pragma once

#include "KXArticle.h"
#include "KXSingleton.h"

#include <QMap>
#include <QSet>

// The product catalogue. It is read from the bundled "catalogue.xml":
//   <catalogue>
//     <shippinggroup id="1" name="..."/>
//     <article id="..." name="..." class="0x1" shippinggroup="1" price="2999" checkers="0xffff"/>
//   </catalogue>
// (class and checkers accept decimal or 0x-hexadecimal; price in cents;
// checkers: bit n set = offered for product checker type n, default all).
// Optional: priceclass="slipcase", requires="id,id" (required add-ons),
// variants="color=red|color=blue" (first is the default), tilt="90",
// covertype="4" (how the cover is made, see KXArticle::coverType()),
// gray="1" (printed in grey tones), spotcolors="gold silver" (the spot
// colours it can be printed with; each costs the add-on article of the
// price class "spotcolor-<name>"), printsize="152x102" (width x height of
// a print in millimetres, the longer side first as photos are compared so),
// pages="24-96/2" (the page counts a book may have, see KXPageCountOrganization).
// Ordering: ordertxt="..." (the name in order.txt), orderable="0" (no
// longer offered), pos="0" (not at a point of sale), express="0" (standard
// delivery only), variablewidth="1" (the print's width follows the photo),
// bordercolor="1" (the print can have a coloured border).
// A shipping group may be a brand group (brand="1") and offer express
// types (express="2,4"); its shipping costs are its article of class
// 0x80000, an express fee the article of price class "express-<type>".
// A group of photo prints names the papers they are made on, the default
// first (papertypes="1,2": glossy, matt; see KXFotoPaperType). A group may
// limit the amount of one position (maxorderitems="99"; 1000 unless set).
// An add-on may be made for some products only (addonfor="2001,2002").
// Discount models by order source (input source/delivery type):
// discountmodels="0/1:1024 0/0:512" (see KXArticle::hasDiscountModel).
// Payment and shipment methods and stores: KXOrderOffers.
class KXArticleCatalogue : public KXSingleton<KXArticleCatalogue>
{
    friend class KXSingleton<KXArticleCatalogue>;

public:
    bool load(const QString& path);
    void add(const KXArticle& article)
    {
        if (!myArticles.contains(article.articleId()))
            myOrder << article.articleId();
        myArticles.insert(article.articleId(), article);
    }
    void addShippingGroup(int id, const QString& name, bool brand = false, const QList<int>& expressTypes = {});
    void clear();

    KXArticle article(int articleId) const { return myArticles.value(articleId); }
    QList<KXArticle> articles() const { return myArticles.values(); }
    // As the catalogue lists them: the order in which choosers offer them.
    QList<KXArticle> articlesInCatalogueOrder() const;
    QString shippingGroupName(int id) const { return myShippingGroups.value(id); }
    QList<int> shippingGroupIds() const { return myShippingGroups.keys(); }
    bool isBrandGroup(int id) const { return myBrandGroups.contains(id); }
    QList<int> expressTypes(int id) const { return myExpressTypes.value(id); }
    void setPaperTypes(int id, const QList<int>& paperTypes) { myPaperTypes.insert(id, paperTypes); }
    QList<int> paperTypes(int id) const { return myPaperTypes.value(id); }
    static constexpr int DEFAULT_MAX_ORDER_ITEMS = 1000;
    void setMaxOrderItems(int id, int maximum) { myMaxOrderItems.insert(id, maximum); }
    int maxOrderItems(int id) const { return myMaxOrderItems.value(id, DEFAULT_MAX_ORDER_ITEMS); }

protected:
    void setupInstance() override;

private:
    KXArticleCatalogue() = default;
    QMap<int, KXArticle> myArticles;
    QList<int> myOrder;
    QMap<int, QString> myShippingGroups;
    QSet<int> myBrandGroups;
    QMap<int, QList<int>> myExpressTypes;
    QMap<int, QList<int>> myPaperTypes;
    QMap<int, int> myMaxOrderItems;
};
