/*
 * Turns an add-on's article class into an icon and keeps it in a plain and a darkened copy, which
 * the enter and leave events swap in the label. The article overload of setAddOnPixmap() finds the
 * name and loads the picture, then passes it to the pixmap overload, which sets both copies
 * together. The overlay is made on the first left click and reused afterwards.
 */
#include "KXOrderPositionAddOnPixmap.h"

#include "KXApplicationController.h"
#include "KXArticle.h"
#include "KXOrderPositionAddOnPixmapOverlay.h"
#include "KXPixmapScaleConfig.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr qint64 ADD_ON_GIFT_BOX_CLASS = 0x400000000LL;

// Compares the whole mask, not single bits: 0x4000 finds its icon, but 0x4000 combined with
// 0x1000000 gives 0x1004000, matches no case and yields an empty name. Several masks need more
// than 32 bits, so the type must stay qint64.
QString iconNameOfClass(qint64 articleClass)
{
    switch (articleClass) {
    case 0x4000: return QStringLiteral("SLIPCASE-Shopcart-preview");
    case 0x1000000: return QStringLiteral("VIDEO-shopcart-preview");
    case 0x40000000: return QStringLiteral("WOODEN_STRIP-shopcart-preview");
    case 0x100000000LL: return QStringLiteral("ENVELOP-shopcart-preview");
    case 0x200000000LL: return QStringLiteral("MATT_COVER-shopcart-preview");
    case ADD_ON_GIFT_BOX_CLASS: return QStringLiteral("GIFTBOX-shopcart-preview");
    case 0x800000000LL: return QStringLiteral("GIFTWRAP-shopcart-preview");
    case 0x1000000000LL: return QStringLiteral("FLYLEAF-shopcart-preview");
    default: return QString();
    }
}

} // namespace

KXOrderPositionAddOnPixmap::KXOrderPositionAddOnPixmap(QWidget* parent, const KXArticle& addOn) : QLabel(parent)
{
    setScaledContents(true);
    setAutoFillBackground(true);
    setAlignment(Qt::AlignHCenter);
    setCursor(Qt::PointingHandCursor);
    setAddOnPixmap(addOn);
}

void KXOrderPositionAddOnPixmap::setAddOnPixmap(const KXArticle& addOn)
{
    setAddOnPixmap(
        KXPixmapScaleConfig(detectIconName(addOn), 'a', QSize(-1, -1), Qt::KeepAspectRatio, Qt::SmoothTransformation)
            .pixmap());
}

void KXOrderPositionAddOnPixmap::setAddOnPixmap(const QPixmap& picture)
{
    myPixmap = picture;
    myHoverPixmap = picture;
    // A painter cannot work on a null pixmap, so a missing picture stays null in both copies.
    if (!myHoverPixmap.isNull()) {
        QPainter painter(&myHoverPixmap);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Black at alpha 128 of 255 roughly halves each colour: a channel of 200 ends near 100.
        // Painting detaches the copy, so myPixmap keeps its colours.
        painter.fillRect(myHoverPixmap.rect(), QColor(0, 0, 0, 128));
    }
    setPixmap(myPixmap);
}

QString KXOrderPositionAddOnPixmap::detectIconName(const KXArticle& addOn) const
{
    const qint64 articleClass = addOn.articleClass().mask();
    if (articleClass == ADD_ON_GIFT_BOX_CLASS) {
        // A gift box in variants shows the preview of its first one.
        const auto variants = addOn.possibleVariants();
        if (!variants.isEmpty()) {
            const QString preview = variants.first().value(QStringLiteral("preview"));
            if (!preview.isEmpty())
                return preview;
        }
    }
    return iconNameOfClass(articleClass);
}

void KXOrderPositionAddOnPixmap::showOverlay()
{
    QWidget* central = KXApplicationController::instance()->currentCentralWidget();
    if (!central)
        return;
    // The size passed here is only the starting size; the overlay follows later resizes of its
    // parent by itself.
    if (!myOverlay)
        myOverlay = new KXOrderPositionAddOnPixmapOverlay(central, myPixmap, central->size());
    if (!myOverlay->isVisible())
        myOverlay->show();
}

void KXOrderPositionAddOnPixmap::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        showOverlay();
}

void KXOrderPositionAddOnPixmap::enterEvent(QEvent*)
{
    setPixmap(myHoverPixmap);
}

void KXOrderPositionAddOnPixmap::leaveEvent(QEvent*)
{
    setPixmap(myPixmap);
}
