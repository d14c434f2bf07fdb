#pragma once

#include "KXTemplateFilterAbstract.h"

// Layouts (jig type 8) with the wanted number of photo areas (-1 any), for
// the page's orientation when one is set. The jig status says which
// elements show (3 normal and favourites, 4 the recycle bin; the favourites
// chosen show them alone); with fits-to-style the allowed ids of the
// style decide, not a category.
class KXTemplateFilterLayout : public KXTemplateFilterAbstract
{
public:
    KXTemplateFilterLayout(const KXContentFilterParameter& parameter, int jigStatus, bool fitsToStyle);
    bool fitsToStyle() const { return myFitsToStyle; }

protected:
    bool acceptsKind(const KXConfiguredTemplate& configured) const override;
    int shownJigStatuses() const override;

private:
    int myJigStatus;
    bool myFitsToStyle;
};
