#pragma once

#include <QHash>
#include <QList>
#include <QPair>

// Decides how a collage splits its space in two, again and again: which of
// the photos (in their order) go to the first part and whether the cut runs
// across the width or the height, so that every frame keeps close to the
// shape of its photo. Photos lying side by side add up their widths at a
// common height, photos stacked add up their heights at a common width; a
// tree of such cuts has a shape of its own, and the planner picks the tree
// whose shape comes closest to the space. Cutting each space in the ratio of
// its parts' shapes then strays every frame from its photo by the same
// factor. Among trees of about the same shape it prefers frames of similar
// size, and on a tie the cut across the longer side and the even count of
// photos.
class KXCollageSplitPlanner
{
public:
    struct Split
    {
        // Photos of the first part; 0 where a single photo is left.
        int firstCount = 0;
        bool acrossWidth = true;
        // The shapes (width / height) that the two parts would have without
        // cropping their photos.
        double firstAspect = 1.0;
        double secondAspect = 1.0;
        // How far (as the logarithm of a factor) a frame below this split
        // may stray from its photo's shape when the cut is varied.
        double allowedStray = 0.0;

        bool isValid() const { return firstCount > 0; }
        // The shape of the whole, from its parts.
        double aspect() const;
        // The share of the width or height that the first part takes so
        // that both parts stray alike.
        double evenShare() const;
    };

    // The photos' shapes (width / height), in order; the space's shape.
    KXCollageSplitPlanner(const QList<double>& fotoAspects, double spaceAspect);

    // The split of the photos first .. first + count - 1, as planned;
    // invalid for a single photo or a range that is not part of the plan.
    Split split(int first, int count) const;
    // The range of the first part's share (0..1) that keeps both parts of
    // a space of the shape within the split's allowed stray.
    static QPair<double, double> shareRange(const Split& split, double spaceAspect);

private:
    void plan(int first, int count, double spaceAspect);
    void planSmallGroup(int first, int count, double spaceAspect);

    QList<double> myAspects;
    QHash<QPair<int, int>, Split> mySplits;
};
