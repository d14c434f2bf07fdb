/*
 * Offers the drawing shapes that suit one natural shape and paints a small icon for each. Filling
 * the model replaces the rows in one reset, while colours and display options only mark the icons
 * as changed. The icons are not stored: they are painted again from the current colours and
 * options whenever a view asks for the decoration. Colours and options may therefore be set before
 * or after filling.
 */
#include "KXGPXFullShapeListModel.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
// The order here is the row order seen by markerAt() and indexOf(). A point gets 3 entries, an
// area 5 and every other value 4, as the default branch treats it as a line.
QList<KXGPXFullShape> shapesFor(const KXGPXTrackShape& naturalShape)
{
    const QList<int> markers = {KXGPXMarkerDot, KXGPXMarkerPin, KXGPXMarkerFlag};
    QList<KXGPXFullShape> shapes;
    switch (naturalShape.value()) {
    case KXGPXTrackShapePoint:
        for (int marker : markers)
            shapes << KXGPXFullShape(KXGPXTrackShapePoint, marker);
        break;
    case KXGPXTrackShapeArea:
        // An area may also be drawn as its outline or as one point.
        shapes << KXGPXFullShape(KXGPXTrackShapeArea, KXGPXMarkerNone)
               << KXGPXFullShape(KXGPXTrackShapeLine, KXGPXMarkerNone);
        for (int marker : markers)
            shapes << KXGPXFullShape(KXGPXTrackShapePoint, marker);
        break;
    default:
        shapes << KXGPXFullShape(KXGPXTrackShapeLine, KXGPXMarkerNone);
        for (int marker : markers)
            shapes << KXGPXFullShape(KXGPXTrackShapeLine, marker);
        break;
    }
    return shapes;
}

// For a pin or flag the given point is the tip or foot, and the drawing rises above it; a dot is
// centred on it. With size 18 at y 20 the flag's pole reaches up to y 2. Pen and brush come from
// the caller, and KXGPXMarkerNone draws nothing.
void drawMarker(QPainter& painter, int marker, const QPointF& at, double size)
{
    switch (marker) {
    case KXGPXMarkerPin: {
        QPainterPath pin;
        pin.addEllipse(QPointF(at.x(), at.y() - size * 0.6), size * 0.35, size * 0.35);
        pin.moveTo(at.x() - size * 0.2, at.y() - size * 0.4);
        pin.lineTo(at);
        pin.lineTo(at.x() + size * 0.2, at.y() - size * 0.4);
        painter.drawPath(pin);
        break;
    }
    case KXGPXMarkerFlag:
        painter.drawLine(at, QPointF(at.x(), at.y() - size));
        painter.drawRect(QRectF(at.x(), at.y() - size, size * 0.6, size * 0.4));
        break;
    case KXGPXMarkerDot:
        painter.drawEllipse(at, size * 0.25, size * 0.25);
        break;
    default:
        break;
    }
}
}

KXGPXFullShapeListModel::KXGPXFullShapeListModel(QObject* parent) : QAbstractListModel(parent) {}

// The reset makes earlier row numbers meaningless, so look up a wanted shape again with indexOf()
// afterwards.
void KXGPXFullShapeListModel::fill(const KXGPXTrackShape& naturalShape)
{
    beginResetModel();
    myShapes = shapesFor(naturalShape);
    endResetModel();
}

KXGPXFullShape KXGPXFullShapeListModel::markerAt(int row) const
{
    return row >= 0 && row < myShapes.size() ? myShapes.at(row) : KXGPXFullShape();
}

int KXGPXFullShapeListModel::indexOf(const KXGPXFullShape& shape) const
{
    return myShapes.indexOf(shape);
}

// An equal colour returns early, which spares the views a needless repaint of all icons.
void KXGPXFullShapeListModel::setStrokeColor(const QColor& color)
{
    if (myStrokeColor == color)
        return;
    myStrokeColor = color;
    iconsChanged();
}

void KXGPXFullShapeListModel::setFillColor(const QColor& color)
{
    if (myFillColor == color)
        return;
    myFillColor = color;
    iconsChanged();
}

void KXGPXFullShapeListModel::setDisplayOptions(const KXGPXTrackDisplayOptions& options)
{
    if (myDisplayOptions == options)
        return;
    myDisplayOptions = options;
    iconsChanged();
}

// Only the decoration depends on colours and options, so the names are not announced. Without rows
// there is no first or last index to report, hence the check.
void KXGPXFullShapeListModel::iconsChanged()
{
    if (!myShapes.isEmpty())
        emit dataChanged(index(0), index(myShapes.size() - 1), {Qt::DecorationRole});
}

int KXGPXFullShapeListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : myShapes.size();
}

QVariant KXGPXFullShapeListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= myShapes.size())
        return QVariant();
    const KXGPXFullShape shape = myShapes.at(index.row());
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return shape.displayName();
    if (role != Qt::DecorationRole)
        return QVariant();

    // The coordinates below are fixed for this side length; changing it means changing them too.
    const int side = 24;
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor stroke = myStrokeColor.isValid() ? myStrokeColor : QColor(Qt::black);
    const QColor fill = myFillColor.isValid() ? myFillColor : QColor(Qt::transparent);
    // Options of 0 still draw the line, so that an unset model shows visible icons. Fill alone (2)
    // drops the outline.
    const bool drawLine = myDisplayOptions.testFlag(KXGPXTrackDisplayLine) || !myDisplayOptions.value();
    painter.setPen(drawLine ? QPen(stroke, 2) : QPen(Qt::NoPen));
    switch (shape.trackShape().value()) {
    case KXGPXTrackShapeArea:
        painter.setBrush(myDisplayOptions.testFlag(KXGPXTrackDisplayFill) ? QBrush(fill) : QBrush(Qt::NoBrush));
        painter.drawPolygon(QPolygonF({QPointF(4, 6), QPointF(18, 3), QPointF(21, 17), QPointF(7, 21)}));
        break;
    case KXGPXTrackShapeLine:
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(QPolygonF({QPointF(3, 20), QPointF(9, 10), QPointF(15, 15), QPointF(21, 5)}));
        // The pen is set anew because it may be Qt::NoPen here; the end markers show even when the
        // line itself is not drawn.
        painter.setPen(QPen(stroke, 1.5));
        painter.setBrush(stroke);
        drawMarker(painter, shape.markerShape().value(), QPointF(3, 20), 8);
        drawMarker(painter, shape.markerShape().value(), QPointF(21, 5), 8);
        break;
    default:
        painter.setPen(QPen(stroke, 1.5));
        painter.setBrush(stroke);
        drawMarker(painter, shape.markerShape().value(), QPointF(12, 20), 18);
        break;
    }
    // Painting has to end before the pixmap is handed to the icon.
    painter.end();
    return QIcon(pixmap);
}
