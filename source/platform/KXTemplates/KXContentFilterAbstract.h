#pragma once

class KXConfiguredTemplate;

// A filter of a pane's list: whether a template is shown.
class KXContentFilterAbstract
{
public:
    virtual ~KXContentFilterAbstract() = default;
    virtual bool accepts(const KXConfiguredTemplate& configured) const = 0;
};
