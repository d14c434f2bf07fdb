#pragma once

#include "KXFoto.h"
#include "KXPageModification.h"
#include "KXTemplateAreaDefinition.h"
#include "KXUnconfiguredTemplate.h"

#include <QList>
#include <QRect>

class KXPage;

// Makes a collage: a layout made on the fly that covers the page (or its
// whole double page with the bleed) with one photo area per photo. The
// space is split in two again and again, each part getting a share of the
// photos and of the space that varies at random around the fair one; the
// deeper the split, the more it may vary.
class KXAutoCollageGenerator
{
public:
    KXAutoCollageGenerator(const KXFotoList& fotos, KXPage* page, bool wholeDoublePage);
    // One modification, the caller's to own (it hands it to KXMacroDoModifications).
    QList<KXPageModification*> createCollage();

    // The steps, open for the tests. The space in page units, the bleed
    // lying left of and above 0.
    QRect totalSpace() const;
    // Photo areas for count photos in the inclusive rectangle, as fractions
    // of the page's usable size.
    QList<KXTemplateAreaDefinition> distributeImagesToRect(int count, const QRect& rect, double fairness) const;
    static int randomizeFairness(int value, int bound, double fairness);
    static double reduceFairness(double fairness);
    static KXUnconfiguredTemplate createLayoutTemplateSkeleton(KXPage* page);

private:
    KXFotoList myFotos;
    KXPage* myPage;
    bool myWholeDoublePage;
};
