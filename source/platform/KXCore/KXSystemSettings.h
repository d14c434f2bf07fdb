#pragma once

#include "KXSettings.h"
#include "KXSingleton.h"

// Machine-wide settings of the program; deleted at clean-up.
class KXSystemSettings : public KXSettings, public KXSingleton<KXSystemSettings>
{
    friend class KXSingleton<KXSystemSettings>;

private:
    KXSystemSettings() : KXSettings(QStringLiteral("System")) {}
    ~KXSystemSettings() override { syncSettings(); }
};
