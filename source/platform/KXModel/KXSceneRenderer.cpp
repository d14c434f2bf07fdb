/*
 * Turns a scene's pages into pixels, either in an image of their own or straight into a caller's
 * painter. The entry points scale and centre the pages, then paint each page in layers: white
 * ground, background, map parts from other pages, areas, page number. An area is drawn as shadow,
 * content and border, and its content depends on the area's class. Nothing is kept here between
 * calls: pictures come from the thumbnail cache and laid-out texts from the text layout cache. The
 * loading mode is handed down through the calls, and a bool comes back up that turns false as soon
 * as something shown is still provisional.
 */
#include "KXSceneRenderer.h"

#include <QtMath>
#include <cmath>

#include "KXModel.h"
#include "KXPageNumberConfig.h"
#include <QFontMetricsF>
#include <QPainterPath>

#include "KXAreaBackground.h"
#include "KXAreaCalendarium.h"
#include "KXAreaClipart.h"
#include "KXCalendariumPainter.h"
#include "KXMapAreaPainter.h"
#include "KXMaskPainter.h"
#include "KXAreaFotoAbstract.h"
#include "KXAreaSVG.h"
#include "KXCssSheetRules.h"
#include "KXAreaText.h"
#include "KXTemplateLayerType.h"
#include "KXTemplateRegistry.h"
#include "KXAreaType.h"
#include "KXDecorationRegistry.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXTextLayoutCache.h"
#include "KXThumbnailCache.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>
#include <QThread>
#include <QTransform>
#include <memory>

// The frame is scaled to the largest size of its own proportions that fits in the image, and the
// rest is cut off evenly on both sides. An image of 4000x3000 for a square frame gives a cut of
// 3000x3000 starting at x 500. If either size is empty there are no proportions to keep, so the
// whole image is returned.
QRectF KXSceneRenderer::coverSource(const QSizeF& imageSize, const QSizeF& frame)
{
    if (imageSize.isEmpty() || frame.isEmpty())
        return QRectF(QPointF(), imageSize);
    const QSizeF cut = frame.scaled(imageSize, Qt::KeepAspectRatio);
    return QRectF(QPointF((imageSize.width() - cut.width()) / 2, (imageSize.height() - cut.height()) / 2), cut);
}

namespace {
// Only the storyboard's mode waits behind the others. WaitForPhotos would map to Shown too, but
// the callers use this only when they do not wait.
KXThumbnailCache::Urgency urgencyOf(KXSceneRenderer::PhotoLoading loading)
{
    return loading == KXSceneRenderer::PhotosInBackgroundLater ? KXThumbnailCache::Urgency::Later
                                                               : KXThumbnailCache::Urgency::Shown;
}

// The size in device pixels a rectangle of the painter's units covers.
QSize pixelSize(const QPainter& painter, const QRectF& rect)
{
    // The world transform holds the zoom and the area's angle, but not the device pixel ratio, so
    // that is multiplied in. mapRect gives the upright bounding rectangle: a square of 100 turned
    // by 45 degrees asks for about 141x141.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // At least one pixel each way, so that a tiny area at a small zoom never asks the cache for an
    // empty size.
    return (painter.worldTransform().mapRect(rect).size() * ratio).toSize().expandedTo(QSize(1, 1));
}
}

bool KXSceneRenderer::paintArea(QPainter& painter, const KXAreaAbstract* area, const QRectF& rect, PhotoLoading loading,
                                bool* placeholder)
{
    // The order matters: the shadow must lie under the content and the border over its edge. Only
    // the content can be unfinished, so it alone decides the result.
    paintShadow(painter, area, rect);
    const bool complete = paintContent(painter, area, rect, loading, placeholder);
    paintBorder(painter, area, rect);
    return complete;
}

