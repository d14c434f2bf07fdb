#pragma once

#include "KXUnconfiguredTemplate.h"

class KXPage;

// Makes a layout template of what lies on a page: its photo and text areas,
// in z order, with their kind, their place in fractions of the page and
// their turn plus the canvas' rotation. The layout is a new user layout of
// the page's type and orientation (id "user-" and a fresh uuid). Of the
// building rules only KEEP_PHOTOS matters here: the photos of the photo
// areas go with the layout (the area's content is the photo's file), which
// master mode (rules 2851) asks for and the user's own layouts (2047) do not.
class KXTemplateBuilder
{
public:
    static const int KEEP_PHOTOS = 2048;
    static KXUnconfiguredTemplate buildLayoutTemplate(const KXPage* page, int buildingRules, int rotation);
};
