#pragma once

#include "KXConfiguredTemplate.h"
#include "KXDesignElementIDSet.h"
#include "KXFoto.h"
#include "KXTemplateContext.h"

#include <QQueue>

// Finds the layouts that suit photos on a page of one template context.
// Our distributor decides plainly and always alike: the candidates are the
// context's layouts (jig 8, shown in lists) with as many photo areas as
// there are photos, in the template registry's order. The layout
// collections of the page's design style only answer whether a layout
// belongs to them; the sorter weighs that.
class KXLayoutDistributor
{
public:
    KXLayoutDistributor(const KXTemplateContext& context, const KXDesignElementIDSet& pageIds,
                        const KXDesignElementIDSet& styleIds);
    // A distributor without layout collections.
    KXLayoutDistributor(const KXTemplateContext& context, int configuration, int layoutFlags);

    KXTemplateContext context() const { return myContext; }
    int layoutFlags() const { return myLayoutFlags; }
    // The candidate layouts for the photos. The other arguments would choose
    // among variants (first photo index, whole pages, a photo for the
    // background); this distributor has only the one.
    QQueue<KXConfiguredTemplate> findLayouts(const KXFotoList& fotos, int startIndex, bool wholePages,
                                             bool backgroundFoto) const;
    // The layout belongs to the design style's collections.
    bool templateInCollection(const KXDesignElementID& id) const;
    // The layout belongs to the collection made for this page.
    bool templateInCollectionForPage(const KXConfiguredTemplate& configured) const;

private:
    KXTemplateContext myContext;
    KXDesignElementIDSet myPageIds;
    KXDesignElementIDSet myStyleIds;
    int myLayoutFlags = 0;
};
