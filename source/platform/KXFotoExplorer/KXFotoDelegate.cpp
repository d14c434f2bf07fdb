/*
 * Paints one cell of the photo list in layers: selection background, thumbnail or placeholder,
 * date, then the marks and the check box on top. What to draw comes from the model's roles on each
 * paint, and the two switches decide on the date and the check box. The same margin and thumbnail
 * side serve sizeHint() and paint(), so a change to the layout of one has to be made in the other.
 */
#include "KXFotoDelegate.h"

#include "KXFotoListModel.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>

namespace {
const int MARGIN = 4;
const int MARK_SIDE = 18;
}

// With the date there is a third margin, the gap between the thumbnail and the text line.
QSize KXFotoDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    const int side = KXFotoListModel::THUMBNAIL_SIDE;
    if (!myDateShown)
        return QSize(side + 2 * MARGIN, side + 2 * MARGIN);
    return QSize(side + 2 * MARGIN, side + 3 * MARGIN + option.fontMetrics.height());
}

void KXFotoDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The view uses this painter for other cells too, and the helpers below leave their pen, brush
    // and font set, so the state is put back at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect cell = option.rect;
    if (option.state & QStyle::State_Selected)
        painter->fillRect(cell, option.palette.highlight());

    const int side = KXFotoListModel::THUMBNAIL_SIDE;
    // Centred across the cell but fixed to its top, which keeps the space for the date free below.
    const QRect box(cell.left() + (cell.width() - side) / 2, cell.top() + MARGIN, side, side);
    const QImage thumbnail = index.data(Qt::DecorationRole).value<QImage>();
    if (thumbnail.isNull()) {
        // The picture is still being read.
        painter->fillRect(box.adjusted(8, 8, -8, -8), QColor(0xe4, 0xe4, 0xe4));
    } else {
        // Fits the picture into the square without distortion: 400 x 200 in a square of 100
        // becomes 100 x 50 and starts 25 below the top edge.
        const QSize shown = thumbnail.size().scaled(box.size(), Qt::KeepAspectRatio);
        const QRect target(QPoint(box.left() + (box.width() - shown.width()) / 2,
                                  box.top() + (box.height() - shown.height()) / 2),
                           shown);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(target, thumbnail);
    }

    // An invalid date stands both for a hidden date and for a photo without one; either way no
    // text is drawn.
    const QDateTime date = myDateShown ? index.data(KXFotoListModel::DateRole).toDateTime() : QDateTime();
    if (date.isValid()) {
        const QRect line(cell.left(), box.bottom() + MARGIN, cell.width(), option.fontMetrics.height());
        painter->setPen(option.palette.color(QPalette::Normal, (option.state & QStyle::State_Selected)
                                                                   ? QPalette::HighlightedText
                                                                   : QPalette::Text));
        painter->drawText(line, Qt::AlignCenter,
                          QLocale(QLocale::German, QLocale::Germany).toString(date, QStringLiteral("dd.MM.yyyy")));
    }
    if (index.data(KXFotoListModel::UsedRole).toBool())
        paintUsedMark(painter, box);
    if (index.data(KXFotoListModel::LowResolutionRole).toBool())
        paintLowResolutionMark(painter, box);
    if (myCheckBoxesShown)
        paintCheckBox(painter, option, box);
    painter->restore();
}

void KXFotoDelegate::paintCheckBox(QPainter* painter, const QStyleOptionViewItem& option, const QRect& box)
{
    // Bottom left: the corners above carry the warning and the used mark.
    QStyleOptionButton check;
    // A QRect's bottom() is its last pixel row, so the extra 1 leaves two free pixels below the
    // box, as many as on its left.
    check.rect = QRect(box.left() + 2, box.bottom() - MARK_SIDE - 1, MARK_SIDE, MARK_SIDE);
    // The box has no state of its own: it shows the selection, so picking a photo means selecting
    // it.
    check.state = QStyle::State_Enabled
                  | ((option.state & QStyle::State_Selected) ? QStyle::State_On : QStyle::State_Off);
    // An option may come without a widget; the application's style then draws the box.
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &check, painter, option.widget);
}

void KXFotoDelegate::paintUsedMark(QPainter* painter, const QRect& box)
{
    const QRectF mark(box.right() - MARK_SIDE - 2, box.top() + 2, MARK_SIDE, MARK_SIDE);
    painter->setPen(QPen(Qt::white, 1.5));
    painter->setBrush(QColor(0x2e, 0x9d, 0x3a));
    painter->drawEllipse(mark);
    QPainterPath tick;
    // The three points are fractions of the mark, so the tick follows a change of MARK_SIDE.
    tick.moveTo(mark.left() + mark.width() * 0.27, mark.top() + mark.height() * 0.52);
    tick.lineTo(mark.left() + mark.width() * 0.44, mark.top() + mark.height() * 0.70);
    tick.lineTo(mark.left() + mark.width() * 0.75, mark.top() + mark.height() * 0.32);
    painter->setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(tick);
}

void KXFotoDelegate::paintLowResolutionMark(QPainter* painter, const QRect& box)
{
    const QRectF mark(box.left() + 2, box.top() + 2, MARK_SIDE, MARK_SIDE);
    QPolygonF triangle;
    triangle << QPointF(mark.center().x(), mark.top()) << mark.bottomRight() << mark.bottomLeft();
    painter->setPen(QPen(Qt::white, 1.2));
    painter->setBrush(QColor(0xf0, 0x8c, 0x00));
    painter->drawPolygon(triangle);
    QFont font = painter->font();
    font.setBold(true);
    // Two thirds of the mark: 18 * 2 / 3 gives 12 pixels. Multiplying first keeps the integer
    // division from cutting the factor to 0.
    font.setPixelSize(MARK_SIDE * 2 / 3);
    painter->setFont(font);
    painter->setPen(Qt::white);
    // Moving only the top edge down by 3 lowers the centre by 1.5 pixels, towards the wider part
    // of the triangle.
    painter->drawText(mark.adjusted(0, 3, 0, 0), Qt::AlignCenter, QStringLiteral("!"));
}
