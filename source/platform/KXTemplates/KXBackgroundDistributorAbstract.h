#pragma once

#include "KXTemplateList.h"

#include <QColor>

// Picks backgrounds for pages. The colour match compares the templates'
// background colours in RGB: the nearest (smallest squared distance) wins,
// the first of equals; templates without a colour never match.
class KXBackgroundDistributorAbstract
{
public:
    virtual ~KXBackgroundDistributorAbstract() = default;
    // The background nearest to the colour; the null template for an
    // invalid colour or a list without coloured backgrounds.
    static KXConfiguredTemplate findBestTemplateForColor(const KXTemplateList& templates, const QColor& color);
};
