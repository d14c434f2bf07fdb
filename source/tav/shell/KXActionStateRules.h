#pragma once

// Ids the rule files of KXActionStateController share. A named namespace, not
// an anonymous one, so that the files can be compiled together in one unit.
namespace KXActionStateRules {
// The action of the text-area creation mode.
inline constexpr int TEXT_AREA_CREATION = 27;
// Frames are offered for the layouts of single pages.
inline constexpr int PAGE_TYPE_SINGLE = 8;
inline constexpr int PAGE_TYPE_SPECIAL_COVER = 768;
inline constexpr int PAGE_TYPE_SPECIAL_FIRST = 984033;
inline constexpr int TEMPLATE_LAYER_THEME = 124;
}
