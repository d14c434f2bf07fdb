/*
 * Copies the article list, empties the shared catalogue and adds back the articles that do not
 * intersect the given class; the destructor restores the catalogue.
 */
#pragma once

#include "KXArticleCatalogue.h"
#include "KXDirectoryConfig.h"

// Leaves the price model without articles of a class while it lives.
class KXCatalogueWithoutClass
{
public:
    explicit KXCatalogueWithoutClass(qint64 articleClass)
        : myArticles(KXArticleCatalogue::instance()->articlesInCatalogueOrder())
    {
        KXArticleCatalogue* catalogue = KXArticleCatalogue::instance();
        catalogue->clear();
        for (const KXArticle& article : myArticles) {
            if (!article.articleClass().intersects(KXArticleClass(articleClass)))
                catalogue->add(article);
        }
    }
    ~KXCatalogueWithoutClass()
    {
        KXArticleCatalogue* catalogue = KXArticleCatalogue::instance();
        catalogue->clear();
        // The file is loaded first and the copied list added after it, so articles registered at
        // run time return too.
        catalogue->load(KXDirectoryConfig::resource(QStringLiteral("catalogue.xml")));
        for (const KXArticle& article : myArticles)
            catalogue->add(article);
    }

private:
    QList<KXArticle> myArticles;
};
