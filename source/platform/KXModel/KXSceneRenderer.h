#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include <memory>

class KXAreaAbstract;
class KXBorderConfig;
class KXShadowConfig;
class KXAreaSVG;
class KXAreaWithClipart;
class KXAreaText;
class QTextDocument;
class QTransform;
class KXPage;
class KXScene;
class QPainter;

// Draws double pages, pages and areas as the customer will see them: white
// pages, photos filling their areas, texts, the border of a decoration at
// its position, shaped corners and transparency. The canvas, the storyboards and the previews share it.
//
// Photos are read at the size they are drawn. Views on the screen draw
// with PhotosInBackground: a photo not read yet shows as a placeholder and
// the thumbnail cache announces when it is there; pictures that leave the
// program (previews, production) wait for every photo.
class KXSceneRenderer
{
public:
    // PhotosInBackgroundLater: read after what views in front ask for (the
    // storyboard's pictures after the canvas's).
    enum PhotoLoading { WaitForPhotos, PhotosInBackground, PhotosInBackgroundLater };

    // The pages of the double page side by side (joined at the spine), scaled to fit the size and
    // centred; what lies beside the product stays transparent. complete tells whether every photo
    // was drawn (no placeholder).
    static QImage renderIntoImage(const KXScene* scene, const QSize& size, PhotoLoading loading = WaitForPhotos,
                                  bool* complete = nullptr);
    // The double page drawn straight into the painter (at its device's
    // resolution), fitted into the target keeping its proportions; photos
    // are waited for. The painter's state is kept.
    static void renderInto(QPainter& painter, const KXScene* scene, const QRectF& target);
    static QImage renderPageIntoImage(const KXPage* page, const QSize& size);
    // One area in page units, into its own rectangle (without its angle).
    // False when a placeholder or a preview stands in for a photo still
    // being read; placeholder tells whether it was the placeholder (no
    // picture of the photo at hand yet).
    static bool paintArea(QPainter& painter, const KXAreaAbstract* area, const QRectF& rect,
                          PhotoLoading loading = WaitForPhotos, bool* placeholder = nullptr);
    // What the area shows, without its shadow and border (production
    // writes those into files of their own).
    static bool paintContent(QPainter& painter, const KXAreaAbstract* area, const QRectF& rect,
                             PhotoLoading loading = WaitForPhotos, bool* placeholder = nullptr);
    // The clipart an area carries (a clipart area's picture, a frame).
    static void paintClipart(QPainter& painter, const KXAreaWithClipart* area, const QRectF& rect);
    // How far inside the area's edge the middle of its border line runs
    // (negative: outside), by the border's position, width and gap.
    static qreal borderLineInset(const KXBorderConfig& border);
    // How far the area's border reaches beyond its edge (0 for none).
    static qreal borderReach(const KXBorderConfig& border);
    // How far the shadow reaches beyond the area's frame on any side.
    static qreal shadowReach(const KXShadowConfig& shadow);
    // The text of a text area laid out for its frame (as much of it as the
    // frame shows, laid out once and kept: KXTextLayoutCache), and the
    // transform that puts the document onto the frame. overflows tells
    // whether lines are cut off at the frame's lower edge. Views on the
    // screen ask with PhotosInBackground: a long text not laid out yet is
    // laid out aside and the answer is null until
    // KXTextLayoutCache::layoutReady(); a changed text shows as it was
    // until then, and current turns false.
    static std::shared_ptr<QTextDocument> layoutText(const KXAreaText* text, const QRectF& rect, QTransform* toFrame,
                                                     bool* overflows = nullptr, PhotoLoading loading = WaitForPhotos,
                                                     bool* current = nullptr);
    // The part of the image that fills a frame of the given proportions
    // (centred, cutting off what sticks out).
    static QRectF coverSource(const QSizeF& imageSize, const QSizeF& frame);
    // The page's number where the product's page-number settings put it;
    // nothing on cover pages or while the product shows no page numbers.
    static void paintPageNumber(QPainter& painter, const KXPage* page, const QPointF& topLeft);
    // What the page's background or theme template brings: an image, a
    // multi-colour or a colour; nothing without one. False while a photo
    // set as background is still being read (PhotosInBackground): the
    // template or a preview of the photo shows meanwhile.
    static bool paintBackground(QPainter& painter, const KXPage* page, const QPointF& topLeft,
                                PhotoLoading loading = WaitForPhotos);
    // False when the page has no photo as background or it is not read
    // yet; pending tells whether a sharper picture of it is still to come.
    static bool paintPhotoBackground(QPainter& painter, const KXPage* page, const QPointF& topLeft,
                                     PhotoLoading loading = WaitForPhotos, bool* pending = nullptr);

    // The border of the area's decoration alone (production writes it
    // into a file of its own).
    static void paintBorder(QPainter& painter, const KXAreaAbstract* area, const QRectF& rect);

private:
    static void paintDesign(QPainter& painter, const KXAreaSVG* design, const QRectF& rect);
    static void paintShadow(QPainter& painter, const KXAreaAbstract* area, const QRectF& rect);
    static QPointF shadowOffset(const KXShadowConfig& shadow);
    static bool paintPage(QPainter& painter, const KXPage* page, const QPointF& topLeft, PhotoLoading loading);
    // The parts of a legacy map behind the whole double page that reach onto
    // this page from the first page, which holds the map.
    static bool paintSpreadMaps(QPainter& painter, const KXPage* page, const QPointF& topLeft, PhotoLoading loading);
    static QImage renderPages(const QList<KXPage*>& pages, const QSize& size, PhotoLoading loading, bool* complete);
};
