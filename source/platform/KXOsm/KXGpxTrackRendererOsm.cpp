#include "KXGpxTrackRendererOsm.h"

#include "KXOsmMercator.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <cmath>

namespace {
// A marker is never smaller than 1.5 mm.
constexpr double smallestMarker = 15.0;
}

KXGpxTrackRendererOsm::KXGpxTrackRendererOsm(const KXGPXTrackSelection& selection, const QRectF& shownUnitRect,
                                             const QRectF& target, double scale)
    : mySelection(selection), myUnitRect(shownUnitRect), myTarget(target), myScale(scale)
{
}

QPointF KXGpxTrackRendererOsm::toTarget(const KXGeoPosition& position) const
{
    return KXOsmMercator::toTarget(position, myUnitRect, myTarget);
}

QPainterPath KXGpxTrackRendererOsm::pathOf(const KXGPXConfiguredTrack& track, bool closed, double step) const
{
    QPainterPath path;
    QPointF kept;
    QPointF skipped;
    bool anySkipped = false;
    for (const KXGeoPosition& point : track.track().points()) {
        if (!point.isValid())
            continue;
        const QPointF at = toTarget(point);
        if (path.elementCount() == 0) {
            path.moveTo(at);
            kept = at;
        } else if (qAbs(at.x() - kept.x()) + qAbs(at.y() - kept.y()) >= step) {
            path.lineTo(at);
            kept = at;
            anySkipped = false;
        } else {
            skipped = at;
            anySkipped = true;
        }
    }
    if (anySkipped)
        path.lineTo(skipped);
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
        const QPainterPath path = pathOf(track, area, halfAPixel(painter));
        const KXGPXTrackDisplayOptions options = configuration.currentDisplayOptions();
        if (row == highlighted) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(QColor(255, 230, 0, 200), width * 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(path);
        }
        if (area && options.testFlag(KXGPXTrackDisplayFill) && configuration.fillColor().isValid())
            painter.fillPath(path, configuration.fillColor());
        if (options.testFlag(KXGPXTrackDisplayLine) && configuration.lineColor().isValid()) {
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

QPainterPath KXGpxTrackRendererOsm::keptRegion(double step) const
{
    QPainterPath kept;
    kept.setFillRule(Qt::WindingFill);
    for (const KXGPXConfiguredTrack& track : mySelection.tracks()) {
        const bool area = track.effectiveShape().value() == KXGPXTrackShapeArea;
        const QPainterPath path = pathOf(track, area, step);
        QPainterPathStroker stroker;
        stroker.setWidth(qMax(1.0, 2.0 * track.configuration().haloWidth().value()) * myScale);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        kept.addPath(stroker.createStroke(path));
        if (area)
            kept.addPath(path);
    }
    return kept.simplified();
}

void KXGpxTrackRendererOsm::crop(QPainter& painter) const
{
    const int opacity = mySelection.effectiveCroppingOpacity();
    if (opacity <= 0 || myTarget.isEmpty() || myUnitRect.isEmpty())
        return;
    QPainterPath outside;
    outside.addRect(myTarget);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outside.subtracted(keptRegion(halfAPixel(painter))), QColor(255, 255, 255, opacity));
    painter.restore();
}
