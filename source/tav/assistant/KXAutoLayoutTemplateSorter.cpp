/*
 * Ranks candidate layouts by a distance to the page's current layout, the smallest first. The
 * four-argument sortQueue stores the page, the distributor and the photo balance, and the shorter
 * one stores the current template and sorts. compareTemplates then reads all of this back through
 * the singleton by way of measureDistance. These members must therefore be set before a sort and
 * stay unchanged during it.
 */
#include "KXAutoLayoutTemplateSorter.h"

#include "KXAreaType.h"
#include "KXLayoutDistributor.h"
#include "KXPage.h"
#include "KXTemplateAnalysis.h"

#include <algorithm>

namespace {
// Far above what the other terms add up to, so invalid candidates end up last.
const double INVALID_DISTANCE = 10000000.0;
const double NO_COMMON_CATEGORY = 10.0;
// Negative terms move a layout towards the front, positive ones towards the back.
const double IN_LAYOUT_COLLECTION = -220.0;
const double IN_COLLECTION_FOR_PAGE = -250.0;
const double PROPER_PAGE_SIDE = 150.0;
const double WRONG_PAGE_SIDE = -150.0;
const double MATCHES_PORTRAIT_AND_LANDSCAPE = -120.0;
const double PER_SPACIOUSNESS = 30.0;
const int THEMATIC_CATEGORIES = 1;
// Photos on the page and those of other pages reaching into it.
const int AREAS_ON_PAGE = 22;

bool compareTemplates(const KXConfiguredTemplate& a, const KXConfiguredTemplate& b)
{
    const KXAutoLayoutTemplateSorter* sorter = KXAutoLayoutTemplateSorter::instance();
    const double left = sorter->measureDistance(a);
    const double right = sorter->measureDistance(b);
    if (left != right)
        return left < right;
    // The tie-break orders layouts of equal distance by the templates' own comparison, so their
    // order does not depend on how std::sort happens to move them.
    return a < b;
}
}

QList<KXConfiguredTemplate> KXAutoLayoutTemplateSorter::sortQueue(const QQueue<KXConfiguredTemplate>& queue,
                                                                  const KXConfiguredTemplate& current,
                                                                  KXLayoutDistributor* distributor, KXPage* page)
{
    myPage = page;
    myLayoutDistributor = distributor;
    // Counted once per sort, since measureDistance runs twice for every comparison.
    myPortraitAndLandscapeCount = countPortraitAndLandscape();
    return sortQueue(queue, current);
}

QList<KXConfiguredTemplate> KXAutoLayoutTemplateSorter::sortQueue(const QQueue<KXConfiguredTemplate>& queue,
                                                                  const KXConfiguredTemplate& current)
{
    // With no current layout there is nothing to measure against, so the distributor's order is
    // kept.
    if (!current.isValid())
        return queue;
    myCurrentTemplate = current;
    QList<KXConfiguredTemplate> sorted = queue;
    std::sort(sorted.begin(), sorted.end(), compareTemplates);
    return sorted;
}

double KXAutoLayoutTemplateSorter::measureDistance(const KXConfiguredTemplate& candidate) const
{
    if (!candidate.isValid() || !myCurrentTemplate.isValid())
        return INVALID_DISTANCE;
    double distance = myCurrentTemplate.analysis().normalizedDistance(candidate.analysis());
    if (!candidate.thematicCategories(THEMATIC_CATEGORIES)
             .containsAtLeastOne(myCurrentTemplate.thematicCategories(THEMATIC_CATEGORIES)))
        distance += NO_COMMON_CATEGORY;
    return updateMeasureByAutolayoutOrderCriteria(distance, candidate);
}

