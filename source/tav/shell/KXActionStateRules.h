#pragma once

// Ids the rule files of KXActionStateController share. A named namespace, not
// an anonymous one, so that the files can be compiled together in one unit.
namespace KXActionStateRules {
// The action of the text-area creation mode.
inline constexpr int TEXT_AREA_CREATION = 27;
// Frames are offered for the layouts of single pages; a template for the
// pages of every product shape names this type among its page types.
inline constexpr int PAGE_TYPE_SINGLE = 8;
// The pages of the model that hold a product's content: the left (2) and
// right (4) pages of double pages and single pages (8).
inline constexpr int PAGE_TYPES_NORMAL = 0x2 | 0x4 | 0x8;
inline constexpr int PAGE_TYPE_SPECIAL_COVER = 768;
inline constexpr int PAGE_TYPE_SPECIAL_FIRST = 984033;
inline constexpr int TEMPLATE_LAYER_THEME = 124;
inline constexpr int JIG_TYPE_THEME = 4;
}
