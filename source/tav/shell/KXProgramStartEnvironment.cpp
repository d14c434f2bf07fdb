/*
 * Passes one Chromium switch to the web engine through the process environment.
 */
#include "KXProgramStartEnvironment.h"

#include <QByteArray>
#include <QtGlobal>

void setWebEngineFlags()
{
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", QByteArray("--ipc-connection-timeout=60"));
}