bool KXSceneRenderer::paintContent(QPainter& painter, const KXAreaAbstract* area, const QRectF& rect,
                                   PhotoLoading loading, bool* placeholder)
{
    bool complete = true;
    // Set before any branch, so that the caller gets a defined answer for areas that are no photos
    // as well.
    if (placeholder)
        *placeholder = false;
    painter.save();
    // Multiplied rather than set, so that an opacity the caller gave the painter still counts.
    // Shadow and border do the same for themselves, since this one ends with the restore below.
    painter.setOpacity(painter.opacity() * area->opacity());
    const KXAreaDecoration decoration = area->decoration();
    const KXCornersConfiguration corners = decoration.cornersConfiguration();
    // Shaped corners cut the content; the border follows the same outline.
    if (corners.isEnabled())
        painter.setClipPath(corners.createOutline(rect), Qt::IntersectClip);
    if (const auto* photo = qobject_cast<const KXAreaFotoAbstract*>(area)) {
        // A photo area that is empty or holds a QR code draws nothing here and counts as complete.
        if (photo->hasContent() && !photo->isOfType(KXAreaTypeQRCode)) {
            KXThumbnailCache* cache = KXThumbnailCache::instance();
            const QString path = photo->foto().path();
            const QSize frame = pixelSize(painter, rect);
            bool pending = false;
            // A photo turned in its frame is read at the turned frame's size.
            const int turn = photo->contentRotation();
            // The picture is turned only after it is read, so a quarter turn swaps the sides asked
            // for: a frame of 300x200 pixels at 90 degrees reads for 200x300, which becomes
            // 300x200 once turned.
            const QSize readSize = turn % 180 == 0 ? frame : frame.transposed();
            QImage image = loading == WaitForPhotos
                               ? cache->thumbnail(path, readSize)
                               : cache->requestThumbnail(path, readSize, &pending, urgencyOf(loading));
            // A picture can be there while pending is still true: it is a preview, drawn like the
            // final one, but the area stays incomplete so that the caller knows to paint again.
            // While waiting, pending stays false, so an unreadable photo counts as complete
            // although only the plain fill shows.
            complete = !pending;
            if (!image.isNull() && turn != 0)
                image = image.transformed(QTransform().rotate(turn));
            // The placeholder of a photo still being read is the one of an unreadable photo.
            if (!image.isNull()) {
                // Worked out from the turned image, because the part is cut from that one. The
                // mask painter draws the photo itself when it returns true; otherwise it is drawn
                // plainly.
                const QRectF visible = photo->visiblePart(image.size());
                if (!KXMaskPainter::paint(painter, photo, rect, frame, image, visible))
                    painter.drawImage(rect, image, visible);
            } else
                painter.fillRect(rect, QColor(0xdd, 0xe8, 0xf3));
            if (placeholder)
                *placeholder = pending && image.isNull();
        }
    } else if (const auto* clipart = qobject_cast<const KXAreaClipart*>(area)) {
        paintClipart(painter, clipart, rect);
    } else if (const auto* text = qobject_cast<const KXAreaText*>(area)) {
        if (text->backgroundColor().alpha() > 0)
            painter.fillRect(rect, text->backgroundColor());
        if (text->hasContent()) {
            QTransform toFrame;
            bool current = true;
            const std::shared_ptr<QTextDocument> document =
                layoutText(text, rect, &toFrame, nullptr, loading, &current);
            // A long text being laid out aside shows once it is; a changed
            // one shows as it was until then.
            complete = current;
            if (document) {
                painter.save();
                // Clipped before the document's transform is applied, since rect is in area units
                // and not in the document's pixels. The inner save keeps both away from what
                // follows.
                painter.setClipRect(rect, Qt::IntersectClip);
                // Combined with the painter's transform, not replacing it, or the page's position,
                // angle and zoom would be lost.
                painter.setTransform(toFrame, true);
                // Only the lines within the frame are drawn.
                document->drawContents(&painter, toFrame.inverted().mapRect(rect));
                painter.restore();
            }
        }
    } else if (const auto* calendarium = qobject_cast<const KXAreaCalendarium*>(area)) {
        KXCalendariumPainter::paint(painter, calendarium, rect);
    } else if (const auto* design = qobject_cast<const KXAreaSVG*>(area)) {
        paintDesign(painter, design, rect);
    } else if (area->isOfType(KXAreaTypeTileMap | KXAreaTypeLegacyMap | KXAreaTypeLegacyMapBackground)) {
        complete = KXMapAreaPainter::paint(painter, area, rect, loading == WaitForPhotos);
    }
    painter.restore();
    return complete;
}

