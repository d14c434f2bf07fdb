#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>

class KXAreaAbstract;
class KXPage;
class KXScene;
class QPainter;

// Draws double pages, pages and areas as the customer will see them: white
// pages, photos filling their areas, texts, the border of a decoration and
// its transparency. The canvas, the storyboards and the previews share it.
class KXSceneRenderer
{
public:
    // The pages of the double page side by side (joined at the spine), scaled to fit the size and
    // centred; what lies beside the product stays transparent.
    static QImage renderIntoImage(const KXScene* scene, const QSize& size);
    static QImage renderPageIntoImage(const KXPage* page, const QSize& size);
    // One area in page units, into its own rectangle (without its angle).
    static void paintArea(QPainter& painter, const KXAreaAbstract* area, const QRectF& rect);
    // The part of the image that fills a frame of the given proportions
    // (centred, cutting off what sticks out).
    static QRectF coverSource(const QSizeF& imageSize, const QSizeF& frame);

private:
    static void paintPage(QPainter& painter, const KXPage* page, const QPointF& topLeft);
    static QImage renderPages(const QList<KXPage*>& pages, const QSize& size);
};
