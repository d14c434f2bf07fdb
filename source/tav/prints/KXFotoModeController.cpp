#include "KXFotoModeController.h"

#include "KXDirectoryConfig.h"
#include "KXFotoSafeContainer.h"

#include <QCoreApplication>
#include <QDir>

KXFotoModeController::KXFotoModeController() : KXController(nullptr, "KXFotoModeController") {}

KXFotoModeController::~KXFotoModeController() = default;

KXFotoSafeContainer* KXFotoModeController::currentSafeContainer() const
{
    if (!mySafeContainer) {
        const QString folder = QDir(KXDirectoryConfig::temporaryDirectory())
                                   .filePath(QStringLiteral("FotoMode_%1").arg(QCoreApplication::applicationPid()));
        mySafeContainer = std::make_unique<KXFotoSafeContainer>(folder);
    }
    return mySafeContainer.get();
}
