/*
 * Selects decorations by kind and category. filter() keeps the list's order and skips null
 * entries; fits() demands a match in each restricting category type, while one shared category is
 * enough within a type.
 */
#include "KXAbstractDecorationList.h"

KXAbstractDecorationList KXAbstractDecorationList::filter(int jigType, const KXCategorization& categorization) const
{
    KXAbstractDecorationList result;
    for (KXAbstractDecoration* decoration : *this) {
        if (decoration && decoration->jigType() == jigType && fits(*decoration, categorization))
            result << decoration;
    }
    return result;
}

KXThematicCategorySet KXAbstractDecorationList::unitedCategories() const
{
    KXThematicCategorySet united;
    for (const KXAbstractDecoration* decoration : *this)
        united.unite(decoration->effectiveCategories(true));
    return united;
}

bool KXAbstractDecorationList::fits(const KXAbstractDecoration& decoration, const KXCategorization& categorization)
{
    // With ordinary categories, say thematic 5 and 7 and restriction 9 chosen, a decoration under
    // 7 and 9 fits, one under 7 alone does not.
    for (int type : categorization.types()) {
        const KXThematicCategorySet chosen = categorization.value(type);
        if (chosen.containsCategoryAll())
            continue;
        // Special categories are dropped here, so a set holding nothing else restricts nothing.
        const KXThematicCategorySet own = chosen.withoutSpecialCategories();
        if (own.isEmpty())
            continue;
        const int sortedUnder = type == KXCategoryType::SpotColor ? int(KXCategoryType::Thematic) : type;
        KXThematicCategorySet decorationCategories = decoration.thematicCategories(sortedUnder);
        // Restrictions (linen-capable) may also be given as thematic categories.
        if (type == KXCategoryType::Restriction)
            decorationCategories.unite(decoration.thematicCategories(KXCategoryType::Thematic));
        if (!decorationCategories.containsAtLeastOne(own))
            return false;
    }
    return true;
}
