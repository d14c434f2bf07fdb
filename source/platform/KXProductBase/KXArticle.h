#pragma once

#include "KXArticleClass.h"
#include "KXMoney.h"

#include <QString>

// An article of the product catalogue.
class KXArticle
{
public:
    KXArticle() = default;
    KXArticle(int articleId, const QString& editorName, KXArticleClass articleClass, int shippingGroupId,
              const KXMoney& price = KXMoney(), int checkerTypes = 0xFFFF);

    static KXArticle null() { return KXArticle(); }
    // The catalogue's article of that id; an invalid article when unknown.
    static KXArticle createFromArticleId(int articleId);

    bool isValid() const { return myArticleId > 0; }
    // Whether the article is offered for the given product checker type (bit number).
    bool isDefined(int productCheckerType) const;
    int articleId() const { return myArticleId; }
    QString editorName() const { return myEditorName; }
    QString name() const { return myEditorName; }
    KXArticleClass articleClass() const { return myArticleClass; }
    bool hasArticleClass(const KXArticleClass& mask) const { return myArticleClass.intersects(mask); }
    int shippingGroupId() const { return myShippingGroupId; }
    KXMoney price() const { return myPrice; }

    bool operator==(const KXArticle& other) const { return myArticleId == other.myArticleId; }
    bool operator!=(const KXArticle& other) const { return !(*this == other); }

private:
    int myArticleId = 0;
    QString myEditorName;
    KXArticleClass myArticleClass;
    int myShippingGroupId = 0;
    KXMoney myPrice;
    int myCheckerTypes = 0;
};
