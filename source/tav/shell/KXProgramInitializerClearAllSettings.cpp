/*
 * Resets the settings and ends the process through std::exit, so control does not come back to
 * runApplication(). What has to survive is read before the reset and written back after it;
 * syncing the settings and closing the log come last.
 */
#include "KXProgramInitializerClearAllSettings.h"

#include "KXGeneralSettings.h"
#include "KXInstallationSettings.h"
#include "KXKeyAccount.h"
#include "KXLogger.h"
#include "KXPlatformIndependent.h"
#include "KXRequestCommon.h"
#include "KXSplashScreenController.h"
#include "KXStartScreenSettings.h"

#include <QDebug>
#include <cstdlib>

const char* const KXProgramInitializerClearAllSettings::JINGLE_OFF_KEY_ACCOUNT = "10422";

void KXProgramInitializerClearAllSettings::programModeDependentInit()
{
}

int KXProgramInitializerClearAllSettings::runApplication(const QStringList&)
{
    clearAllSettingsAndTerminate();
    return 0;
}

void KXProgramInitializerClearAllSettings::clearAllSettingsAndTerminate()
{
    KXInstallationSettings* installation = KXInstallationSettings::instance();
    KXGeneralSettings::instance()->setVerbose(true);
    qWarning("Clearing all Settings");

    KXPlatformIndependent::instance()->wait(2000);
    KXSplashScreenController::instance()->hide();

    // Has to be read before clearAllSettings(), which would lose the answer. With account 10422
    // and the jingle off this is true and the jingle is switched off again below; with another
    // account the reset value stands.
    const bool keepJingleOff = KXKeyAccount::instance()->keyAccountId() == QLatin1String(JINGLE_OFF_KEY_ACCOUNT)
                               && !KXStartScreenSettings::instance()->playJingle();

    KXGeneralSettings::instance()->clearAllSettings();

    if (keepJingleOff) {
        KXStartScreenSettings::instance()->setPlayJingle(false);
        KXStartScreenSettings::instance()->saveSettings();
    }

    KXRequestCommon::instance()->settingsHaveBeenReset();

    KXPlatformIndependent::instance()->wait(5000);
    installation->saveSettings();
    KXSettings::syncSettings();
    KXLogger::instance()->legacyLog(QStringLiteral("QUIT"));
    KXLogger::instance()->closeFile();
    std::exit(0);
}
