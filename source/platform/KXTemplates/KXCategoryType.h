#pragma once

// Kinds of categories a template is sorted under and a pane filters by:
// 1 thematic categories, 2 the template category group (calendar designs),
// 4 the download-more group, 8 spot colours, 16 primary categories, 32 a
// further restriction (linen-capable decorations). Converts to and from its
// integer, so plain numbers and the names both serve.
class KXCategoryType
{
public:
    enum Value { Thematic = 1, TemplateCategoryGroup = 2, DownloadGroup = 4, SpotColor = 8, Primary = 16, Restriction = 32 };

    KXCategoryType(int value = Thematic) : myValue(value) {}
    operator int() const { return myValue; }
    int value() const { return myValue; }

private:
    int myValue;
};