void KXSceneRenderer::paintClipart(QPainter& painter, const KXAreaWithClipart* area, const QRectF& rect)
{
    // A clipart shows its picture when it has one, else its colour.
    const QString id = area->abstractDecorationDesignElementID().toString();
    // An id the registry knows leads to its bundled image file; any other id is itself handed to
    // the cache as the path.
    const QString bundled = KXDecorationRegistry::instance()->imageFile(KXDesignElementID(id));
    const QImage image = area->clipartConfiguration().appliedTo(
        KXThumbnailCache::instance()->thumbnail(bundled.isEmpty() ? id : bundled));
    if (!image.isNull())
        painter.drawImage(rect, image, QRectF(QPointF(), image.size()));
    else if (area->customColor().isValid())
        painter.fillRect(rect, area->customColor());
}

// A width of 10 and a gap of 4 give -5 outside, 0 centred, -9 outside with gap, 9 inside with gap
// and 5 inside. An unknown position is treated as inside, and an invalid width or gap counts as 0.
qreal KXSceneRenderer::borderLineInset(const KXBorderConfig& border)
{
    const qreal width = border.nominalWidth().isValid() ? border.nominalWidth().value() : 0;
    const qreal gap = border.gap().isValid() ? border.gap().value() : 0;
    switch (border.borderPosition()) {
    case KXBorderPositionOutside:
        return -width / 2;
    case KXBorderPositionCentered:
        return 0;
    case KXBorderPositionOutsideGap:
        return -(gap + width / 2);
    case KXBorderPositionInsideGap:
        return gap + width / 2;
    case KXBorderPositionInside:
    default:
        return width / 2;
    }
}

QPointF KXSceneRenderer::shadowOffset(const KXShadowConfig& shadow)
{
    // The light comes from the angle (counter-clockwise from the right, as on
    // a dial); the shadow falls the other way: 135 degrees casts it down right.
    const qreal distance = shadow.distance().isValid() ? shadow.distance().value() : 0;
    const qreal radians = qDegreesToRadians(qreal(shadow.angle().degrees()));
    // The y axis points down, so the sine keeps its sign while the cosine is reversed. With a
    // distance of 10, light from 0 degrees gives (-10, 0), a shadow to the left, and light from 90
    // degrees gives (0, 10), straight down.
    return QPointF(-std::cos(radians) * distance, std::sin(radians) * distance);
}

// Must stay in step with paintShadow, whose widest layer grows by half the blur around the
// overhang. One figure serves all four sides, so the larger part of the offset is taken: distance
// 10 at 135 degrees, overhang 2 and blur 6 give 7.07 + 2 + 3, about 12.07.
qreal KXSceneRenderer::shadowReach(const KXShadowConfig& shadow)
{
    if (!shadow.enabled() || shadow.intensityInPercent() <= 0)
        return 0;
    const QPointF offset = shadowOffset(shadow);
    const qreal blur = shadow.blur().isValid() ? shadow.blur().value() : 0;
    const qreal overhang = shadow.overhang().isValid() ? shadow.overhang().value() : 0;
    return qMax(std::abs(offset.x()), std::abs(offset.y())) + overhang + blur / 2;
}

