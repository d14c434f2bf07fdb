#pragma once

#include "KXSettings.h"
#include "KXSingleton.h"

// Settings of file access: the recent projects and the last folders.
class KXDiskAccessSettings : public KXSettings, public KXSingleton<KXDiskAccessSettings>
{
    friend class KXSingleton<KXDiskAccessSettings>;

public:
    // The folder last used for an access mode (2 projects); empty before
    // the first use.
    QString lastDirectory(int accessMode) const
    {
        return value(QStringLiteral("lastDirectory/%1").arg(accessMode)).toString();
    }
    void setLastDirectory(int accessMode, const QString& folder)
    {
        writeEntry(QStringLiteral("lastDirectory/%1").arg(accessMode), folder);
    }

private:
    KXDiskAccessSettings() : KXSettings(QStringLiteral("DiskAccess")) {}
};