// Adds the fixed weights to the shape distance. A layout at distance 40 without a common category
// arrives as 50; in both kinds of collection and with the page's photo balance it becomes 50 - 220
// - 250 - 120 = -540, provided that its name gives no side and it is not tight.
double KXAutoLayoutTemplateSorter::updateMeasureByAutolayoutOrderCriteria(double distance,
                                                                          const KXConfiguredTemplate& candidate) const
{
    const bool inCollection = templateIsInLayoutCollection(candidate);
    if (inCollection)
        distance += IN_LAYOUT_COLLECTION;
    if (myLayoutDistributor && myLayoutDistributor->templateInCollectionForPage(candidate))
        distance += IN_COLLECTION_FOR_PAGE;
    // Both side rows add for the proper side and subtract for the wrong one.
    if (templateIsOnProperPageSide(candidate) && inCollection)
        distance += PROPER_PAGE_SIDE;
    else if (templateIsOnWrongPageSide(candidate) && inCollection)
        distance += WRONG_PAGE_SIDE;
    if (templateIsOnProperPageSide(candidate))
        distance += PROPER_PAGE_SIDE;
    else if (templateIsOnWrongPageSide(candidate))
        distance += WRONG_PAGE_SIDE;
    if (mostlyMatchesFotosAspectRatiosOnPage(candidate))
        distance += MATCHES_PORTRAIT_AND_LANDSCAPE;
    // Only tight layouts get this term, so among them a larger spaciousness means a place further
    // back.
    if (isCompletelyPageCovering(candidate))
        distance += PER_SPACIOUSNESS * candidate.analysis().spaciousness();
    return distance;
}

bool KXAutoLayoutTemplateSorter::templateIsInLayoutCollection(const KXConfiguredTemplate& candidate) const
{
    return myLayoutDistributor && myLayoutDistributor->templateInCollection(candidate.designElementID());
}

bool KXAutoLayoutTemplateSorter::amIOnALeftPage() const
{
    // A page that reports both sides, or no page at all, is treated as a right one.
    return myPage && myPage->isLeftPage() && !myPage->isRightPage();
}

bool KXAutoLayoutTemplateSorter::templateIsOnProperPageSide(const KXConfiguredTemplate& candidate) const
{
    const QString side = amIOnALeftPage() ? QStringLiteral("left") : QStringLiteral("right");
    // The word may stand anywhere in the lower-cased name. A name with neither word is on no side,
    // and both side rows leave it alone.
    return candidate.name().toLower().contains(side, Qt::CaseSensitive);
}

bool KXAutoLayoutTemplateSorter::templateIsOnWrongPageSide(const KXConfiguredTemplate& candidate) const
{
    const QString side = amIOnALeftPage() ? QStringLiteral("right") : QStringLiteral("left");
    return candidate.name().toLower().contains(side, Qt::CaseSensitive);
}

bool KXAutoLayoutTemplateSorter::mostlyMatchesFotosAspectRatiosOnPage(const KXConfiguredTemplate& candidate) const
{
    if (!myPage || !candidate.isValid() || !myLayoutDistributor)
        return false;
    // Only the two yes-or-no answers are compared, not the counts: 1 portrait with 2 landscape
    // photos agrees with 1 and 5. Two layouts without that majority agree as well.
    return myPortraitAndLandscapeCount.hasLessPortraitThanLandscape() ==
           candidate.analysis().hasLessPortraitThanLandscape();
}

bool KXAutoLayoutTemplateSorter::isCompletelyPageCovering(const KXConfiguredTemplate& candidate) const
{
    return candidate.analysis().isTight();
}

KXPortraitAndLandscapeCount KXAutoLayoutTemplateSorter::countPortraitAndLandscape() const
{
    if (!myPage)
        return KXPortraitAndLandscapeCount();
    // This is the same area query that KXAutoLayoutController uses to collect the photos for its
    // search; the two should change together, or the balance would describe other photos than
    // those being laid out.
    return KXPortraitAndLandscapeCount(
        myPage->intersectingAreas(AREAS_ON_PAGE, KXAreaTypePhoto | KXAreaTypePhotoBackground)
            .autoLayoutTargetableFotos());
}
