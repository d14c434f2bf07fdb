/*
 * Decides whether a pane shows a design style. acceptsStyle first checks the style itself, then
 * the chosen categories and the search keyword, and the first check that fails leaves the style
 * out. Both helpers read the same parameter, and the status kept for the style's id has to agree
 * with the categories before any keyword is compared.
 */
#include "KXDesignStyleDisplayingFilter.h"

#include "KXDesignStyle.h"
#include "KXJigStatus.h"

KXDesignStyleDisplayingFilter::KXDesignStyleDisplayingFilter(const KXContentFilterParameter& parameter,
                                                             bool assistantRunning)
    : myParameter(parameter), myAssistantRunning(assistantRunning)
{
}

bool KXDesignStyleDisplayingFilter::acceptsStyle(const KXDesignStyle& style) const
{
    if (!style.isValid())
        return false;
    // The book templates' list checks basic designs: only book templates
    // with ready-made double pages are offered there.
    if (myParameter.checkBasicDesigns() && style.isBookTemplate() && style.doublePages().isEmpty())
        return false;
    if (myAssistantRunning && !style.missingDesignElementIDs().isEmpty())
        return false;
    return fitsCategories(style) && fitsKeyword(style);
}

bool KXDesignStyleDisplayingFilter::fitsCategories(const KXDesignStyle& style) const
{
    const KXThematicCategorySet chosen = myParameter.categorization().value(KXCategoryType::Thematic);
    if (!(KXJigStatusFilter::shownStatuses(chosen) & myStatuses.statusOf(style.designElementID())))
        return false;
    // These three say nothing about a style's keywords. With only the favourites chosen, the set
    // becomes empty and the status check above has already decided.
    KXThematicCategorySet keywords = chosen;
    keywords.subtract({KXThematicCategory::categoryAll(), KXThematicCategory::favourites(),
                       KXThematicCategory::recycleBin()});
    if (keywords.isEmpty() || chosen.containsCategoryAll())
        return true;
    // The chosen keywords are alternatives: one match is enough, and a style that matches none is
    // left out.
    for (const KXThematicCategory& keyword : keywords) {
        if (keyword == KXThematicCategory::fitsToSpotColor()) {
            if (!style.spotColors().isEmpty())
                return true;
        } else if (keyword.isSpotColorCategory()) {
            for (const KXSpotColor& color : style.spotColors()) {
                if (KXThematicCategory::fromSpotColorName(color.name()) == keyword)
                    return true;
            }
        } else if (style.thematicCategories(1).contains(keyword)) {
            return true;
        }
    }
    return false;
}

bool KXDesignStyleDisplayingFilter::fitsKeyword(const KXDesignStyle& style) const
{
    const QString keyword = myParameter.keyword().trimmed();
    // Blanks alone count as no search, so the allowed ids do not restrict the list either.
    if (keyword.isEmpty())
        return true;
    if (style.visibleName().contains(keyword, Qt::CaseInsensitive)
        || style.designElementID().toString().contains(keyword, Qt::CaseInsensitive))
        return true;
    for (const KXThematicCategory& category : style.thematicCategories(1)) {
        if (category.visibleName().contains(keyword, Qt::CaseInsensitive))
            return true;
    }
    // Lets in a style listed for the search although its name, id and categories lack the keyword.
    return myParameter.allowedDesignElementIDs().contains(style.designElementID());
}
