#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

// How the print quality of a photo on a product is shown: quality 0 is too
// poor to print well (red), 1 borderline (orange), 2 and more good (green);
// -1 means no absolute quality is known (no colour).
class KXQualityTypeManager
{
public:
    static QColor color(int quality);
    static QString tooltip(int quality);
    // The level's symbol: a 16 x 16 dot of the level's colour; a null
    // pixmap for an unknown quality.
    static QPixmap pixmap(int quality);
    // A warning triangle of the given side in the colour of quality 0.
    static QPixmap qualityWarningPixmap(int size);
};
