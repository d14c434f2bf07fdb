/*
 * Splits the work between construction and testing. The constructor reads the parameter into plain
 * members and turns the chosen categories into rules; accepts() then runs each template through
 * them, from the basic checks to the subclass's acceptsKind(). The shown statuses are the
 * exception: they are fetched on the first test and kept in a mutable member.
 */
#include "KXTemplateFilterAbstract.h"

#include "KXConfiguredTemplate.h"

KXTemplateFilterAbstract::KXTemplateFilterAbstract(const KXContentFilterParameter& parameter, int jigType)
    : myParameter(parameter), myJigType(jigType), myAllowed(parameter.allowedDesignElementIDs()),
      myPageTypes(parameter.effectivePageTypes()), myArticle(parameter.context().article()),
      myVariants(parameter.context().articleVariants()), myKeyword(parameter.keyword().trimmed())
{
    const KXCategorization chosen = parameter.categorization();
    for (int type : chosen.types()) {
        const KXThematicCategorySet categories = chosen.value(type);
        // A type without a rule restricts nothing.
        if (categories.containsCategoryAll())
            continue;
        // The fixed choices restrict by status or ids, not by the template's categories.
        myCategoryRules << CategoryRule{
            type, type == KXCategoryType::Thematic && categories.contains(KXThematicCategory::userLayouts()),
            categories.withoutSpecialCategories()};
    }
}

bool KXTemplateFilterAbstract::accepts(const KXConfiguredTemplate& configured) const
{
    if (!configured.isValid() || !configured.isJigType(myJigType) || !configured.isVisibleInList())
        return false;
    // An empty set means no restriction, not that nothing is allowed.
    if (!myAllowed.isEmpty() && !myAllowed.contains(configured.designElementID()))
        return false;
    // acceptsKind() comes last, so subclasses see only valid templates of their jig type that
    // passed the shared rules.
    return fitsStatus(configured) && fitsProduct(configured) && fitsCategories(configured) && fitsKeyword(configured) &&
           acceptsKind(configured);
}

int KXTemplateFilterAbstract::shownJigStatuses() const
{
    return KXJigStatusFilter::shownStatuses(myParameter.categorization().value(KXCategoryType::Thematic));
}

// The value is fetched here and not in the constructor, where a virtual call would not reach a
// subclass's shownJigStatuses(). -1 marks it as not fetched, so a mask of 0 is kept too and shows
// nothing.
bool KXTemplateFilterAbstract::fitsStatus(const KXConfiguredTemplate& configured) const
{
    // The kind's statuses depend on the parameter only: asked once.
    if (myShownStatuses < 0)
        myShownStatuses = shownJigStatuses();
    return (myShownStatuses & myStatuses.statusOf(configured.designElementID())) != 0;
}

bool KXTemplateFilterAbstract::fitsProduct(const KXConfiguredTemplate& configured) const
{
    const KXUnconfiguredTemplate facts = configured.unconfiguredTemplate();
    // 0 on either side means any page type; otherwise one common bit is enough, as with 6 and 4.
    if (myPageTypes != 0 && facts.pageTypes() != 0 && !(facts.pageTypes() & myPageTypes))
        return false;
    if (myArticle.isValid() && !facts.fitsArticle(myArticle))
        return false;
    // Variants exclude a template only when both sides name valid ones that differ.
    if (facts.articleVariants().isValid() && myVariants.isValid() && !(facts.articleVariants() == myVariants))
        return false;
    return true;
}

bool KXTemplateFilterAbstract::fitsCategories(const KXConfiguredTemplate& configured) const
{
    // Every rule must hold, but within a rule one shared category is enough. A rule whose own set
    // is empty asks nothing of the categories.
    for (const CategoryRule& rule : myCategoryRules) {
        if (rule.userLayoutsOnly && !configured.isUserLayout())
            return false;
        if (!rule.own.isEmpty() && !configured.thematicCategories(rule.type).containsAtLeastOne(rule.own))
            return false;
    }
    return true;
}

bool KXTemplateFilterAbstract::fitsKeyword(const KXConfiguredTemplate& configured) const
{
    const QString& keyword = myKeyword;
    if (keyword.isEmpty())
        return true;
    // The id must match whole and in case; names and keywords match on any part, whatever the
    // case.
    if (configured.id() == keyword || configured.name().contains(keyword, Qt::CaseInsensitive))
        return true;
    for (const QString& word : configured.unconfiguredTemplate().keywords()) {
        if (word.contains(keyword, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
