#pragma once

#include "KXTemplateFilterAbstract.h"

// Variant templates (jig type 8192): with a page number set, those made for
// that page or for any page.
class KXTemplateFilterVariantTemplate : public KXTemplateFilterAbstract
{
public:
    explicit KXTemplateFilterVariantTemplate(const KXContentFilterParameter& parameter);

protected:
    bool acceptsKind(const KXConfiguredTemplate& configured) const override;
};
