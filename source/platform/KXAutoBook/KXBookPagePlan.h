#pragma once

#include "KXPhotoAnalysis.h"

#include <QStringList>
#include <QVector>

// Spreads the chosen photos over the pages of a book with the photo-selection
// library's distribution: in capture order, each moment starting on a
// double page of its own as far as the pages allow, and a turn of the page
// falling where the time and place between two photos is largest. The
// book's first page faces the inside of the front cover and its last one
// the back cover, as the library's double pages expect.
class KXBookPagePlan
{
public:
    // The positions of the photos on each of pageCount pages; the moment of
    // each photo as the selection found it (an empty one is a moment of its own).
    static QVector<QVector<int>> plan(const QVector<KXPhotoAnalysis>& photos, const QStringList& momentIds,
                                      int pageCount, int maxPerPage);
};
