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
// space is split in two again and again: about half the photos go to each
// part, the cut runs across the width of a space wider than tall and
// across its height otherwise, and lies at the first part's share of the
// photos, varied at random by up to the unfairness (one minus the
// fairness), which grows with every level of splitting.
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
