/*
 * Asks the template registry for what a page starts with. Backgrounds are tried in falling order
 * of preference: the variant's template, a white flat background, then the first flat one. The
 * layout comes from a separate filtered query. When nothing is found the list is empty or the
 * template invalid, so callers have to check.
 */
#include "KXDefaultTemplateDetector.h"

#include "KXContentFilterParameter.h"
#include "KXJigStatus.h"
#include "KXTemplateFilterLayout.h"
#include "KXTemplateRegistry.h"

KXTemplateList KXDefaultTemplateDetector::defaultTemplatesForPage(const KXTemplateContext& context, int pageNumber) const
{
    Q_UNUSED(pageNumber)
    KXTemplateRegistry* registry = KXTemplateRegistry::instance();
    // The article is the detector's own; only the variants come from the context.
    const KXConfiguredTemplate variant = registry->findVariantTemplate(myArticle, context.articleVariants());
    if (variant.isValid())
        return KXTemplateList{variant};
    // A template list goes on a page and the pages after it: one default only.
    const KXUnconfiguredTemplateList flat = registry->allFlatColorBackgrounds(myArticle);
    for (const KXUnconfiguredTemplate& background : flat) {
        // The comparison is exact, so a near white such as #fefefe does not count.
        if (background.backgroundColor() == Qt::white)
            return KXTemplateList{KXConfiguredTemplate(background)};
    }
    // Without a white one the page may start with a coloured background.
    return flat.isEmpty() ? KXTemplateList() : KXTemplateList{KXConfiguredTemplate(flat.first())};
}

KXConfiguredTemplate KXDefaultTemplateDetector::defaultLayoutTemplateForPage(const KXTemplateContext& context,
                                                                          int pageNumber) const
{
    // The context is rebuilt around the detector's article, so that just the page type and
    // variants of the one passed in count. The empty categories and keyword restrict nothing.
    Q_UNUSED(pageNumber)
    const KXContentFilterParameter parameter(KXTemplateContext(myArticle, context.pageType(), context.articleVariants()),
                                             KXCategorization(), QString(), false);
    const KXTemplateFilterLayout layouts(parameter, KXJigStatusNormal | KXJigStatusFavourite, false);
    const KXUnconfiguredTemplateList found = KXTemplateRegistry::instance()->getTemplates(&layouts);
    return found.isEmpty() ? KXConfiguredTemplate() : KXConfiguredTemplate(found.first());
}
