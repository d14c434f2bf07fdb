/*
 * Turns the number of photos into a queue of candidate layouts and answers membership questions
 * from two sets of ids fixed at construction. findLayouts() does not consult those sets, so a
 * caller that cares asks about each candidate itself.
 */
#include "KXLayoutDistributor.h"

#include "KXFittingLayouts.h"

KXLayoutDistributor::KXLayoutDistributor(const KXTemplateContext& context, const KXDesignElementIDSet& pageIds,
                                         const KXDesignElementIDSet& styleIds)
    : myContext(context), myPageIds(pageIds), myStyleIds(styleIds)
{
}

// The other constructor leaves the layout flags at 0. They are only handed out by layoutFlags()
// and do not alter findLayouts().
KXLayoutDistributor::KXLayoutDistributor(const KXTemplateContext& context, int configuration, int layoutFlags)
    : myContext(context), myLayoutFlags(layoutFlags)
{
    Q_UNUSED(configuration)
}

QQueue<KXConfiguredTemplate> KXLayoutDistributor::findLayouts(const KXFotoList& fotos, int startIndex,
                                                              bool wholePages, bool backgroundFoto) const
{
    Q_UNUSED(startIndex)
    Q_UNUSED(wholePages)
    Q_UNUSED(backgroundFoto)
    QQueue<KXConfiguredTemplate> candidates;
    for (const KXConfiguredTemplate& candidate : KXFittingLayouts::candidates(myContext, fotos.size()))
        candidates.enqueue(candidate);
    return candidates;
}

bool KXLayoutDistributor::templateInCollection(const KXDesignElementID& id) const
{
    return myStyleIds.contains(id);
}

bool KXLayoutDistributor::templateInCollectionForPage(const KXConfiguredTemplate& configured) const
{
    return myPageIds.contains(configured.designElementID());
}
