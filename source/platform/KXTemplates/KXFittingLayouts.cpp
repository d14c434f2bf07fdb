/*
 * Matches photos to the photo frames of page layouts by their ratio of width to height, and rates
 * a layout by the photo that loses most to cropping. Frames come from the layout's areas scaled to
 * the page, assignment() pairs them with the photos, and the worst visible share of the pairs
 * decides whether a layout fits. ordered() and choose() build on that rating, while placesIn()
 * uses the same assignment, so the places agree with what was rated.
 */
#include "KXFittingLayouts.h"

#include "KXCategorization.h"
#include "KXContentFilterParameter.h"
#include "KXTemplateAreaDefinition.h"
#include "KXTemplateFilterLayout.h"
#include "KXTemplateRegistry.h"

#include <QtMath>

#include <algorithm>
#include <numeric>

namespace {
// Normal elements and favourites; the recycle bin's stay out.
const int SHOWN_JIG_STATUS = 3;
// Photos whose shapes differ by less than this share count as of one shape.
const double SAME_SHAPE = 0.01;
// The shape of most camera photos, assumed where a photo's is not known.
const double CAMERA_SHAPE = 1.5;

// Returns positions, not ratios: 1.5, 0.75, 1.0 gives 1, 2, 0. Equal ratios keep their given
// order.
QVector<int> byRatio(const QVector<double>& ratios)
{
    QVector<int> order(ratios.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&ratios](int a, int b) { return ratios.at(a) < ratios.at(b); });
    return order;
}
}

KXFittingLayouts::KXFittingLayouts(const QVector<double>& photoRatios, const QSizeF& pageSize)
    : myPhotoRatios(photoRatios), myPageSize(pageSize)
{
}

// The share of a photo left when it fills the frame and the overhang is cut: a 1.5 photo in a
// square frame keeps 1.0 / 1.5, about 0.67. A photo of unknown shape counts as fully visible.
double KXFittingLayouts::visibleShare(double photoRatio, double frameRatio)
{
    if (photoRatio <= 0)
        return 1.0;
    if (frameRatio <= 0)
        return 0.0;
    return qMin(photoRatio, frameRatio) / qMax(photoRatio, frameRatio);
}

// An empty size counts as square, which also avoids dividing by a zero height.
double KXFittingLayouts::ratioOf(const QSizeF& size)
{
    return size.isEmpty() ? 1.0 : size.width() / size.height();
}

// Entry i of the result is the frame for photo i. With unequal counts the photos simply take the
// frames in order, so an entry can lie beyond the last frame when there are more photos; callers
// have to guard against that.
QVector<int> KXFittingLayouts::assignment(const QVector<double>& givenRatios, const QVector<double>& frameRatios)
{
    QVector<double> photoRatios = givenRatios;
    for (double& ratio : photoRatios) {
        if (ratio <= 0)
            ratio = CAMERA_SHAPE;
    }
    QVector<int> frameOf(photoRatios.size());
    std::iota(frameOf.begin(), frameOf.end(), 0);
    if (photoRatios.size() != frameRatios.size())
        return frameOf;
    // Matching both in the order of their shapes cuts the least from the
    // photo cut most (and from all photos together).
    const QVector<int> photos = byRatio(photoRatios);
    const QVector<int> frames = byRatio(frameRatios);
    for (int start = 0; start < photos.size();) {
        // A run of photos of one shape takes its frames in the frames' order.
        int end = start + 1;
        // Compared with the first photo of the run, so small steps cannot add up. After 1.50, a
        // 1.51 joins (0.01 is below 0.0151) but a 1.52 does not.
        while (end < photos.size()
               && photoRatios.at(photos.at(end)) - photoRatios.at(photos.at(start))
                      < SAME_SHAPE * photoRatios.at(photos.at(end)))
            ++end;
        QVector<int> runPhotos = photos.mid(start, end - start);
        QVector<int> runFrames = frames.mid(start, end - start);
        // Sorting both by position keeps like photos in reading order. For photos 1.5, 0.75, 1.5
        // and frames 1.6, 0.8, 1.4, the two 1.5 photos share frames 2 and 0; sorted, photo 0 takes
        // frame 0 and photo 2 takes frame 2.
        std::sort(runPhotos.begin(), runPhotos.end());
        std::sort(runFrames.begin(), runFrames.end());
        for (int i = 0; i < runPhotos.size(); ++i)
            frameOf[runPhotos.at(i)] = runFrames.at(i);
        start = end;
    }
    return frameOf;
}

double KXFittingLayouts::worstVisibleShare(const QVector<double>& photoRatios, const QVector<double>& frameRatios)
{
    // Some photo would have no frame. Returning here also keeps the frame lookup below in range.
    if (photoRatios.size() > frameRatios.size())
        return 0.0;
    const QVector<int> frameOf = assignment(photoRatios, frameRatios);
    double worst = 1.0;
    for (int i = 0; i < photoRatios.size(); ++i)
        worst = qMin(worst, visibleShare(photoRatios.at(i), frameRatios.at(frameOf.at(i))));
    return worst;
}

