/*
 * Holds the settings of the book being put together and fits its page count to the article. The
 * page limits come from the article, adapted to the occupied pages, and nearestValidPageCount()
 * brings a wished count into them. Photos are not stored here: the photo methods pass through to
 * the list model, whose tagged photos also supply the selected counts and the region of the map.
 */
#include "KXFotiliModel.h"

#include "KXFotiliFotoListModel.h"
#include "KXFotoAccess.h"

#include <QtMath>

KXFotiliModel::KXFotiliModel(const KXArticle& article, int occupiedPagesCount, QObject* parent)
    : KXAutoBookModelAbstract(parent), myOccupiedPagesCount(qMax(0, occupiedPagesCount))
{
    // Calls the base class directly, because the override would fit a page count that is not set
    // yet. The minimum below can be asked for only once article and occupied pages are known.
    KXAutoBookModelAbstract::setArticle(article);
    myPageCount = pageCountOrganization().minPages();
}

void KXFotiliModel::setArticle(const KXArticle& article)
{
    KXAutoBookModelAbstract::setArticle(article);
    setPageCount(nearestValidPageCount(myPageCount));
}

void KXFotiliModel::setOccupiedPagesCount(int count)
{
    // Changes the limits only; myPageCount stays until setArticle() or setPageCount() runs.
    myOccupiedPagesCount = qMax(0, count);
}

KXPageCountOrganization KXFotiliModel::pageCountOrganization() const
{
    return article().pageCountOrganization().adaptedTo(myOccupiedPagesCount);
}

void KXFotiliModel::setPageCount(int count)
{
    // The count is taken as given, without a check against the limits; isPageCountValid() answers
    // that.
    if (count == myPageCount)
        return;
    myPageCount = count;
    emit pageCountChanged(count);
}

bool KXFotiliModel::isPageCountValid(int count) const
{
    return pageCountOrganization().contains(count);
}

int KXFotiliModel::nearestValidPageCount(int count) const
{
    const KXPageCountOrganization organization = pageCountOrganization();
    // At least 1, since the step is a divisor below.
    const int step = qMax(1, organization.pageIncrement());
    // The inner qMax keeps the upper bound from falling below the lower one. With 26 to 100 pages
    // in steps of 4, a wish of 31 is rounded up to 34. A wish of 100 first gives 102, which the
    // loop takes back to 98.
    const int bounded = qBound(organization.minPages(), count, qMax(organization.minPages(), organization.maxPages()));
    // Up to the next step, unless that leaves the range.
    int pages = organization.minPages() + (bounded - organization.minPages() + step - 1) / step * step;
    while (pages > organization.maxPages() && pages - step >= organization.minPages())
        pages -= step;
    return pages;
}

int KXFotiliModel::calculateOptimumNumberOfPages(int fotoCount) const
{
    // The divisor is a double, so nothing is cut off before rounding up: 50 photos make 12.5 and
    // so 13 pages, which are then fitted to the article.
    return nearestValidPageCount(qCeil(qMax(0, fotoCount) / theOptimumFotosPerPage));
}

void KXFotiliModel::setBookTitle(const QString& title, bool userHasChanged)
{
    // Set before the comparison, because the same title can change from automatic to the user's
    // own.
    myUserHasChangedBookTitle = userHasChanged;
    if (title == myBookTitle)
        return;
    myBookTitle = title;
    emit bookTitleChanged(title);
}

void KXFotiliModel::setDesignStyle(const KXDesignStyle& style)
{
    if (style == myDesignStyle)
        return;
    myDesignStyle = style;
    emit designStyleChanged(style);
}

void KXFotiliModel::setUserWantsMap(bool wanted)
{
    if (wanted == myAddMap)
        return;
    myAddMap = wanted;
    emit addLocrMapChanged(wanted);
}

KXGeoPositionRect KXFotiliModel::mapRegion() const
{
    // A valid override wins. If photo data may not be used, an invalid override is returned as it
    // is and means no region.
    if (myGeoPositionOverride.isValid() || !myUsePhotoDataForGeoMap)
        return myGeoPositionOverride;
    bool any = false;
    double north = 0.0, south = 0.0, west = 0.0, east = 0.0;
    for (const KXFoto& foto : taggedFotos()) {
        const KXGeoPosition position = KXFotoAccess::geoPosition(foto, 0, false);
        if (!position.isValid())
            continue;
        // The first position sets all four edges; starting from 0.0 would stretch the box to the
        // equator and the zero meridian. Positions 48, 8 and 50, 11 give the corners 50, 8 and 48,
        // 11.
        if (!any) {
            north = south = position.latitude();
            west = east = position.longitude();
            any = true;
            continue;
        }
        north = qMax(north, position.latitude());
        south = qMin(south, position.latitude());
        west = qMin(west, position.longitude());
        east = qMax(east, position.longitude());
    }
    return any ? KXGeoPositionRect(KXGeoPosition(north, west), KXGeoPosition(south, east)) : KXGeoPositionRect();
}

bool KXFotiliModel::takeLandMapOnly()
{
    // Reading clears the flag, so one request counts for one build and a second call answers
    // false.
    const bool only = myLandMapOnly;
    myLandMapOnly = false;
    return only;
}

KXFotoList KXFotiliModel::fotos() const
{
    return fotoListModel()->fotos();
}

KXFotoList KXFotiliModel::taggedFotos() const
{
    return fotoListModel()->taggedFotos();
}

int KXFotiliModel::countSelectedFotos() const
{
    return taggedFotos().filterVideos(false).size();
}

int KXFotiliModel::countSelectedVideos() const
{
    return taggedFotos().filterVideos(true).size();
}

void KXFotiliModel::addFotos(const KXFotoList& fotos)
{
    fotoListModel()->addFotos(fotos);
}

void KXFotiliModel::removeFotos(const KXFotoList& fotos)
{
    fotoListModel()->removeFotos(fotos);
}

void KXFotiliModel::setFotoCount(int count)
{
    count = qMax(0, count);
    if (count == myFotoCount)
        return;
    myFotoCount = count;
    emit fotoCountChanged(count);
}

void KXFotiliModel::setMinimumStars(int stars)
{
    // Bounded before the comparison, so 7 counts as 5 and announces nothing when 5 is already set.
    stars = qBound(0, stars, 5);
    if (stars == myMinimumStars)
        return;
    myMinimumStars = stars;
    emit minimumStarsChanged(stars);
}
