#pragma once

#include "KXSettings.h"

#include <QUrl>

// What the photo browser keeps about connected cameras and phones: whether
// the importer opens by itself when a device comes. The choice is recorded
// per device address in the settings group "CameraDatabase"; starting the
// importer is the desktop's work, and nothing is installed there, so the
// record is what the user's choice changes.
class KXFotoDatabaseCamera : public KXSettings
{
public:
    KXFotoDatabaseCamera();

    // Reads what was stored; once is enough, later calls do nothing.
    void prepare();
    // Whether devices may start the importer at all on this computer.
    bool autoStartAllowed() const { return true; }
    bool autoStart(const QUrl& device) const;
    void setAutoStart(const QUrl& device, bool start);

private:
    static QString keyOf(const QUrl& device);
    bool myPrepared = false;
};
