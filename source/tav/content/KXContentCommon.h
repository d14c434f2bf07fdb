#pragma once

#include "KXThematicCategorySet.h"

#include <QMargins>

// What several of the left dock's panes and tab factories share. A source
// takes what it needs into its own file-local names with a using-declaration.
namespace KXContentCommon {
// Room below each picture of a design-style list for the style's name.
inline constexpr QMargins DESIGN_STYLE_ITEM_MARGINS(0, 0, 0, 21);

inline KXThematicCategorySet oneCategory(const KXThematicCategory& category)
{
    return KXThematicCategorySet{category};
}
}
