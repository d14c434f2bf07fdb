#pragma once

#include "KXConfiguredTemplate.h"
#include "KXPortraitAndLandscapeCount.h"
#include "KXSingleton.h"

#include <QList>
#include <QQueue>

class KXLayoutDistributor;
class KXPage;

// Orders the layouts automatic layout found for a page so that the first
// continues the page's current layout best: ascending by a distance made
// of the shapes' distance, shared thematic categories, the design style's
// layout collections, the page side named in the layout's name and the
// page's balance of portrait and landscape photos. The sort in progress
// lives in the members, which the comparison reads: GUI thread only.
class KXAutoLayoutTemplateSorter : public KXSingleton<KXAutoLayoutTemplateSorter>
{
    friend class KXSingleton<KXAutoLayoutTemplateSorter>;

public:
    QList<KXConfiguredTemplate> sortQueue(const QQueue<KXConfiguredTemplate>& queue,
                                          const KXConfiguredTemplate& current, KXLayoutDistributor* distributor,
                                          KXPage* page);
    // Unchanged when the current template is invalid.
    QList<KXConfiguredTemplate> sortQueue(const QQueue<KXConfiguredTemplate>& queue,
                                          const KXConfiguredTemplate& current);
    double measureDistance(const KXConfiguredTemplate& candidate) const;

private:
    KXAutoLayoutTemplateSorter() = default;
    double updateMeasureByAutolayoutOrderCriteria(double distance, const KXConfiguredTemplate& candidate) const;
    bool templateIsInLayoutCollection(const KXConfiguredTemplate& candidate) const;
    bool amIOnALeftPage() const;
    bool templateIsOnProperPageSide(const KXConfiguredTemplate& candidate) const;
    bool templateIsOnWrongPageSide(const KXConfiguredTemplate& candidate) const;
    bool mostlyMatchesFotosAspectRatiosOnPage(const KXConfiguredTemplate& candidate) const;
    bool isCompletelyPageCovering(const KXConfiguredTemplate& candidate) const;
    KXPortraitAndLandscapeCount countPortraitAndLandscape() const;

    KXConfiguredTemplate myCurrentTemplate;
    KXLayoutDistributor* myLayoutDistributor = nullptr;
    KXPage* myPage = nullptr;
    KXPortraitAndLandscapeCount myPortraitAndLandscapeCount;
};
