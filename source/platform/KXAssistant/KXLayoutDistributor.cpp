#include "KXLayoutDistributor.h"

#include "KXCategorization.h"
#include "KXContentFilterParameter.h"
#include "KXTemplateFilterLayout.h"
#include "KXTemplateRegistry.h"

namespace {
// Normal elements and favourites; the recycle bin's stay out.
const int SHOWN_JIG_STATUS = 3;
}

KXLayoutDistributor::KXLayoutDistributor(const KXTemplateContext& context, const KXDesignElementIDSet& pageIds,
                                         const KXDesignElementIDSet& styleIds)
    : myContext(context), myPageIds(pageIds), myStyleIds(styleIds)
{
}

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
    if (fotos.isEmpty())
        return candidates;
    KXContentFilterParameter parameter(myContext, KXCategorization(), QString(), false);
    parameter.setNumberOfFotoAreas(fotos.size());
    const KXTemplateFilterLayout filter(parameter, SHOWN_JIG_STATUS, false);
    for (const KXUnconfiguredTemplate& candidate : KXTemplateRegistry::instance()->getTemplates(&filter))
        candidates.enqueue(KXConfiguredTemplate(candidate));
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
