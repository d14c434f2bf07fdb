#pragma once

#include "KXArticle.h"
#include "KXConfiguredTemplate.h"
#include "KXTemplateContext.h"

// The templates a page of an article carries before the user designs it.
// Here that is the article's template for the chosen variants (the one a
// new product of that variant starts with), when the registry has one, else
// a plain white background (the first flat one made for the article).
class KXDefaultTemplateDetector
{
public:
    explicit KXDefaultTemplateDetector(const KXArticle& article) : myArticle(article) {}
    // The page number is not looked at (-1 for any page).
    KXTemplateList defaultTemplatesForPage(const KXTemplateContext& context, int pageNumber) const;
    // The first layout (jig type 8) of the registry made for the article
    // and the context's page type; invalid when there is none.
    KXConfiguredTemplate defaultLayoutTemplateForPage(const KXTemplateContext& context, int pageNumber) const;

private:
    KXArticle myArticle;
};
