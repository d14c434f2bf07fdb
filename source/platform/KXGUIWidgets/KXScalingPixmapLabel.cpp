/*
 * Computes two matching rectangles from the widget's size and paints one onto the other.
 * targetRect() is in widget coordinates and leaves space free when the scaled picture is too low;
 * sourceRect() is in the pixmap's own pixels and crops when it is too high. Both are worked out
 * afresh on each paint, so resizing needs no stored state.
 */
#include "KXScalingPixmapLabel.h"

#include <QPainter>

#include <cmath>

namespace {
// Offset of a length within room by a vertical alignment.
int alignedOffset(Qt::Alignment alignment, int room, int length)
{
    if (alignment & Qt::AlignTop)
        return 0;
    if (alignment & Qt::AlignBottom)
        return room - length;
    return (room - length) / 2;
}
} // namespace

KXScalingPixmapLabel::KXScalingPixmapLabel(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void KXScalingPixmapLabel::setPixmap(const QPixmap& pixmap)
{
    myPixmap = pixmap;
    updateGeometry();
    update();
}

void KXScalingPixmapLabel::setTargetAlignment(Qt::Alignment alignment)
{
    myTargetAlignment = alignment;
    update();
}

void KXScalingPixmapLabel::setSourceAlignment(Qt::Alignment alignment)
{
    mySourceAlignment = alignment;
    update();
}

QRect KXScalingPixmapLabel::targetRect() const
{
    if (myPixmap.isNull() || width() <= 0)
        return QRect();
    // A 400 x 200 picture in a widget 200 wide becomes 100 high; if the widget is 300 high,
    // centring puts it at 100.
    const int scaledHeight = int(std::lround(double(myPixmap.height()) * width() / myPixmap.width()));
    if (scaledHeight >= height())
        return rect();
    return QRect(0, alignedOffset(myTargetAlignment, height(), scaledHeight), width(), scaledHeight);
}

QRect KXScalingPixmapLabel::sourceRect() const
{
    if (myPixmap.isNull() || width() <= 0)
        return QRect();
    const double scale = double(width()) / myPixmap.width();
    // A 400 x 800 picture in a 200 x 100 widget has scale 0.5, so 200 rows show, from row 300 when
    // centred. The minimum keeps a low picture whole.
    const int shownHeight = qMin(myPixmap.height(), int(std::lround(height() / scale)));
    return QRect(0, alignedOffset(mySourceAlignment, myPixmap.height(), shownHeight), myPixmap.width(), shownHeight);
}

QSize KXScalingPixmapLabel::sizeHint() const
{
    return myPixmap.isNull() ? QSize(0, 0) : myPixmap.size() / myPixmap.devicePixelRatio();
}

void KXScalingPixmapLabel::paintEvent(QPaintEvent*)
{
    const QRect target = targetRect();
    if (target.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, myPixmap, sourceRect());
}
