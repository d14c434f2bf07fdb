#pragma once

#include "KXNamedColorList.h"
#include "KXSingleton.h"

// The colours a card design offers for its custom colour, first the one
// used when none is chosen.
class KXCustomCardColorConfig : public KXSingleton<KXCustomCardColorConfig>
{
    friend class KXSingleton<KXCustomCardColorConfig>;

public:
    KXNamedColorList colors() const { return myColors; }
    void setColors(const KXNamedColorList& colors) { myColors = colors; }

private:
    KXCustomCardColorConfig()
        : myColors{{QStringLiteral("Weiß"), QColor(255, 255, 255)},
                   {QStringLiteral("Creme"), QColor(250, 243, 224)},
                   {QStringLiteral("Anthrazit"), QColor(56, 62, 66)}}
    {
    }
    KXNamedColorList myColors;
};
