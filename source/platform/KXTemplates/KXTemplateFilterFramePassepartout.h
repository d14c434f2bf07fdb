#pragma once

#include "KXTemplateFilterAbstract.h"

// Frame passe-partouts (jig type 256): those of the price classes of the
// frame constructions on the pages; none without a frame there.
class KXTemplateFilterFramePassepartout : public KXTemplateFilterAbstract
{
public:
    explicit KXTemplateFilterFramePassepartout(const KXContentFilterParameter& parameter);

protected:
    bool acceptsKind(const KXConfiguredTemplate& configured) const override;
};
