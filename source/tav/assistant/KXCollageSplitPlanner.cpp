#include "KXCollageSplitPlanner.h"

#include <QMap>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {
// Groups up to this many photos are planned as a whole. A larger group is
// first halved by count across its longer side: each half still holds
// enough photos to fill any shape it gets.
const int LARGEST_PLANNED_GROUP = 12;
// Shapes closer than 2 % count as one; of those the plan keeps the tree
// with the most even frame sizes.
const double ASPECT_STEP = 0.02;
// Trees shaped beyond 1:20 never serve a page.
const double WIDEST_LOG_ASPECT = 3.0;
// A frame should show at least 62 % of its photo's width and height (60 %
// is what a person accepts; the rest is room for the seams): a tree that
// strays further is taken only when none stays within it.
const double LARGEST_STRAY = std::log(1.0 / 0.62);
const double BEYOND_LARGEST_STRAY = 10.0;
// How far a frame may stray from its photo when the cuts vary at random
// (about 14 %), unless the plan itself must stray further.
const double VARIATION_STRAY = 0.15;
// Frames of very different sizes weigh against a tree, less than straying
// shapes do: four times the size of another weighs like a 25 % stray.
const double SIZE_BALANCE_WEIGHT = 0.2;
const double TIE = 1e-9;

// One way to arrange a range of photos, as a tree of cuts.
struct Arrangement
{
    double aspect = 1.0;
    // The smallest and largest frame, as shares of the whole.
    double smallest = 1.0;
    double largest = 1.0;
    int firstCount = 0;
    bool acrossWidth = true;
    int firstKey = 0;
    int secondKey = 0;

    double sizeSpread() const { return std::log(largest / smallest); }
};
// Arrangements of one range by their shape, in steps of ASPECT_STEP.
using Arrangements = QMap<int, Arrangement>;

int shapeKey(double aspect)
{
    return int(std::lround(std::log(aspect) / ASPECT_STEP));
}

// The counts of the first part in the order of preference: the even split first.
QList<int> firstCountsByPreference(int count)
{
    QList<int> counts;
    for (int k = 1; k < count; ++k)
        counts << k;
    std::stable_sort(counts.begin(), counts.end(),
                     [count](int a, int b) { return std::abs(2 * a - count) < std::abs(2 * b - count); });
    return counts;
}
}

double KXCollageSplitPlanner::Split::aspect() const
{
    return acrossWidth ? firstAspect + secondAspect : 1.0 / (1.0 / firstAspect + 1.0 / secondAspect);
}

double KXCollageSplitPlanner::Split::evenShare() const
{
    // Side by side the widths follow the shapes at a common height;
    // stacked the heights follow the inverse shapes at a common width.
    return acrossWidth ? firstAspect / (firstAspect + secondAspect) : secondAspect / (firstAspect + secondAspect);
}

KXCollageSplitPlanner::KXCollageSplitPlanner(const QList<double>& fotoAspects, double spaceAspect)
    : myAspects(fotoAspects)
{
    for (double& aspect : myAspects) {
        if (!(aspect > 0) || !std::isfinite(aspect))
            aspect = 1.5;
    }
    if (!(spaceAspect > 0) || !std::isfinite(spaceAspect))
        spaceAspect = 1.0;
    plan(0, myAspects.size(), spaceAspect);
}

KXCollageSplitPlanner::Split KXCollageSplitPlanner::split(int first, int count) const
{
    return mySplits.value(qMakePair(first, count));
}

QPair<double, double> KXCollageSplitPlanner::shareRange(const Split& split, double spaceAspect)
{
    const double stray = qMax(split.allowedStray, std::abs(std::log(spaceAspect / split.aspect()))) + TIE;
    const double narrower = std::exp(-stray);
    const double wider = std::exp(stray);
    double low = 0;
    double high = 1;
    if (split.acrossWidth) {
        // The first part's shape is spaceAspect * share, the second's spaceAspect * (1 - share).
        low = qMax(split.firstAspect * narrower / spaceAspect, 1 - split.secondAspect * wider / spaceAspect);
        high = qMin(split.firstAspect * wider / spaceAspect, 1 - split.secondAspect * narrower / spaceAspect);
    } else {
        // The first part's shape is spaceAspect / share, the second's spaceAspect / (1 - share).
        low = qMax(spaceAspect * narrower / split.firstAspect, 1 - spaceAspect * wider / split.secondAspect);
        high = qMin(spaceAspect * wider / split.firstAspect, 1 - spaceAspect * narrower / split.secondAspect);
    }
    return qMakePair(qMax(0.0, low), qMin(1.0, high));
}

