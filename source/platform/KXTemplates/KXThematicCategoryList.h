#pragma once

#include "KXThematicCategory.h"

#include <QList>
#include <QMetaType>

// Categories in the order a chooser lists them (a set keeps the order of
// adding, a list the order of showing).
class KXThematicCategoryList : public QList<KXThematicCategory>
{
public:
    KXThematicCategoryList() = default;
    KXThematicCategoryList(const QList<KXThematicCategory>& categories) : QList<KXThematicCategory>(categories) {}
    KXThematicCategoryList(std::initializer_list<KXThematicCategory> categories)
        : QList<KXThematicCategory>(categories)
    {
    }

    // Takes out frames and passe-partouts.
    void removePrimaryCategories();
    // Colour categories by hue, greys (no hue) first from dark to light;
    // categories without a colour keep their order behind them.
    void sortByColor();
    // A finishing (gold, silver, ...) that is shown with an icon.
    bool containsCategoryWithIcon() const;
    static bool hasIcon(const KXThematicCategory& category);
};

Q_DECLARE_METATYPE(KXThematicCategoryList)
