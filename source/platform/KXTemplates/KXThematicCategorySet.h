#pragma once

#include "KXThematicCategory.h"

#include <QList>
#include <QMetaType>

// Categories in the order they were added, each once. The order matters:
// choosers list them so and the first one is a template's main category.
class KXThematicCategorySet
{
public:
    KXThematicCategorySet() = default;
    KXThematicCategorySet(std::initializer_list<KXThematicCategory> categories);

    void insert(const KXThematicCategory& category);
    void remove(const KXThematicCategory& category) { myCategories.removeAll(category); }
    bool contains(const KXThematicCategory& category) const { return myCategories.contains(category); }
    bool containsAtLeastOne(const KXThematicCategorySet& others) const;
    bool isEmpty() const { return myCategories.isEmpty(); }
    int size() const { return myCategories.size(); }
    // The first category; an empty one for an empty set.
    KXThematicCategory first() const { return myCategories.value(0); }
    QList<KXThematicCategory> toList() const { return myCategories; }
    QList<KXThematicCategory>::const_iterator begin() const { return myCategories.cbegin(); }
    QList<KXThematicCategory>::const_iterator end() const { return myCategories.cend(); }

    bool containsCategoryAll() const { return contains(KXThematicCategory::categoryAll()); }
    // True for a non-empty set of spot-colour categories alone.
    bool containsOnlySpotColorCategories() const;
    bool isOnlyMultiColor() const { return size() == 1 && first() == KXThematicCategory::multiColor(); }
    bool isOnlyFitsToStyleV2Category() const
    {
        return size() == 1 && first() == KXThematicCategory::fitsToStyleV2Category();
    }
    // Removes the other set's categories; returns this set.
    KXThematicCategorySet& subtract(const KXThematicCategorySet& others);
    // Adds the other set's categories behind this set's; returns this set.
    KXThematicCategorySet& unite(const KXThematicCategorySet& others);
    // The categories less the fixed ones of the panes (all, favourites, ...).
    KXThematicCategorySet withoutSpecialCategories() const;
    // The category a template of these categories is shown under: its first
    // own (not fixed) category; with colours preferred, the multi-colour
    // category when the set holds it. An empty category for an empty set.
    KXThematicCategory preferredCategory(bool preferColors) const;
    // All, favourites, recycle bin, fits-to-style and user layouts: the
    // choices of the panes that no template is sorted under.
    static KXThematicCategorySet specialCategories();
    // The categories of every spot colour the products know, emboss included.
    static KXThematicCategorySet allKnownSpotColorCategoriesSet();

    bool operator==(const KXThematicCategorySet& other) const { return myCategories == other.myCategories; }
    bool operator!=(const KXThematicCategorySet& other) const { return !(*this == other); }

private:
    QList<KXThematicCategory> myCategories;
};

Q_DECLARE_METATYPE(KXThematicCategorySet)
