#pragma once

#include "KXArticle.h"
#include "KXSingleton.h"

#include <QObject>

// A product of the local price model: the variants it can be ordered in.
class KXProductAbstract
{
public:
    KXProductAbstract() = default;
    explicit KXProductAbstract(const KXArticle& article) : myArticle(article) {}
    bool isValid() const { return myArticle.isValid(); }
    KXConfiguredArticleVariantList variants() const { return myArticle.possibleVariants(); }

private:
    KXArticle myArticle;
};

// The local price model's products. A new price list is announced with
// priceListUpdated; listeners connect queued.
class KXAPMDataBase : public QObject, public KXSingleton<KXAPMDataBase>
{
    Q_OBJECT
    friend class KXSingleton<KXAPMDataBase>;

public:
    // The add-on product of an article for a price class; invalid when none.
    KXProductAbstract findDependentProduct(int articleId, const QString& priceClass) const
    {
        return KXProductAbstract(KXArticle::createFromArticleId(articleId).findDependentArticle(priceClass));
    }

    // Whether the price model offers any add-on of the article class.
    bool existsAnyAddOn(const KXArticleClass& articleClass) const;

signals:
    void priceListUpdated();

private:
    KXAPMDataBase() = default;
};
