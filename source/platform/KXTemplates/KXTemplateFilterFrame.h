#pragma once

#include "KXTemplateFilterAbstract.h"

// Frames (jig type 128) of the frame part, made for the orientation of the
// page when one is set.
class KXTemplateFilterFrame : public KXTemplateFilterAbstract
{
public:
    explicit KXTemplateFilterFrame(const KXContentFilterParameter& parameter);

protected:
    bool acceptsKind(const KXConfiguredTemplate& configured) const override;
};
