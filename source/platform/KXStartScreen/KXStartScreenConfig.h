#pragma once

#include "KXSingleton.h"

// Which start page is shown: 2 the easy start page, 4 the regular HTML one.
enum KXStartScreenMode : int { KXStartScreenEasy = 2, KXStartScreenHtml = 4 };

class KXStartScreenConfig : public KXSingleton<KXStartScreenConfig>
{
    friend class KXSingleton<KXStartScreenConfig>;

public:
    KXStartScreenMode type() const { return myType; }
    void setType(KXStartScreenMode type) { myType = type; }

private:
    KXStartScreenConfig() = default;
    KXStartScreenMode myType = KXStartScreenHtml;
};
