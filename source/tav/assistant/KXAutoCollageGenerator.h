#pragma once

#include "KXPageModification.h"

#include <QList>
#include <random>

// Lays photos out as a collage: a grid of cells that keeps a margin to the
// page edges and a gap between the photos; with the whole double page the
// photos are shared out over its pages.
class KXAutoCollageGenerator
{
public:
    KXAutoCollageGenerator(const KXFotoList& fotos, KXPage* page, bool wholeScene);
    QList<KXPageModification> createCollage();

    // The cells for count photos on a page of the size, row by row.
    static QList<QRectF> gridFor(int count, const QSizeF& pageSize);

private:
    KXFotoList myFotos;
    KXPage* myPage;
    bool myWholeScene;
    std::mt19937 myRandom;
};
