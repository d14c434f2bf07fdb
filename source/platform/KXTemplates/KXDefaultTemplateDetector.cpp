#include "KXDefaultTemplateDetector.h"

#include "KXContentFilterParameter.h"
#include "KXJigStatus.h"
#include "KXTemplateFilterLayout.h"
#include "KXTemplateRegistry.h"

KXTemplateList KXDefaultTemplateDetector::defaultTemplatesForPage(const KXTemplateContext& context, int pageNumber) const
{
    Q_UNUSED(pageNumber)
    const KXConfiguredTemplate variant =
        KXTemplateRegistry::instance()->findVariantTemplate(myArticle, context.articleVariants());
    return variant.isValid() ? KXTemplateList{variant} : KXTemplateList();
}

KXConfiguredTemplate KXDefaultTemplateDetector::defaultLayoutTemplateForPage(const KXTemplateContext& context,
                                                                          int pageNumber) const
{
    Q_UNUSED(pageNumber)
    const KXContentFilterParameter parameter(KXTemplateContext(myArticle, context.pageType(), context.articleVariants()),
                                             KXCategorization(), QString(), false);
    const KXTemplateFilterLayout layouts(parameter, KXJigStatusNormal | KXJigStatusFavourite, false);
    const KXUnconfiguredTemplateList found = KXTemplateRegistry::instance()->getTemplates(&layouts);
    return found.isEmpty() ? KXConfiguredTemplate() : KXConfiguredTemplate(found.first());
}
