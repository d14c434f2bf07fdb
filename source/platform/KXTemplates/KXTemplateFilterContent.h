#pragma once

#include "KXTemplateFilterAbstract.h"

// Theme contents (jig type 4): templates of a theme layer, with the wanted
// number of photo areas (-1 any); the page types an article class takes
// instead of the context's come from the parameter.
class KXTemplateFilterContent : public KXTemplateFilterAbstract
{
public:
    explicit KXTemplateFilterContent(const KXContentFilterParameter& parameter);

protected:
    bool acceptsKind(const KXConfiguredTemplate& configured) const override;
};
