#include "KXDefaultTemplateDetector.h"

#include "KXTemplateRegistry.h"

KXTemplateList KXDefaultTemplateDetector::defaultTemplatesForPage(const KXTemplateContext& context, int pageNumber) const
{
    Q_UNUSED(pageNumber)
    const KXConfiguredTemplate variant =
        KXTemplateRegistry::instance()->findVariantTemplate(myArticle, context.articleVariants());
    return variant.isValid() ? KXTemplateList{variant} : KXTemplateList();
}
