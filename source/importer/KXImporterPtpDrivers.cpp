#include "KXImporterPtpDrivers.h"

#include "KXImporterPtpSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gphoto2/gphoto2-abilities-list.h>
#include <gphoto2/gphoto2-result.h>

#include <dlfcn.h>

#include <utility>

namespace {
// The folder the library reads its drivers from: its environment variable,
// else the one it was built with.
QString driverFolder(const char* variable, const char* builtIn)
{
    const QByteArray set = qgetenv(variable);
    return QString::fromLocal8Bit(set.isEmpty() ? QByteArray(builtIn) : set);
}

// Opened never to be unloaded: the library's own closing then leaves them.
void keepLoaded(const QString& folder)
{
    for (const QFileInfo& driver : QDir(folder).entryInfoList({QStringLiteral("*.so")}, QDir::Files))
        dlopen(QFile::encodeName(driver.absoluteFilePath()).constData(), RTLD_LAZY | RTLD_NODELETE);
}
}

std::mutex& KXImporterPtpDrivers::mutex()
{
    static std::mutex mutex;
    return mutex;
}

CameraAbilitiesList* KXImporterPtpDrivers::abilities(int* result)
{
    static CameraAbilitiesList* kept = nullptr;
    static bool opened = false;
    *result = GP_OK;
    if (kept)
        return kept;
    if (!std::exchange(opened, true)) {
        keepLoaded(driverFolder("CAMLIBS", KX_GPHOTO2_CAMLIBS));
        keepLoaded(driverFolder("IOLIBS", KX_GPHOTO2_IOLIBS));
    }
    CameraAbilitiesList* loading = nullptr;
    gp_abilities_list_new(&loading);
    const KXImporterPtpSession::Context context;
    *result = gp_abilities_list_load(loading, context.get());
    if (*result < GP_OK) {
        gp_abilities_list_free(loading);
        return nullptr;
    }
    kept = loading;
    return kept;
}
