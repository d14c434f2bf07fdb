#pragma once

#include <QStringList>

class KXModel;

// The photo book of the benchmark (A4 portrait): 50 double pages of two A4 pages, each
// double page with four photo areas (one photo file each), a caption and a
// clipart.
class BenchBook
{
public:
    static const int DOUBLE_PAGES = 50;
    static const int PHOTOS_PER_DOUBLE_PAGE = 4;
    // The book filled with the photos in their order (one per photo area).
    static KXModel* create(const QStringList& photos);
};
