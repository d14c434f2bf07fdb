#pragma once

#include <QImage>

class QGraphicsEffect;
class QWidget;

// Shadows under previews: as a graphics effect on a widget, or painted
// into an image (safe off the GUI thread, it touches no widget).
class KXPaintUtils
{
public:
    // A drop shadow effect, set on the widget (which owns it); size 0 a
    // faint shadow close under the widget.
    static QGraphicsEffect* createShadowEffect(QWidget* widget, int size);
    // The image on a transparent ground grown by size pixels on each side,
    // with a blurred shadow offset down and to the right beneath it.
    static QImage addDropShadow(const QImage& image, int size);
};
