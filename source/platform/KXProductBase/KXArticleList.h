#pragma once

#include "KXArticle.h"

#include <QList>
#include <QSet>
#include <QStringList>

// A list of catalogue articles with the filters the order model needs.
class KXArticleList : public QList<KXArticle>
{
public:
    using QList<KXArticle>::QList;
    KXArticleList(const QList<KXArticle>& other) : QList<KXArticle>(other) {}

    // The catalogue's articles of the class, in the catalogue's order.
    static KXArticleList allArticlesInArticleClass(const KXArticleClass& articleClass);
    // The articles a list of article classes ("0x1", "2") or article ids
    // ("#1001") names, in the list's order, each class's articles in the
    // catalogue's order; unknown entries give nothing.
    static KXArticleList parseArticleClassesOrProductTypes(const QStringList& entries);
    // With keep true the articles of the class, with false the others.
    KXArticleList filter(const KXArticleClass& articleClass, bool keep = true) const;
    // With orderable false: the articles the catalogue no longer offers.
    KXArticleList filterOrderable(bool orderable) const;
    bool everyItemIsEspressable(int deliveryType, qint64 expressType) const;
    bool allHaveArticleClass(const KXArticleClass& articleClass) const;
    bool anyCanHaveBorderColor() const;
    // The article of the lowest price (the first of equals); null for an empty list.
    KXArticle cheapest() const;
    // Sort criterion: products (an article class of their own) before the
    // articles that only come with one (class 0), then by class and id.
    static constexpr int SORT_PRODUCTS_FIRST = 9;
    // A sorted copy; an unknown criterion keeps the list's order.
    KXArticleList sortBy(int criterion, Qt::SortOrder order) const;
    // The price of the cheapest article; nothing (0) for an empty list.
    KXMoney cheapestPrice() const { return isEmpty() ? KXMoney() : cheapest().price(); }
};

// Article ids.
using KXArticleIdSet = QSet<int>;
