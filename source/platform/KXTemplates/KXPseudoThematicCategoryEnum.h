#pragma once

#include <QFlags>

// The entries a category chooser adds to the categories it is offered.
// Frames and passe-partouts come only together.
enum KXPseudoThematicCategoryEnum {
    KXPseudoThematicCategoryAll = 0x1,
    KXPseudoThematicCategoryFavourites = 0x2,
    KXPseudoThematicCategoryRecycleBin = 0x4,
    KXPseudoThematicCategoryPasspartouts = 0x20,
    KXPseudoThematicCategoryFrames = 0x40,
    // The offered categories themselves; without it only the entries above.
    KXPseudoThematicCategoryThematic = 0x80,
    KXPseudoThematicCategoryFitsToStyle = 0x100,
};
Q_DECLARE_FLAGS(KXPseudoThematicCategories, KXPseudoThematicCategoryEnum)
Q_DECLARE_OPERATORS_FOR_FLAGS(KXPseudoThematicCategories)
