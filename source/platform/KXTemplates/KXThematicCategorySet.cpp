/*
 * Keeps a list of categories free of duplicates and empty entries by sending additions through
 * insert(). The set operations build on insert() and remove(), so the order of adding survives
 * them. That order decides which category preferredCategory() picks, and it also counts when two
 * sets are compared.
 */
#include "KXThematicCategorySet.h"

KXThematicCategorySet::KXThematicCategorySet(std::initializer_list<KXThematicCategory> categories)
{
    for (const KXThematicCategory& category : categories)
        insert(category);
}

void KXThematicCategorySet::insert(const KXThematicCategory& category)
{
    // Empty categories are dropped silently, so a caller can pass on a failed lookup without
    // checking it. A category already held keeps its old place.
    if (!category.isEmpty() && !contains(category))
        myCategories << category;
}

bool KXThematicCategorySet::containsAtLeastOne(const KXThematicCategorySet& others) const
{
    for (const KXThematicCategory& category : others) {
        if (contains(category))
            return true;
    }
    return false;
}

bool KXThematicCategorySet::containsOnlySpotColorCategories() const
{
    // Without this check the loop would find no counterexample in an empty set and answer true.
    if (isEmpty())
        return false;
    for (const KXThematicCategory& category : myCategories) {
        if (!category.isSpotColorCategory())
            return false;
    }
    return true;
}

KXThematicCategorySet& KXThematicCategorySet::subtract(const KXThematicCategorySet& others)
{
    for (const KXThematicCategory& category : others)
        remove(category);
    return *this;
}

KXThematicCategorySet& KXThematicCategorySet::unite(const KXThematicCategorySet& others)
{
    for (const KXThematicCategory& category : others)
        insert(category);
    return *this;
}

KXThematicCategorySet KXThematicCategorySet::withoutSpecialCategories() const
{
    // subtract() changes the set it is called on, so it works on a copy here.
    KXThematicCategorySet own = *this;
    return own.subtract(specialCategories());
}

KXThematicCategory KXThematicCategorySet::preferredCategory(bool preferColors) const
{
    // The preference falls through in steps. A set of gold and a plain category gives the plain
    // one even when gold was added first; gold alone is found by the second loop.
    if (preferColors && contains(KXThematicCategory::multiColor()))
        return KXThematicCategory::multiColor();
    for (const KXThematicCategory& category : myCategories) {
        if (!category.isFixed() && !category.isSpotColorCategory())
            return category;
    }
    // Colour and spot-colour categories only: the first of them.
    for (const KXThematicCategory& category : myCategories) {
        if (!specialCategories().contains(category))
            return category;
    }
    // Reached when the set holds nothing but special categories, or nothing at all.
    return first();
}

KXThematicCategorySet KXThematicCategorySet::specialCategories()
{
    return {KXThematicCategory::categoryAll(), KXThematicCategory::favourites(), KXThematicCategory::recycleBin(),
            KXThematicCategory::fitsToStyleV2Category(), KXThematicCategory::userLayouts()};
}

KXThematicCategorySet KXThematicCategorySet::allKnownSpotColorCategoriesSet()
{
    KXThematicCategorySet known;
    // A name that yields an empty category adds nothing, because insert() skips it.
    for (const char* name : {"emboss", "gold", "silver", "rosegold", "silverink", "white", "copper"})
        known.insert(KXThematicCategory::fromSpotColorName(QLatin1String(name)));
    return known;
}
