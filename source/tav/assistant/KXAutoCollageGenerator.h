#pragma once

#include "KXCollageSplitPlanner.h"
#include "KXFoto.h"
#include "KXPageModification.h"
#include "KXTemplateAreaDefinition.h"
#include "KXUnconfiguredTemplate.h"

#include <QList>
#include <QRect>

class KXPage;

// Makes a collage: a layout made on the fly that covers the page (or its
// whole double page with the bleed) with one photo area per photo. The
// space is split in two again and again; which photos go to each part and
// across which side the cut runs follow the photos' shapes, so that no
// frame cuts its photo to a strip (KXCollageSplitPlanner). Each cut varies
// at random around the one that fits best, the deeper the more, but never
// so far that a frame strays from its photo's shape beyond the plan.
class KXAutoCollageGenerator
{
public:
    KXAutoCollageGenerator(const KXFotoList& fotos, KXPage* page, bool wholeDoublePage);
    // One modification, the caller's to own (it hands it to KXMacroDoModifications).
    QList<KXPageModification*> createCollage();

    // The steps, open for the tests. The space in page units, the bleed
    // lying left of and above 0.
    QRect totalSpace() const;
    // Photo areas for the first count photos in the inclusive rectangle, as
    // fractions of the page's usable size; photos beyond the list count as 3:2.
    QList<KXTemplateAreaDefinition> distributeImagesToRect(int count, const QRect& rect, double fairness) const;
    static int randomizeFairness(int value, int bound, double fairness);
    static double reduceFairness(double fairness);
    static KXUnconfiguredTemplate createLayoutTemplateSkeleton(KXPage* page);

private:
    QList<KXTemplateAreaDefinition> distributeImagesToRect(const KXCollageSplitPlanner& planner, int first, int count,
                                                           const QRect& rect, double fairness) const;
    // The shapes (width / height) of the first count photos.
    QList<double> fotoAspects(int count) const;

    KXFotoList myFotos;
    KXPage* myPage;
    bool myWholeDoublePage;
};
