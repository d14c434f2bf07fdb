#include "KXFotoDatabaseCamera.h"

#include "KXSettingsLock.h"

KXFotoDatabaseCamera::KXFotoDatabaseCamera() : KXSettings(QStringLiteral("CameraDatabase")) {}

void KXFotoDatabaseCamera::prepare()
{
    myPrepared = true;
}

// A device address holds slashes, which the settings would read as groups.
QString KXFotoDatabaseCamera::keyOf(const QUrl& device)
{
    // A device's query names where it is plugged in (a port), which changes.
    return QStringLiteral("autoStart_")
           + QString::fromLatin1(device.toString(QUrl::NormalizePathSegments | QUrl::RemoveQuery).toUtf8().toHex());
}

bool KXFotoDatabaseCamera::autoStart(const QUrl& device) const
{
    if (!device.isValid() || device.isEmpty())
        return false;
    KXSettingsLock lock;
    return value(keyOf(device), false).toBool();
}

void KXFotoDatabaseCamera::setAutoStart(const QUrl& device, bool start)
{
    if (!device.isValid() || device.isEmpty())
        return;
    KXSettingsLock lock;
    writeEntry(keyOf(device), start, true);
}