// Areas are fractions of the page, so their shape shows only after scaling: half by half on a 300
// by 200 page is 150 by 100, a ratio of 1.5 and not 1.
QList<QRectF> KXFittingLayouts::framesOf(const KXConfiguredTemplate& layout, const QSizeF& pageSize)
{
    QList<QRectF> frames;
    for (const KXTemplateAreaDefinition& area : layout.areaDefinitions()) {
        if (!area.isFotoArea())
            continue;
        const QRectF share = area.rect();
        frames << QRectF(share.x() * pageSize.width(), share.y() * pageSize.height(),
                         share.width() * pageSize.width(), share.height() * pageSize.height());
    }
    return frames;
}

QList<KXConfiguredTemplate> KXFittingLayouts::candidates(const KXTemplateContext& context, int count)
{
    QList<KXConfiguredTemplate> found;
    if (count < 1)
        return found;
    KXContentFilterParameter parameter(context, KXCategorization(), QString(), false);
    parameter.setNumberOfFotoAreas(count);
    const KXTemplateFilterLayout filter(parameter, SHOWN_JIG_STATUS, false);
    for (const KXUnconfiguredTemplate& candidate : KXTemplateRegistry::instance()->getTemplates(&filter))
        found << KXConfiguredTemplate(candidate);
    return found;
}

QVector<double> KXFittingLayouts::frameRatiosOf(const KXConfiguredTemplate& layout) const
{
    QVector<double> ratios;
    for (const QRectF& frame : framesOf(layout, myPageSize))
        ratios << ratioOf(frame.size());
    return ratios;
}

double KXFittingLayouts::worstVisibleShare(const KXConfiguredTemplate& layout) const
{
    return worstVisibleShare(myPhotoRatios, frameRatiosOf(layout));
}

// The counts have to be equal, because worstVisibleShare alone would also accept a layout with
// frames left over.
bool KXFittingLayouts::fits(const KXConfiguredTemplate& layout) const
{
    const QVector<double> frames = frameRatiosOf(layout);
    return frames.size() == myPhotoRatios.size() && worstVisibleShare(myPhotoRatios, frames) >= ENOUGH_VISIBLE;
}

QList<KXConfiguredTemplate> KXFittingLayouts::ordered(const QList<KXConfiguredTemplate>& candidates) const
{
    struct Rated
    {
        KXConfiguredTemplate layout;
        bool fits;
        double worst;
    };
    QVector<Rated> rated;
    for (const KXConfiguredTemplate& layout : candidates)
        rated.append({layout, fits(layout), worstVisibleShare(layout)});
    // Fitting layouts come first in their given order, the others follow by falling visible share.
    // If B and D fit while A has 0.4 and C 0.6, then A, B, C, D becomes B, D, C, A.
    std::stable_sort(rated.begin(), rated.end(), [](const Rated& a, const Rated& b) {
        if (a.fits != b.fits)
            return a.fits;
        // Among the fitting ones the given order (the caller's preference) stays.
        return !a.fits && a.worst > b.worst;
    });
    QList<KXConfiguredTemplate> result;
    for (const Rated& each : rated)
        result << each.layout;
    return result;
}

// Preferred layouts narrow the choice only if at least one of them fits; otherwise all fitting
// ones stay open.
KXConfiguredTemplate KXFittingLayouts::choose(const QList<KXConfiguredTemplate>& candidates,
                                              const KXDesignElementIDSet& preferred, int variant) const
{
    QList<KXConfiguredTemplate> fitting;
    QList<KXConfiguredTemplate> fittingPreferred;
    for (const KXConfiguredTemplate& layout : candidates) {
        if (!fits(layout))
            continue;
        fitting << layout;
        if (preferred.contains(layout.designElementID()))
            fittingPreferred << layout;
    }
    const QList<KXConfiguredTemplate>& pool = fittingPreferred.isEmpty() ? fitting : fittingPreferred;
    // Has to come before the modulo, which would divide by zero on an empty pool.
    if (pool.isEmpty())
        return KXConfiguredTemplate();
    // The variant wraps around: with three layouts, 4 and -4 both pick the one at position 1.
    return pool.at(qAbs(variant) % pool.size());
}

QList<QRectF> KXFittingLayouts::placesIn(const KXConfiguredTemplate& layout) const
{
    const QList<QRectF> frames = framesOf(layout, myPageSize);
    QVector<double> ratios;
    for (const QRectF& frame : frames)
        ratios << ratioOf(frame.size());
    const QVector<int> frameOf = assignment(myPhotoRatios, ratios);
    QList<QRectF> places;
    // Place i belongs to photo i. Photos beyond the last frame get no place, so the list can be
    // shorter than the photos.
    for (int i = 0; i < myPhotoRatios.size() && i < frames.size(); ++i)
        places << frames.at(frameOf.at(i));
    return places;
}
