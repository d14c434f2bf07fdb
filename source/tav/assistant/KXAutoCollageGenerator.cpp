#include "KXAutoCollageGenerator.h"

#include "KXScene.h"

#include <QtMath>
#include <algorithm>

namespace {
// Margin to the page edges and gap between photos, as shares of the page's
// shorter side.
const qreal MARGIN_SHARE = 0.05;
const qreal GAP_SHARE = 0.02;
}

KXAutoCollageGenerator::KXAutoCollageGenerator(const KXFotoList& fotos, KXPage* page, bool wholeScene)
    : myFotos(fotos), myPage(page), myWholeScene(wholeScene), myRandom(std::random_device{}())
{
}

QList<QRectF> KXAutoCollageGenerator::gridFor(int count, const QSizeF& pageSize)
{
    QList<QRectF> cells;
    if (count < 1 || pageSize.isEmpty())
        return cells;
    const qreal shorter = qMin(pageSize.width(), pageSize.height());
    const qreal margin = shorter * MARGIN_SHARE;
    const qreal gap = shorter * GAP_SHARE;
    const QRectF usable(margin, margin, pageSize.width() - 2 * margin, pageSize.height() - 2 * margin);
    // As many columns as make the cells closest to the page's own shape.
    const int columns = qMax(1, qMin(count, qCeil(qSqrt(count * usable.width() / usable.height()))));
    const int rows = (count + columns - 1) / columns;
    const qreal cellHeight = (usable.height() - gap * (rows - 1)) / rows;
    for (int row = 0; row < rows; ++row) {
        // The last row may hold fewer photos; its cells widen to fill it.
        const int inRow = qMin(columns, count - row * columns);
        const qreal cellWidth = (usable.width() - gap * (inRow - 1)) / inRow;
        for (int column = 0; column < inRow; ++column)
            cells << QRectF(usable.left() + column * (cellWidth + gap), usable.top() + row * (cellHeight + gap),
                            cellWidth, cellHeight);
    }
    return cells;
}

QList<KXPageModification> KXAutoCollageGenerator::createCollage()
{
    QList<KXPageModification> modifications;
    if (!myPage || myFotos.isEmpty())
        return modifications;
    QList<KXPage*> pages{myPage};
    if (myWholeScene && myPage->scene())
        pages = myPage->scene()->pages();
    // Each collage looks a little different: the photos change places.
    KXFotoList fotos = myFotos;
    std::shuffle(fotos.begin(), fotos.end(), myRandom);
    const int pageCount = qMin(pages.size(), fotos.size());
    int taken = 0;
    for (int i = 0; i < pageCount; ++i) {
        const int share = (fotos.size() - taken) / (pageCount - i);
        KXFotoList part;
        for (int k = taken; k < taken + share; ++k)
            part << fotos.at(k);
        taken += share;
        modifications << KXPageModification(pages.at(i), gridFor(part.size(), pages.at(i)->size()), part);
    }
    return modifications;
}