void KXSceneRenderer::paintShadow(QPainter& painter, const KXAreaAbstract* area, const QRectF& rect)
{
    const KXAreaDecoration decoration = area->decoration();
    const KXShadowConfig shadow = decoration.shadowConfig();
    if (!shadow.enabled() || shadow.intensityInPercent() <= 0)
        return;
    const qreal blur = shadow.blur().isValid() ? shadow.blur().value() : 0;
    const qreal overhang = shadow.overhang().isValid() ? shadow.overhang().value() : 0;
    const QRectF cast = rect.translated(shadowOffset(shadow)).adjusted(-overhang, -overhang, overhang, overhang);
    const KXCornersConfiguration corners = decoration.cornersConfiguration();
    // The soft edge as layers from wide and faint to narrow: where all of
    // them lie the shadow reaches its intensity.
    const int layers = blur > 0 ? 8 : 1;
    const qreal intensity = qBound(0, shadow.intensityInPercent(), 100) / 100.0;
    // Stacked layers each let through 1 - alpha, so the alpha of one is found with the root: 50
    // percent over 8 layers gives about 0.083 each, and 0.917 to the 8th is 0.5 again. The limit
    // of 0.999 keeps full intensity soft: at exactly 1 every layer would be opaque and the edge
    // hard.
    const qreal layerAlpha = 1.0 - std::pow(1.0 - qMin(intensity, 0.999), 1.0 / layers);
    painter.save();
    painter.setOpacity(painter.opacity() * area->opacity());
    painter.setPen(Qt::NoPen);
    QColor colour(Qt::black);
    colour.setAlphaF(layerAlpha);
    painter.setBrush(colour);
    for (int layer = 0; layer < layers; ++layer) {
        // Runs evenly from half the blur outside to half the blur inside the cast shape. A blur of
        // 14 gives 7, 5, 3, 1, -1, -3, -5, -7. The negative steps can use up a small shape
        // altogether, and those layers are skipped.
        const qreal grow = layers == 1 ? 0 : blur / 2 - blur * layer / (layers - 1);
        const QRectF shape = cast.adjusted(-grow, -grow, grow, grow);
        if (shape.width() <= 0 || shape.height() <= 0)
            continue;
        if (corners.isEnabled())
            painter.drawPath(corners.createOutline(shape));
        else
            painter.drawRect(shape);
    }
    painter.restore();
}

// Half the line's width lies on each side of its middle, and the inset is counted inwards. A width
// of 10 reaches 10 when outside, 5 when centred and 0 when inside; a line set inside with a gap
// would come out negative and is held at 0.
qreal KXSceneRenderer::borderReach(const KXBorderConfig& border)
{
    if (!border.isEnabled() || !border.nominalWidth().isValid() || border.nominalWidth().value() <= 0)
        return 0;
    return qMax<qreal>(0, border.nominalWidth().value() / 2 - borderLineInset(border));
}

