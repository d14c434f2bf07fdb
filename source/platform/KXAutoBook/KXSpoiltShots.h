#pragma once

#include "KXBookSelection.h"
#include "KXPhotoAnalysis.h"

#include <QVector>

// Finds the shots that came out far worse than the best shot of their
// moment: the blurred or far too dark repeat of what another shot of the
// same moment shows well. A book never takes such a shot to fill a page;
// fewer, larger photos look better than a spoilt one beside the good one.
// Photos whose picture could not be analysed are never spoilt, nor do they
// set their moment's best.
class KXSpoiltShots
{
public:
    // A shot is spoilt below this share of its moment's best aesthetics score.
    static constexpr double FAR_BELOW_THE_BEST = 0.5;

    // For each photo, in the order of the facts, whether it is spoilt; the
    // moments are those of the selection made of the same facts.
    static QVector<bool> find(const QVector<KXPhotoAnalysis>& facts, const KXBookSelection::Result& selection);
};
