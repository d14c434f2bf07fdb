/*
 * Shows one picture in a frame of the given size and starts hidden, so its creator has to call
 * show(). The fixed size would not follow the parent, so an event filter on the parent passes on
 * each new size.
 */
#include "KXOrderPositionAddOnPixmapOverlay.h"

#include <QEvent>
#include <QLabel>
#include <QResizeEvent>

KXOrderPositionAddOnPixmapOverlay::KXOrderPositionAddOnPixmapOverlay(QWidget* parent, const QPixmap& picture,
                                                                     const QSize& size)
    : KXOverlayFrame(parent, true, Qt::WindowFlags(), true)
{
    setFixedSize(size);
    // The style value the add-on overlay frame is drawn with.
    setProperty("semitransparent", QStringLiteral("AddOnOverlayFrame"));
    setContentWidget(createPixmap(picture));
    if (parent)
        parent->installEventFilter(this);
    hide();
}

bool KXOrderPositionAddOnPixmapOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setFixedSize(static_cast<QResizeEvent*>(event)->size());
    // The base version returns false, so the parent still receives the resize event and lays out
    // its own children.
    return QObject::eventFilter(watched, event);
}

QLabel* KXOrderPositionAddOnPixmapOverlay::createPixmap(const QPixmap& picture)
{
    auto* label = new QLabel(this);
    label->setProperty("cssstyle", QStringLiteral("OrderPositionAddOnPixmapOverlayBackground"));
    label->setPixmap(picture);
    return label;
}
