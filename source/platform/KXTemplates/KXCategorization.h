#pragma once

#include "KXCategoryType.h"
#include "KXThematicCategorySet.h"

#include <QMap>
#include <QMetaType>

// The categories chosen per category type (KXCategoryType): what a pane
// filters its list by, and what a template is sorted under.
class KXCategorization
{
public:
    // The set of the type; an empty set when the type has none.
    KXThematicCategorySet value(const KXCategoryType& type) const { return mySets.value(type); }
    void insert(const KXCategoryType& type, const KXThematicCategorySet& categories) { mySets.insert(type, categories); }
    void remove(const KXCategoryType& type) { mySets.remove(type); }
    bool contains(const KXCategoryType& type) const { return mySets.contains(type); }
    QList<int> types() const { return mySets.keys(); }
    bool isEmpty() const { return mySets.isEmpty(); }
    // The recycle bin, or the fits-to-style category, among the thematic categories.
    bool isRecycleBin() const { return value(KXCategoryType::Thematic).contains(KXThematicCategory::recycleBin()); }
    bool isFitsToStyleV2() const
    {
        return value(KXCategoryType::Thematic).contains(KXThematicCategory::fitsToStyleV2Category());
    }
    bool operator==(const KXCategorization& other) const { return mySets == other.mySets; }
    bool operator!=(const KXCategorization& other) const { return !(*this == other); }

private:
    QMap<int, KXThematicCategorySet> mySets;
};

Q_DECLARE_METATYPE(KXCategorization)
