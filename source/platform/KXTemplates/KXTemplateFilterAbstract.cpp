#include "KXTemplateFilterAbstract.h"

#include "KXConfiguredTemplate.h"

KXTemplateFilterAbstract::KXTemplateFilterAbstract(const KXContentFilterParameter& parameter, int jigType)
    : myParameter(parameter), myJigType(jigType)
{
}

bool KXTemplateFilterAbstract::accepts(const KXConfiguredTemplate& configured) const
{
    if (!configured.isValid() || !configured.isJigType(myJigType) || !configured.isVisibleInList())
        return false;
    const KXDesignElementIDSet allowed = myParameter.allowedDesignElementIDs();
    if (!allowed.isEmpty() && !allowed.contains(configured.designElementID()))
        return false;
    return fitsStatus(configured) && fitsProduct(configured) && fitsCategories(configured) && fitsKeyword(configured) &&
           acceptsKind(configured);
}

int KXTemplateFilterAbstract::shownJigStatuses() const
{
    return KXJigStatusFilter::shownStatuses(myParameter.categorization().value(KXCategoryType::Thematic));
}

bool KXTemplateFilterAbstract::fitsStatus(const KXConfiguredTemplate& configured) const
{
    return (shownJigStatuses() & myStatuses.statusOf(configured.designElementID())) != 0;
}

bool KXTemplateFilterAbstract::fitsProduct(const KXConfiguredTemplate& configured) const
{
    const KXUnconfiguredTemplate facts = configured.unconfiguredTemplate();
    const int pageTypes = myParameter.effectivePageTypes();
    if (pageTypes != 0 && facts.pageTypes() != 0 && !(facts.pageTypes() & pageTypes))
        return false;
    const KXTemplateContext context = myParameter.context();
    const KXArticle article = context.article();
    if (article.isValid() && !facts.fitsArticle(article))
        return false;
    if (facts.articleVariants().isValid() && context.articleVariants().isValid() &&
        !(facts.articleVariants() == context.articleVariants()))
        return false;
    return true;
}

bool KXTemplateFilterAbstract::fitsCategories(const KXConfiguredTemplate& configured) const
{
    const KXCategorization chosen = myParameter.categorization();
    for (int type : chosen.types()) {
        const KXThematicCategorySet categories = chosen.value(type);
        if (categories.containsCategoryAll())
            continue;
        if (type == KXCategoryType::Thematic && categories.contains(KXThematicCategory::userLayouts()) &&
            !configured.isUserLayout())
            return false;
        // The fixed choices restrict by status or ids, not by the template's categories.
        const KXThematicCategorySet own = categories.withoutSpecialCategories();
        if (!own.isEmpty() && !configured.thematicCategories(type).containsAtLeastOne(own))
            return false;
    }
    return true;
}

bool KXTemplateFilterAbstract::fitsKeyword(const KXConfiguredTemplate& configured) const
{
    const QString keyword = myParameter.keyword().trimmed();
    if (keyword.isEmpty())
        return true;
    if (configured.id() == keyword || configured.name().contains(keyword, Qt::CaseInsensitive))
        return true;
    for (const QString& word : configured.unconfiguredTemplate().keywords()) {
        if (word.contains(keyword, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
