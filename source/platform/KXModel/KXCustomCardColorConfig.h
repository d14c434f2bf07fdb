#pragma once

#include <QColor>
#include <QList>

// The colours a user may give the custom-colour parts of SVG cliparts. The
// stand-in offers a fixed palette.
class KXCustomCardColorConfig
{
public:
    static QList<QColor> colors()
    {
        return {QColor(0x1f, 0x3a, 0x5f), QColor(0x8b, 0x1e, 0x2d), QColor(0x2e, 0x6b, 0x3a),
                QColor(0xc8, 0x9b, 0x2c), QColor(0x5a, 0x3d, 0x7a), QColor(0x33, 0x33, 0x33)};
    }
};
