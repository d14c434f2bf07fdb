#pragma once

#include "KXArticle.h"

#include <QList>
#include <QSet>

// A list of catalogue articles with the filters the order model needs.
class KXArticleList : public QList<KXArticle>
{
public:
    using QList<KXArticle>::QList;
    KXArticleList(const QList<KXArticle>& other) : QList<KXArticle>(other) {}

    // The catalogue's articles of the class, in the catalogue's order.
    static KXArticleList allArticlesInArticleClass(const KXArticleClass& articleClass);
    // With keep true the articles of the class, with false the others.
    KXArticleList filter(const KXArticleClass& articleClass, bool keep = true) const;
    // With orderable false: the articles the catalogue no longer offers.
    KXArticleList filterOrderable(bool orderable) const;
    bool everyItemIsEspressable(int deliveryType, qint64 expressType) const;
    bool allHaveArticleClass(const KXArticleClass& articleClass) const;
    bool anyCanHaveBorderColor() const;
    // The article of the lowest price (the first of equals); null for an empty list.
    KXArticle cheapest() const;
    // The price of the cheapest article; nothing (0) for an empty list.
    KXMoney cheapestPrice() const { return isEmpty() ? KXMoney() : cheapest().price(); }
};

// Article ids.
using KXArticleIdSet = QSet<int>;
