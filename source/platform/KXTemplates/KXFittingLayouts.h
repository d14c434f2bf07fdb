#pragma once

#include "KXConfiguredTemplate.h"
#include "KXDesignElementIDSet.h"
#include "KXTemplateContext.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QVector>

// How well the photo frames of layouts fit photos of given shapes (width to
// height, as the photos are shown) on a page of a given size. A photo fills
// its frame and is cut where the shapes differ: of the side that is cut it
// keeps the smaller of the two ratios divided by the larger, of the other
// side all. A layout fits when every photo keeps at least ENOUGH_VISIBLE of
// its width and of its height. Photos go to the frames whose shapes are
// most like theirs (see assignment), as the layout is put on a page. A
// photo whose shape is not known (ratio 0) fits every frame.
class KXFittingLayouts
{
public:
    static constexpr double ENOUGH_VISIBLE = 0.8;

    KXFittingLayouts(const QVector<double>& photoRatios, const QSizeF& pageSize);

    // The share of the cut side a photo keeps in a frame; 1 for a photo of unknown shape.
    static double visibleShare(double photoRatio, double frameRatio);
    // Width to height; 1 for an empty size, which has no shape.
    static double ratioOf(const QSizeF& size);
    // For each photo the index of its frame: the shapes matched in order
    // (the widest photo takes the widest frame), which keeps the most of
    // every photo; photos of one shape take their frames in the frames'
    // order, so a layout of like frames keeps the photos' order. Photos of
    // unknown shape are matched as 3:2 ones. With counts that differ photo
    // i takes frame i.
    static QVector<int> assignment(const QVector<double>& photoRatios, const QVector<double>& frameRatios);
    // The least share any photo keeps with that assignment; 1 for no photo.
    static double worstVisibleShare(const QVector<double>& photoRatios, const QVector<double>& frameRatios);
    // The photo frames of a layout on a page of the size, in page units and the layout's order.
    static QList<QRectF> framesOf(const KXConfiguredTemplate& layout, const QSizeF& pageSize);
    // The layouts of the context with count photo areas (jig 8, shown in
    // lists), in the template registry's order.
    static QList<KXConfiguredTemplate> candidates(const KXTemplateContext& context, int count);

    double worstVisibleShare(const KXConfiguredTemplate& layout) const;
    bool fits(const KXConfiguredTemplate& layout) const;
    // The candidates that fit, in their order, then the others, those that
    // keep more of their worst photo first (equal ones in their order).
    QList<KXConfiguredTemplate> ordered(const QList<KXConfiguredTemplate>& candidates) const;
    // The layout for a page laid out without the user: among the fitting
    // candidates those in the preferred set when there are any, else all,
    // and of them the variant-th, counted round, so that following pages
    // may differ. Invalid when no candidate fits.
    KXConfiguredTemplate choose(const QList<KXConfiguredTemplate>& candidates, const KXDesignElementIDSet& preferred,
                                int variant) const;
    // For each photo the frame of the layout it goes to, in page units.
    QList<QRectF> placesIn(const KXConfiguredTemplate& layout) const;

private:
    QVector<double> frameRatiosOf(const KXConfiguredTemplate& layout) const;

    QVector<double> myPhotoRatios;
    QSizeF myPageSize;
};