void KXCollageSplitPlanner::plan(int first, int count, double spaceAspect)
{
    if (count < 2)
        return;
    if (count <= LARGEST_PLANNED_GROUP) {
        planSmallGroup(first, count, spaceAspect);
        return;
    }
    Split split;
    split.firstCount = count / 2;
    split.acrossWidth = spaceAspect > 1.0;
    const double share = double(split.firstCount) / count;
    split.firstAspect = split.acrossWidth ? spaceAspect * share : spaceAspect / share;
    split.secondAspect = split.acrossWidth ? spaceAspect * (1 - share) : spaceAspect / (1 - share);
    split.allowedStray = VARIATION_STRAY;
    mySplits.insert(qMakePair(first, count), split);
    plan(first, split.firstCount, split.firstAspect);
    plan(first + split.firstCount, count - split.firstCount, split.secondAspect);
}

void KXCollageSplitPlanner::planSmallGroup(int first, int count, double spaceAspect)
{
    // table[i][n]: the arrangements of the n photos from first + i on.
    QVector<QVector<Arrangements>> table(count, QVector<Arrangements>(count + 1));
    for (int i = 0; i < count; ++i) {
        Arrangement single;
        single.aspect = myAspects.at(first + i);
        table[i][1].insert(shapeKey(single.aspect), single);
    }
    for (int n = 2; n <= count; ++n) {
        const QList<int> firstCounts = firstCountsByPreference(n);
        for (int i = 0; i + n <= count; ++i) {
            Arrangements& arrangements = table[i][n];
            for (int k : firstCounts) {
                const Arrangements& firstParts = table[i][k];
                const Arrangements& secondParts = table[i + k][n - k];
                for (bool acrossWidth : {true, false}) {
                    for (auto a = firstParts.cbegin(); a != firstParts.cend(); ++a) {
                        for (auto b = secondParts.cbegin(); b != secondParts.cend(); ++b) {
                            Arrangement whole;
                            whole.aspect = acrossWidth ? a->aspect + b->aspect
                                                       : 1.0 / (1.0 / a->aspect + 1.0 / b->aspect);
                            if (std::abs(std::log(whole.aspect)) > WIDEST_LOG_ASPECT)
                                continue;
                            // The first part's share of the area.
                            const double share =
                                acrossWidth ? a->aspect / whole.aspect : whole.aspect / a->aspect;
                            whole.smallest = qMin(share * a->smallest, (1 - share) * b->smallest);
                            whole.largest = qMax(share * a->largest, (1 - share) * b->largest);
                            whole.firstCount = k;
                            whole.acrossWidth = acrossWidth;
                            whole.firstKey = a.key();
                            whole.secondKey = b.key();
                            const int key = shapeKey(whole.aspect);
                            auto known = arrangements.find(key);
                            if (known == arrangements.end())
                                arrangements.insert(key, whole);
                            else if (whole.sizeSpread() < known->sizeSpread() - TIE)
                                *known = whole;
                        }
                    }
                }
            }
        }
    }

    // The whole group: the tree that fits the space best.
    const bool wide = spaceAspect > 1.0;
    auto cost = [spaceAspect](const Arrangement& arrangement) {
        const double stray = std::abs(std::log(spaceAspect / arrangement.aspect));
        if (stray > LARGEST_STRAY)
            return BEYOND_LARGEST_STRAY + stray;
        return stray + SIZE_BALANCE_WEIGHT * arrangement.sizeSpread();
    };
    // On a tie, the cut across the longer side and the even count first.
    auto preference = [wide, count](const Arrangement& arrangement) {
        return (arrangement.acrossWidth == wide ? 0 : 2 * count) + std::abs(2 * arrangement.firstCount - count);
    };
    const Arrangements& wholes = table[0][count];
    if (wholes.isEmpty())
        return;
    int bestKey = wholes.firstKey();
    for (auto it = wholes.cbegin(); it != wholes.cend(); ++it) {
        const Arrangement& best = wholes.value(bestKey);
        const double difference = cost(*it) - cost(best);
        if (difference < -TIE || (difference <= TIE && preference(*it) < preference(best)))
            bestKey = it.key();
    }
    const double allowedStray =
        qMax(VARIATION_STRAY, std::abs(std::log(spaceAspect / wholes.value(bestKey).aspect)));

    // Note the chosen tree's cuts, range by range.
    std::function<void(int, int, int)> note = [&](int i, int n, int key) {
        if (n < 2)
            return;
        const Arrangement& arrangement = table[i][n].value(key);
        const int k = arrangement.firstCount;
        Split split;
        split.firstCount = k;
        split.acrossWidth = arrangement.acrossWidth;
        split.firstAspect = table[i][k].value(arrangement.firstKey).aspect;
        split.secondAspect = table[i + k][n - k].value(arrangement.secondKey).aspect;
        split.allowedStray = allowedStray;
        mySplits.insert(qMakePair(first + i, n), split);
        note(i, k, arrangement.firstKey);
        note(i + k, n - k, arrangement.secondKey);
    };
    note(0, count, bestKey);
}
