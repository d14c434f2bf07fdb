#pragma once

#include <QColor>
#include <QString>

// How the print quality of a photo on a product is shown: quality 0 is too
// poor to print well (red), 1 borderline (orange), 2 and more good (green);
// -1 means no absolute quality is known (no colour).
class KXQualityTypeManager
{
public:
    static QColor color(int quality);
    static QString tooltip(int quality);
};
