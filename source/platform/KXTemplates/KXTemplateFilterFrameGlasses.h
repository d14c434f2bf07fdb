#pragma once

#include "KXTemplateFilterAbstract.h"

// Frame glasses (jig type 512): those of the price classes of the frame
// constructions on the pages; none without a frame there.
class KXTemplateFilterFrameGlasses : public KXTemplateFilterAbstract
{
public:
    explicit KXTemplateFilterFrameGlasses(const KXContentFilterParameter& parameter);

protected:
    bool acceptsKind(const KXConfiguredTemplate& configured) const override;
};
