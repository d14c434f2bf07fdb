#pragma once

#include <QMetaType>

// Image effects of a photo (brightness, contrast, saturation in -100..100, grey).
struct KXImageFXs
{
    int brightness = 0;
    int contrast = 0;
    int saturation = 0;
    bool grey = false;
    bool isNeutral() const { return brightness == 0 && contrast == 0 && saturation == 0 && !grey; }
    bool operator==(const KXImageFXs& o) const
    {
        return brightness == o.brightness && contrast == o.contrast && saturation == o.saturation && grey == o.grey;
    }
};
Q_DECLARE_METATYPE(KXImageFXs)
