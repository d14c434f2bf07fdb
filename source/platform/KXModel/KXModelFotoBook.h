#pragma once

#include "KXArticle.h"
#include "KXModel.h"

// A photo book. With a slipcase it forms a bundle; the book can be
// ordered without it.
class KXModelFotoBook : public KXModel
{
    Q_OBJECT

public:
    explicit KXModelFotoBook(QObject* parent = nullptr) : KXModel(parent) {}

    void setArticle(const KXArticle& article, bool keepScenes) override
    {
        KXModel::setArticle(article, keepScenes);
        takePageBoundsFrom(article);
    }
    // The catalogue's page counts of the book bound its pages; the bill
    // names the smallest as the pages the base price covers.
    void takePageBoundsFrom(const KXArticle& article)
    {
        setPageBounds(article.pageCountOrganization().minPages(), article.pageCountOrganization().maxPages());
    }
};
