#pragma once

// The layer of a page a template fills: 1 the background, the theme
// layers 4, 8, 16, 32 and 64 (together ThemeLayers), 512 the layout. A page
// holds one template per layer.
namespace KXTemplateLayerType {
enum Value { Background = 1, Theme1 = 4, Theme2 = 8, Theme3 = 16, Theme4 = 32, Theme5 = 64, Layout = 512 };
const int ThemeLayers = Theme1 | Theme2 | Theme3 | Theme4 | Theme5;

inline bool isThemeLayer(int layerType)
{
    return (layerType & ThemeLayers) != 0;
}
} // namespace KXTemplateLayerType
