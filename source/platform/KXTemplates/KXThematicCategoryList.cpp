/*
 * Ordering and filtering for a list of categories. Sorting compares keys built per category, so
 * the rule for what comes first lives in colorKey alone, while the icon test compares against a
 * fixed group of finishings.
 */
#include "KXThematicCategoryList.h"

#include <algorithm>
#include <tuple>

namespace {
// Greys have no hue (-1) and so come before the colours.
std::tuple<bool, int, int, int> colorKey(const KXThematicCategory& category)
{
    const QColor color = category.color();
    // The leading bool decides before any colour value: false sorts before true, so categories
    // without a valid colour end up last. Their keys are all equal, and only the stable sort keeps
    // their order.
    if (!color.isValid())
        return {true, 0, 0, 0};
    return {false, color.hslHue(), color.lightness(), color.hslSaturation()};
}
}

void KXThematicCategoryList::removePrimaryCategories()
{
    erase(std::remove_if(begin(), end(), [](const KXThematicCategory& category) { return category.isPrimaryCategory(); }),
          end());
}

void KXThematicCategoryList::sortByColor()
{
    std::stable_sort(begin(), end(), [](const KXThematicCategory& first, const KXThematicCategory& second) {
        return colorKey(first) < colorKey(second);
    });
}

bool KXThematicCategoryList::containsCategoryWithIcon() const
{
    return std::any_of(cbegin(), cend(), &KXThematicCategoryList::hasIcon);
}

bool KXThematicCategoryList::hasIcon(const KXThematicCategory& category)
{
    return category == KXThematicCategory::gold() || category == KXThematicCategory::roseGold()
           || category == KXThematicCategory::silver() || category == KXThematicCategory::emboss()
           || category == KXThematicCategory::silverInk();
}
