/*
 * Derives counts and measures from the area list alone. The distance, tightness and spaciousness
 * all start from fotoRects(), whose sorted order lets two templates be compared index by index.
 */
#include "KXTemplateAnalysis.h"

#include <QtMath>

#include <algorithm>

namespace {
const double AREA_WEIGHT = 25.0;
// Edges within this share of the page count as reaching it.
const double EDGE_TOLERANCE = 0.01;
}

int KXTemplateAnalysis::countAreas(int areaType) const
{
    int count = 0;
    for (const KXTemplateAreaDefinition& area : myAreas) {
        if (area.areaType() == areaType)
            ++count;
    }
    return count;
}

bool KXTemplateAnalysis::hasLessPortraitThanLandscape(double pageRatio) const
{
    // Square photos count on neither side, and a tie gives false.
    int portrait = 0;
    int landscape = 0;
    for (const KXTemplateAreaDefinition& area : myAreas) {
        if (area.areaType() != FOTO_AREA)
            continue;
        // Fractions of width and height have different units until scaled: on a page of ratio 2,
        // an area of 0.4 by 0.6 compares as 0.8 to 0.6, landscape.
        const double width = area.rect().width() * pageRatio;
        const double height = area.rect().height();
        if (height > width)
            ++portrait;
        else if (width > height)
            ++landscape;
    }
    return portrait < landscape;
}

QList<QRectF> KXTemplateAnalysis::fotoRects() const
{
    QList<QRectF> rects;
    for (const KXTemplateAreaDefinition& area : myAreas) {
        if (area.areaType() == FOTO_AREA)
            rects << area.rect();
    }
    std::stable_sort(rects.begin(), rects.end(), [](const QRectF& a, const QRectF& b) {
        // The added 1 is needed because qFuzzyCompare works relatively and would hardly ever match
        // values near 0.
        if (!qFuzzyCompare(a.center().y() + 1, b.center().y() + 1))
            return a.center().y() < b.center().y();
        return a.center().x() < b.center().x();
    });
    return rects;
}

double KXTemplateAnalysis::normalizedDistance(const KXTemplateAnalysis& other) const
{
    const QList<QRectF> mine = fotoRects();
    const QList<QRectF> theirs = other.fotoRects();
    const int common = qMin(mine.size(), theirs.size());
    // Areas without a counterpart cost 25 each; only the common ones are compared by place.
    double distance = AREA_WEIGHT * qAbs(mine.size() - theirs.size());
    for (int i = 0; i < common; ++i) {
        const QRectF& a = mine.at(i);
        const QRectF& b = theirs.at(i);
        // An area moved 0.2 to the right and widened by 0.2 adds 25 * 0.4 / 2 = 5, if its centre
        // moved by that 0.2.
        distance += AREA_WEIGHT *
                    (qAbs(a.center().x() - b.center().x()) + qAbs(a.center().y() - b.center().y()) +
                     qAbs(a.width() - b.width()) + qAbs(a.height() - b.height())) / 2;
    }
    return distance;
}

bool KXTemplateAnalysis::isTight() const
{
    const QList<QRectF> rects = fotoRects();
    if (rects.isEmpty())
        return false;
    // Uniting with a null rectangle yields the other one, so the start value does not pull in the
    // page's corner. Only the joint bounds count: photos in two opposite corners are enough.
    QRectF bounds;
    for (const QRectF& rect : rects)
        bounds = bounds.united(rect);
    return bounds.left() <= EDGE_TOLERANCE && bounds.top() <= EDGE_TOLERANCE &&
           bounds.right() >= 1 - EDGE_TOLERANCE && bounds.bottom() >= 1 - EDGE_TOLERANCE;
}

double KXTemplateAnalysis::spaciousness() const
{
    double covered = 0;
    for (const QRectF& rect : fotoRects())
        covered += rect.intersected(QRectF(0, 0, 1, 1)).width() * rect.intersected(QRectF(0, 0, 1, 1)).height();
    // Overlapping photos are counted twice, so the sum can exceed 1 and the result needs the lower
    // bound.
    return qBound(0.0, 1.0 - covered, 1.0);
}
