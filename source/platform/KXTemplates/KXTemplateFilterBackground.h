#pragma once

#include "KXTemplateFilterAbstract.h"

// Backgrounds (jig type 1). With multi colour chosen only multi-colour
// backgrounds show; otherwise a multi-colour background shows only in the
// chosen colours, unless any colour is allowed (anyMultiColorConfig) or
// none was chosen.
class KXTemplateFilterBackground : public KXTemplateFilterAbstract
{
public:
    explicit KXTemplateFilterBackground(const KXContentFilterParameter& parameter);

protected:
    bool acceptsKind(const KXConfiguredTemplate& configured) const override;
};
