#pragma once

#include "KXOverlayFrame.h"

#include <QPixmap>
#include <QSize>

class QLabel;

// The large picture of an add-on over the central widget; it keeps the
// central widget's size while that is resized.
class KXOrderPositionAddOnPixmapOverlay : public KXOverlayFrame
{
    Q_OBJECT

public:
    KXOrderPositionAddOnPixmapOverlay(QWidget* parent, const QPixmap& picture, const QSize& size);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* createPixmap(const QPixmap& picture);
};
