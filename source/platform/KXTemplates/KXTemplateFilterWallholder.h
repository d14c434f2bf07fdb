#pragma once

#include "KXTemplateFilterAbstract.h"

// Wallholders (jig type 1024): the common rules only.
class KXTemplateFilterWallholder : public KXTemplateFilterAbstract
{
public:
    explicit KXTemplateFilterWallholder(const KXContentFilterParameter& parameter);
};