void KXSceneRenderer::paintBorder(QPainter& painter, const KXAreaAbstract* area, const QRectF& rect)
{
    const KXAreaDecoration decoration = area->decoration();
    const KXBorderConfig border = decoration.borderConfig();
    // A width of 0 must not get through to the pen: Qt draws such a pen as a line one pixel wide
    // at any zoom.
    if (!border.isEnabled() || !border.nominalWidth().isValid() || border.nominalWidth().value() <= 0)
        return;
    const qreal width = border.nominalWidth().value();
    painter.save();
    painter.setOpacity(painter.opacity() * area->opacity());
    painter.setPen(QPen(border.color().isValid() ? border.color() : QColor(Qt::white), width, Qt::SolidLine,
                        Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // The outline is built from the same corners that clip the content, moved by the inset, so
    // border and content keep one shape.
    painter.drawPath(decoration.cornersConfiguration().createOutline(rect, borderLineInset(border)));
    painter.restore();
}

bool KXSceneRenderer::paintPage(QPainter& painter, const KXPage* page, const QPointF& topLeft, PhotoLoading loading)
{
    bool complete = true;
    painter.fillRect(QRectF(topLeft, page->size()), Qt::white);
    complete = paintBackground(painter, page, topLeft, loading);
    // Joined with &= and not &&, so that every layer is still painted, and its photos asked for,
    // after an earlier one reported itself incomplete.
    complete &= paintSpreadMaps(painter, page, topLeft, loading);
    for (const KXAreaAbstract* area : page->areas()) {
        const QRectF rect = area->rect().translated(topLeft);
        painter.save();
        // Areas turn about their centre, so the origin is moved there and the area is drawn in a
        // rectangle around it. The page number comes after the loop and so lies above all areas.
        painter.translate(rect.center());
        painter.rotate(area->angle());
        complete &= paintArea(painter, area, QRectF(-rect.width() / 2, -rect.height() / 2, rect.width(), rect.height()),
                              loading);
        painter.restore();
    }
    paintPageNumber(painter, page, topLeft);
    return complete;
}

// Areas are painted with their own page, so a map that reaches over the spine would be missing on
// the neighbour. The legacy map backgrounds of every other page in the scene are therefore drawn
// again here, moved into this page's coordinates. A scene with a single page has nothing to add.
bool KXSceneRenderer::paintSpreadMaps(QPainter& painter, const KXPage* page, const QPointF& topLeft,
                                      PhotoLoading loading)
{
    const KXScene* scene = page->scene();
    if (!scene || scene->pages().size() < 2)
        return true;
    // The pages lie side by side; each one's left edge on the double page.
    QList<qreal> lefts;
    qreal x = 0;
    for (const KXPage* other : scene->pages()) {
        lefts << x;
        x += other->size().width();
    }
    // The page must be in its scene's list, as the index is used unchecked. The cast is there only
    // because the list holds non-const pointers.
    const qreal own = lefts.at(scene->pages().indexOf(const_cast<KXPage*>(page)));
    const QRectF pageRect(topLeft, page->size());
    bool complete = true;
    for (int i = 0; i < scene->pages().size(); ++i) {
        const KXPage* other = scene->pages().at(i);
        if (other == page)
            continue;
        for (const KXAreaAbstract* area : other->findSomeAreas(KXAreaTypeLegacyMapBackground)) {
            // With pages 2000 wide, a map at x 0 of the first page is moved by 0 - 2000 for the
            // second, so it begins 2000 units left of that page and shows only what crosses the
            // spine.
            const QRectF rect = area->rect().translated(topLeft + QPointF(lefts.at(i) - own, 0));
            if (!rect.intersects(pageRect))
                continue;
            painter.save();
            // Without the clip the map would also paint over the neighbouring page, covering areas
            // already drawn there.
            painter.setClipRect(pageRect, Qt::IntersectClip);
            complete &= paintArea(painter, area, rect, loading);
            painter.restore();
        }
    }
    return complete;
}

namespace {
// KXImageBackgroundPosition of a photo that spans the double page.
constexpr int DOUBLE_PAGE_PHOTO = 8;
}

bool KXSceneRenderer::paintPhotoBackground(QPainter& painter, const KXPage* page, const QPointF& topLeft,
                                           PhotoLoading loading, bool* pending)
{
    if (pending)
        *pending = false;
    const KXAreaBackground* background = page->backgroundArea();
    if (!background || !background->hasFoto())
        return false;
    const QRectF rect(topLeft, page->size());
    // A photo over the double page is laid over both pages as one picture;
    // each page draws its own part of it.
    QRectF spread = rect;
    const KXScene* scene = page->scene();
    // The spread is the rectangle of all pages together, seen from this one. For the right one of
    // two pages of 2000x3000 it begins 2000 units to the left and is 4000x3000.
    if (background->fotoPosition() == DOUBLE_PAGE_PHOTO && scene && scene->pages().size() > 1) {
        qreal before = 0;
        qreal width = 0;
        for (const KXPage* other : scene->pages()) {
            if (other == page)
                before = width;
            width += other->size().width();
        }
        spread = QRectF(topLeft.x() - before, topLeft.y(), width, page->size().height());
    }
    KXThumbnailCache* cache = KXThumbnailCache::instance();
    const QString path = background->foto().path();
    // Asked for at the size of the whole spread, not of the page, since each page cuts its part
    // out of the one picture.
    const QSize size = pixelSize(painter, spread);
    // A page-sized photo is a full decode: never on the canvas's thread.
    const QImage image = loading == WaitForPhotos ? cache->thumbnail(path, size)
                                                  : cache->requestThumbnail(path, size, pending, urgencyOf(loading));
    // Pending may be true here. The caller then paints the template for the time being and still
    // reports the background as unfinished.
    if (image.isNull())
        return false;
    const QRectF source = coverSource(image.size(), spread.size());
    // Image pixels per page unit. An image of 8000x6000 over a spread of 4000x3000 gives 2, so the
    // right page takes the part from x 4000 with a width of 4000.
    const qreal scale = source.width() / spread.width();
    const QRectF part(source.x() + (rect.x() - spread.x()) * scale, source.y(), rect.width() * scale,
                      source.height());
    painter.drawImage(rect, image, part);
    return true;
}

// The first source that yields something wins: photo, template image, multi-colour, style sheet
// colour, plain template colour. After a photo that is not there yet, each later return still
// gives !pending, so a template standing in for it is not mistaken for the final picture.
bool KXSceneRenderer::paintBackground(QPainter& painter, const KXPage* page, const QPointF& topLeft,
                                      PhotoLoading loading)
{
    // A photo set as the page's background covers any template.
    bool pending = false;
    if (paintPhotoBackground(painter, page, topLeft, loading, &pending))
        return !pending;
    // A background template of its own comes before the one a theme brings.
    KXConfiguredTemplate background = page->currentTemplate(KXTemplateLayerType::Background);
    if (!background.isValid())
        background = page->currentTemplate(KXTemplateLayerType::ThemeLayers);
    if (!background.isValid())
        return !pending;
    const QRectF rect(topLeft, page->size());
    const KXUnconfiguredTemplate facts = background.unconfiguredTemplate();
    // The template's image is fetched with the call used for waiting, whatever the loading mode,
    // so it never makes the background pending.
    const QImage image = facts.backgroundImage().isEmpty()
                             ? QImage()
                             : KXThumbnailCache::instance()->thumbnail(facts.backgroundImage(), pixelSize(painter, rect));
    if (!image.isNull()) {
        painter.drawImage(rect, image, coverSource(image.size(), rect.size()));
        return !pending;
    }
    const KXMultiColorConfig colors = background.multiColorConfig();
    if (colors.isValid() && colors.hue() >= 0) {
        // The hue at full strength, faded towards white by the fading (0..100).
        const int fading = qBound(0, colors.fading(), 100);
        // Fading lowers the saturation only: 0 gives 255, 25 gives 191, and 100 gives 0, which at
        // the fixed value of 240 is a very light grey.
        painter.fillRect(rect, QColor::fromHsv(colors.hue(), 255 * (100 - fading) / 100, 240));
        return !pending;
    }
    // A theme's style sheet may give its background another colour.
    const QColor sheetColor = KXCssSheetRules(background.availableCssSheets().rules(background.effectiveCssSheetTitle()))
                                  .color(QStringLiteral("background"));
    const QColor color = sheetColor.isValid() ? sheetColor : facts.backgroundColor();
    if (color.isValid())
        painter.fillRect(rect, color);
    return !pending;
}

void KXSceneRenderer::paintDesign(QPainter& painter, const KXAreaSVG* design, const QRectF& rect)
{
    // A design area takes the first colour its style sheet names.
    const KXConfiguredTemplate theme = KXTemplateRegistry::instance()->findTemplateByDesignElementId(design->design());
    const KXCssSheetTitleIdMap sheets = theme.availableCssSheets();
    // A sheet name the theme does not know falls back to the theme's default sheet. If the sheet
    // then names no colour, nothing is painted.
    const QString title = sheets.contains(design->currentCssSheetName()) ? design->currentCssSheetName()
                                                                         : sheets.defaultCssSheetTitle();
    const QColor color = KXCssSheetRules(sheets.rules(title)).anyColor();
    if (color.isValid())
        painter.fillRect(rect, color);
}

void KXSceneRenderer::paintPageNumber(QPainter& painter, const KXPage* page, const QPointF& topLeft)
{
    const KXModel* product = page ? page->model() : nullptr;
    if (!product || !product->pageNumberingAllowed())
        return;
    const KXPageNumberConfig config = product->pageNumberConfig();
    const int number = page->visiblePageNumber();
    if (!config.isVisible() || number <= 0)
        return;
    // Page units and stored distances are both tenths of a millimetre.
    const auto units = [](const KXDistance& distance) { return distance.isValid() ? distance.value() : 200; };
    // A distance that is not set counts as 200 units, which is 20 mm.
    const qreal horizontal = units(config.textFormat.indentMargin());
    const qreal vertical = units(config.textFormat.verticalIndentMargin());
    QFont font = config.textFormat.font();
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : 10;
    // The size is set in pixels because one painter unit is a tenth of a millimetre here; a point
    // size would depend on the device's resolution. 10 points become 10 * 25.4 / 72 * 10 = 35.3,
    // so 35. A font without a point size is taken as 10 points.
    font.setPixelSize(qMax(1, qRound(points * 25.4 / 72.0 * 10.0)));
    const QString text = config.textForPage(number);
    const QFontMetricsF metrics(font);
    const QSizeF textSize(metrics.horizontalAdvance(text), metrics.height());
    const QSizeF pageSize = page->size();
    const KXScene* doublePage = page->scene();
    // The outer edge of a left page is its left one.
    const bool leftPage = doublePage && doublePage->pages().size() > 1 && doublePage->pages().first() == page;
    const int position = config.position;
    // Relies on the order of the position values: those at the top must come first and end with
    // KXPageNumberInnerTop.
    const bool top = position <= KXPageNumberInnerTop;
    const bool centred = position == KXPageNumberTopCentre || position == KXPageNumberBottomCentre;
    const bool outer = position == KXPageNumberOuterTop || position == KXPageNumberOuterBottom;
    qreal x = (pageSize.width() - textSize.width()) / 2;
    // Outer on a left page and inner on a right page both mean the left edge, hence the
    // comparison. A page alone in its scene counts as a right page. On a page 2000 wide with a
    // margin of 200, a text 60 wide begins at 1740 on the right.
    if (!centred)
        x = (outer == leftPage) ? horizontal : pageSize.width() - horizontal - textSize.width();
    const qreal y = top ? vertical : pageSize.height() - vertical - textSize.height();
    const QRectF box(topLeft + QPointF(x, y), textSize);
    painter.save();
    if (config.textFormat.background().isValid() && config.textFormat.background().alpha() > 0)
        painter.fillRect(box, config.textFormat.background());
    const QColor outline = config.textFormat.outline().color();
    // Stroked before the text is drawn, so that the letters cover the inner half of the line.
    // addText wants the baseline, so the ascent is added to the top of the box.
    if (outline.isValid() && outline.alpha() > 0 && config.textFormat.outline().width().isValid()) {
        QPainterPath path;
        path.addText(box.left(), box.top() + metrics.ascent(), font, text);
        painter.strokePath(path, QPen(outline, config.textFormat.outline().width().value()));
    }
    painter.setFont(font);
    painter.setPen(config.textFormat.foreground().isValid() ? config.textFormat.foreground() : QColor(Qt::black));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
    painter.restore();
}

QImage KXSceneRenderer::renderPages(const QList<KXPage*>& pages, const QSize& size, PhotoLoading loading,
                                    bool* complete)
{
    if (complete)
        *complete = true;
    if (size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSizeF total;
    for (const KXPage* page : pages) {
        total.rwidth() += page->size().width();
        total.rheight() = qMax(total.height(), page->size().height());
    }
    // Without pages, or with pages of no size, there is no scale to work out, so the image stays
    // transparent.
    if (total.isEmpty())
        return image;
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    // The smaller ratio lets everything fit. Two pages of 2000x3000 in 800x800 get min(0.2, 0.267)
    // = 0.2, which makes 800x600 with 100 pixels left free above and below.
    const qreal scale = qMin(size.width() / total.width(), size.height() / total.height());
    painter.translate((size.width() - total.width() * scale) / 2, (size.height() - total.height() * scale) / 2);
    painter.scale(scale, scale);
    // Keeps areas, shadows and borders that stick out over the pages from drawing into the
    // transparent margin.
    painter.setClipRect(QRectF(QPointF(), total));
    const auto paintAll = [&](PhotoLoading how) {
        bool all = true;
        qreal x = 0;
        for (const KXPage* page : pages) {
            all &= paintPage(painter, page, QPointF(x, 0), how);
            x += page->size().width();
        }
        return all;
    };
    // Photos still to be read are read side by side on the cache's threads
    // first, not one after the other while painting.
    KXThumbnailCache* cache = KXThumbnailCache::instance();
    // The first pass paints and, on the way, asks for every photo. If nothing was pending, that
    // picture is already final and complete still holds the true set above. On any other thread
    // this step is skipped and the photos are read during the one pass below.
    if (loading == WaitForPhotos && QThread::currentThread() == cache->thread()) {
        if (paintAll(PhotosInBackground))
            return image;
        cache->waitUntilIdle();
        painter.save();
        painter.resetTransform();
        painter.setClipping(false);
        // Painting transparent in the normal mode would change nothing, so the pixels are
        // replaced. The clearing is needed because translucent content laid over the first pass
        // would come out too strong. The restore brings back scale and clip for the second pass.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(image.rect(), Qt::transparent);
        painter.restore();
    }
    const bool all = paintAll(loading);
    if (complete)
        *complete = all;
    return image;
}

// Without a scene the image is null, yet complete is true, as no photo is outstanding.
QImage KXSceneRenderer::renderIntoImage(const KXScene* scene, const QSize& size, PhotoLoading loading, bool* complete)
{
    if (complete)
        *complete = true;
    return scene ? renderPages(scene->pages(), size, loading, complete) : QImage();
}

void KXSceneRenderer::renderInto(QPainter& painter, const KXScene* scene, const QRectF& target)
{
    if (!scene)
        return;
    const QSizeF total = scene->sceneRect().size();
    if (total.isEmpty() || target.isEmpty())
        return;
    const qreal scale = qMin(target.width() / total.width(), target.height() / total.height());
    painter.save();
    painter.translate(target.x() + (target.width() - total.width() * scale) / 2,
                      target.y() + (target.height() - total.height() * scale) / 2);
    painter.scale(scale, scale);
    // Intersected, so that a clip set by the caller still holds. Antialiasing is left as the
    // caller set it.
    painter.setClipRect(QRectF(QPointF(), total), Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    qreal x = 0;
    for (const KXPage* page : scene->pages()) {
        paintPage(painter, page, QPointF(x, 0), WaitForPhotos);
        x += page->size().width();
    }
    painter.restore();
}

QImage KXSceneRenderer::renderPageIntoImage(const KXPage* page, const QSize& size)
{
    return page ? renderPages({const_cast<KXPage*>(page)}, size, WaitForPhotos, nullptr) : QImage();
}

// toFrame is written without a check and must not be null. It is set even when no document is
// returned; overflows and current may be left out.
std::shared_ptr<QTextDocument> KXSceneRenderer::layoutText(const KXAreaText* text, const QRectF& rect,
                                                            QTransform* toFrame, bool* overflows, PhotoLoading loading,
                                                            bool* current)
{
    // Documents lay out in pixels of 1/96 inch; the page counts tenths of a millimetre.
    const qreal unitsPerPixel = 254.0 / 96.0;
    const qreal hPadding = qMax<qreal>(0, text->hPadding());
    const qreal vPadding = qMax<qreal>(0, text->vPadding());
    // Converted from page units to document pixels: a frame 1000 wide with a padding of 20 leaves
    // 960, about 362.8 pixels. The lower limit of 1 keeps the width positive when the padding uses
    // up the frame.
    const qreal width = qMax<qreal>(1, (rect.width() - 2 * hPadding) / unitsPerPixel);
    const qreal roomHeight = rect.height() - 2 * vPadding;
    const std::shared_ptr<QTextDocument> document = KXTextLayoutCache::instance()->layout(
        text->html(), width, qMax<qreal>(0, roomHeight) / unitsPerPixel, loading == WaitForPhotos, text, current);
    if (overflows)
        *overflows = false;
    *toFrame = QTransform::fromTranslate(rect.left() + hPadding, rect.top() + vPadding).scale(unitsPerPixel, unitsPerPixel);
    if (!document)
        return nullptr;
    // Measured on the finished layout and converted back, so that it can be compared with the room
    // in page units.
    const qreal height = document->size().height() * unitsPerPixel;
    const qreal room = roomHeight - height;
    // Fractions of a unit are rounding, not a hidden line.
    const bool tooTall = room < -0.5;
    if (overflows)
        *overflows = tooTall && text->hasContent();
    // The spare room shifts the text down: a text 300 high in a room of 500 leaves 200, so it
    // moves by 200 at the bottom and by 100 when centred.
    qreal top = rect.top() + vPadding;
    // A text taller than its frame starts at the top, so that its beginning shows.
    if (!tooTall && (text->vAlignment() & Qt::AlignBottom))
        top += room;
    else if (!tooTall && (text->vAlignment() & Qt::AlignVCenter))
        top += room / 2;
    *toFrame = QTransform::fromTranslate(rect.left() + hPadding, top).scale(unitsPerPixel, unitsPerPixel);
    return document;
}
