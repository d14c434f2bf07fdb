#pragma once

#include "KXSettings.h"
#include "KXSingleton.h"

// Settings of file access: the recent projects and the last folders.
class KXDiskAccessSettings : public KXSettings, public KXSingleton<KXDiskAccessSettings>
{
    friend class KXSingleton<KXDiskAccessSettings>;

private:
    KXDiskAccessSettings() : KXSettings(QStringLiteral("DiskAccess")) {}
};
