#include "KXGpxTrackRendererOsm.h"

#include "KXOsmMercator.h"
#include "KXTrackOutlineCache.h"

#include <QPainter>
#include <QImage>

#include <cmath>

namespace {
// A marker is never smaller than 1.5 mm.
constexpr double smallestMarker = 15.0;
// The fade of a cropped map is drawn at most this many pixels wide or high.
constexpr double maximumCropSide = 4096.0;
}

KXGpxTrackRendererOsm::KXGpxTrackRendererOsm(const KXGPXTrackSelection& selection, const QRectF& shownUnitRect,
                                             const QRectF& target, double scale, bool waitForOutlines)
    : mySelection(selection), myUnitRect(shownUnitRect), myTarget(target), myScale(scale), myWait(waitForOutlines)
{
}

QPointF KXGpxTrackRendererOsm::toTarget(const KXGeoPosition& position) const
{
    return KXOsmMercator::toTarget(position, myUnitRect, myTarget);
}

QPainterPath KXGpxTrackRendererOsm::pathOf(const KXGPXConfiguredTrack& track, bool closed, double tolerance) const
{
    // The target's units per unit of the square, the larger of the two
    // directions: the tolerance holds in both.
    const double xScale = myTarget.width() / myUnitRect.width();
    const double yScale = myTarget.height() / myUnitRect.height();
    bool pending = false;
    const QPolygonF outline = KXTrackOutlineCache::instance()->outline(
        track.track().points(), tolerance / qMax(xScale, yScale), myWait, &pending);
    myPending = myPending || pending;
    QPainterPath path;
    if (outline.isEmpty())
        return path;
    QPolygonF laid;
    laid.reserve(outline.size());
    for (const QPointF& at : outline)
        laid << QPointF(myTarget.left() + (at.x() - myUnitRect.left()) * xScale,
                        myTarget.top() + (at.y() - myUnitRect.top()) * yScale);
    path.addPolygon(laid);
    if (closed)
        path.closeSubpath();
    return path;
}

namespace {
// Half a pixel of the device, in the painter's units.
double halfAPixel(const QPainter& painter)
{
    const double scale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    return scale > 0 ? 0.5 / scale : 0;
}
}

void KXGpxTrackRendererOsm::paintMarker(QPainter& painter, const QPointF& at,
                                        const KXGPXTrackConfiguration& configuration) const
{
    const int shape = configuration.markerShape().value();
    if (shape == KXGPXMarkerNone)
        return;
    const double size = qMax(smallestMarker, configuration.lineWidth().value() * 3.0) * myScale;
    const QColor color = configuration.lineColor().isValid() ? configuration.lineColor() : QColor(Qt::red);
    painter.save();
    painter.setPen(QPen(Qt::white, size / 5.0));
    painter.setBrush(color);
    if (shape & KXGPXMarkerFlag) {
        const QPointF top = at - QPointF(0, size * 2.0);
        painter.drawLine(at, top);
        painter.drawPolygon(QPolygonF({top, top + QPointF(size * 1.2, size * 0.4), top + QPointF(0, size * 0.8)}));
    } else if (shape & KXGPXMarkerPin) {
        const QPointF head = at - QPointF(0, size * 1.2);
        painter.drawPolygon(QPolygonF({at, head + QPointF(-size / 2, 0), head + QPointF(size / 2, 0)}));
        painter.drawEllipse(head, size / 1.6, size / 1.6);
    } else {
        painter.drawEllipse(at, size / 2.0, size / 2.0);
    }
    painter.restore();
}

void KXGpxTrackRendererOsm::renderWith(QPainter& painter, int highlighted) const
{
    if (myUnitRect.isEmpty() || myTarget.isEmpty())
        return;
    painter.save();
    painter.setClipRect(myTarget, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    const KXGPXConfiguredTrackList tracks = mySelection.tracks();
    for (int row = 0; row < tracks.size(); ++row) {
        const KXGPXConfiguredTrack& track = tracks.at(row);
        const KXGPXTrackConfiguration configuration = track.configuration();
        const QList<KXGeoPosition> points = track.track().points();
        if (points.isEmpty())
            continue;
        const int shape = track.effectiveShape().value();
        const double width = qMax(1.0, configuration.lineWidth().value()) * myScale;
        if (shape == KXGPXTrackShapePoint || points.size() == 1) {
            paintMarker(painter, toTarget(points.first()), configuration);
            continue;
        }
        const bool area = shape == KXGPXTrackShapeArea;
        const KXGPXTrackDisplayOptions options = configuration.currentDisplayOptions();
        const bool line = options.testFlag(KXGPXTrackDisplayLine) && configuration.lineColor().isValid();
        // Within half a pixel of the track, or a quarter of the line's
        // width, whichever is more: every point of the track stays well
        // inside the line drawn, and a wide line is not drawn through the
        // receiver's jitter at every pixel (it took seconds a paint).
        const double tolerance = line ? qMax(halfAPixel(painter), width / 4.0) : halfAPixel(painter);
        const QPainterPath path = pathOf(track, area, tolerance);
        if (row == highlighted) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(QColor(255, 230, 0, 200), width * 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(path);
        }
        if (area && options.testFlag(KXGPXTrackDisplayFill) && configuration.fillColor().isValid())
            painter.fillPath(path, configuration.fillColor());
        if (line) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(configuration.lineColor(), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(path);
        }
        if (!area) {
            paintMarker(painter, toTarget(points.first()), configuration);
            paintMarker(painter, toTarget(points.last()), configuration);
        }
    }
    painter.restore();
}

void KXGpxTrackRendererOsm::crop(QPainter& painter) const
{
    const int opacity = mySelection.effectiveCroppingOpacity();
    if (opacity <= 0 || myTarget.isEmpty() || myUnitRect.isEmpty())
        return;
    // The fade as a picture at the device's resolution (bounded), the
    // tracks' halos cleared from it: cutting them out of the target by
    // path operations took minutes for long winding tracks.
    const QSizeF onDevice = painter.deviceTransform().mapRect(myTarget).size();
    const double shrink = qMin(1.0, maximumCropSide / qMax(onDevice.width(), onDevice.height()));
    const QSize size(qMax(1, int(std::ceil(onDevice.width() * shrink))),
                     qMax(1, int(std::ceil(onDevice.height() * shrink))));
    QImage fade(size, QImage::Format_ARGB32_Premultiplied);
    fade.fill(QColor(255, 255, 255, opacity));
    QPainter cut(&fade);
    cut.setRenderHint(QPainter::Antialiasing);
    cut.scale(size.width() / myTarget.width(), size.height() / myTarget.height());
    cut.translate(-myTarget.topLeft());
    cut.setCompositionMode(QPainter::CompositionMode_Clear);
    for (const KXGPXConfiguredTrack& track : mySelection.tracks()) {
        const bool area = track.effectiveShape().value() == KXGPXTrackShapeArea;
        const double halo = qMax(1.0, 2.0 * track.configuration().haloWidth().value()) * myScale;
        // The halo's edge needs no finer outline than an eighth of its
        // width: a wide pen's round joins at every pixel of a winding track
        // took minutes to fill.
        const QPainterPath path = pathOf(track, area, qMax(halfAPixel(cut), halo / 8.0));
        if (path.isEmpty())
            continue;
        cut.strokePath(path, QPen(Qt::black, halo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (area)
            cut.fillPath(path, Qt::black);
    }
    cut.end();
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(myTarget, fade);
    painter.restore();
}
