#pragma once

#include "KXAbstractDecoration.h"
#include "KXCategorization.h"

#include <QList>

// Decorations of the registry, in the order given; the list owns none.
class KXAbstractDecorationList : public QList<KXAbstractDecoration*>
{
public:
    KXAbstractDecorationList() = default;
    KXAbstractDecorationList(const QList<KXAbstractDecoration*>& decorations)
        : QList<KXAbstractDecoration*>(decorations)
    {
    }

    // Those of the jig type that fit every category type of the
    // categorisation (see fits()).
    KXAbstractDecorationList filter(int jigType, const KXCategorization& categorization) const;
    // The categories of all of them (types 1 and 16), each once.
    KXThematicCategorySet unitedCategories() const;

    // A decoration fits a category type whose set is empty or holds "all";
    // otherwise it must be sorted under one of the set's own categories.
    // Spot-colour categories (type 8) are among its thematic ones, the
    // fixed choices (favourites, recycle bin) restrict by status elsewhere.
    static bool fits(const KXAbstractDecoration& decoration, const KXCategorization& categorization);
};
