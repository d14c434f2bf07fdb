#pragma once

#include <QColor>
#include <QMap>

// The colours of a clipart and what replaces them: the key is the clipart's
// own colour (QRgb), the value the colour shown in its place. A colour
// that is not replaced maps to itself.
class KXColorReplacementInstructions : public QMap<unsigned int, QColor>
{
public:
    using QMap<unsigned int, QColor>::QMap;
    KXColorReplacementInstructions() = default;
    KXColorReplacementInstructions(const QMap<unsigned int, QColor>& other) : QMap<unsigned int, QColor>(other) {}
    virtual ~KXColorReplacementInstructions() = default;
};
