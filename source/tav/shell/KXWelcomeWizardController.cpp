/*
 * Leads through the questions of a start: first the choice of a partner, then the request for
 * consent to usage data. showWelcomeWizard runs both in that order and loads the usage logging
 * settings in between. Whether to ask depends on the configuration, the stored decision, a stored
 * counter and a flag for this run; the answer goes to the settings, the log and the server.
 */
#include "KXWelcomeWizardController.h"

#include "KXApplicationConfig.h"
#include "KXBugFixSettings.h"
#include "KXCrashReportSender.h"
#include "KXDecision.h"
#include "KXGeneralSettings.h"
#include "KXGenericKeyAccountController.h"
#include "KXKeyAccount.h"
#include "KXLogger.h"
#include "KXMainWindowHandle.h"
#include "KXNetworkingXTCI.h"
#include "KXRequestGenericKeyAccount.h"
#include "KXWelcomeWizard.h"
#include "KXWelcomeWizardData.h"

void KXWelcomeWizardController::showWelcomeWizard()
{
    emit welcomeWizardRequested();
    KXKeyAccount* keyAccount = KXKeyAccount::instance();
    // Read once before the selection, so both steps below work with the same answer even if the
    // selection changes it.
    const bool generic = keyAccount->isGeneric();
    selectPartnerIfNeeded(keyAccount, generic, KXGenericKeyAccountController::instance());
    KXGeneralSettings::instance()->loadKADependentUsageLogging();
    if (determineIfLoggingRequestDialogShouldBeShown(generic))
        runLoggingRequestDialog();
}

void KXWelcomeWizardController::selectPartnerIfNeeded(KXKeyAccount* keyAccount, bool isGeneric,
                                                      KXGenericKeyAccountController* controller)
{
    if (!isGeneric || !keyAccount->showPartnerSelctionAtStartup() || controller->hasBeenConfiguredToKeyAccount())
        return;
    if (controller->selectKeyAccount())
        // The partner starts with this version as seen, so the next start
        // does not reset its welcome settings.
        KXBugFixSettings::instance()->updateVersionSeen();
    else
        KXRequestGenericKeyAccount::instance()->keyAccountDownloadFailed();
}

bool KXWelcomeWizardController::determineIfLoggingRequestDialogShouldBeShown(bool isGeneric) const
{
    if (myLoggingRequestRun)
        return false;
    if (!KXApplicationConfig::instance()->allowLogOnShutdown())
        return false;
    KXGeneralSettings* settings = KXGeneralSettings::instance();
    // Only the value 1, which also switches logging on, ends the asking for good; after a refusal
    // the question may come once more.
    if (settings->sendLogOnShutDownDecision().value() == 1)
        return false;
    // The counter rises just before the wizard is shown: at 0 and 1 the question is still asked,
    // at 2 it is not.
    if (settings->userHasSeenWelcomeWizardCounter() > 1)
        return false;
    if (isGeneric)
        return KXApplicationConfig::instance()->allowableAccounts().contains(KXKeyAccount::instance()->keyAccountId());
    return true;
}

void KXWelcomeWizardController::runLoggingRequestDialog()
{
    if (!myWizard)
        myWizard = new KXWelcomeWizard(KXMainWindowHandle::mainWindow(), KXWelcomeWizardData::data());
    KXGeneralSettings* settings = KXGeneralSettings::instance();
    // Counted before the dialog runs, so a showing that is never answered counts as well.
    settings->incrementUserHasSeenWelcomeWizardCounter();
    KXLogger::instance()->legacyLog(
        QStringLiteral("TAV LOGDECISION:showing SHOWNCOUNTER:%1").arg(settings->userHasSeenWelcomeWizardCounter()));
    const bool consent = myWizard->run() != 0;
    recordUserLoggingDecision(consent);
    // Deletion waits for the event loop, as events for the wizard may still be pending; the
    // cleared pointer makes a later call build a new one.
    myWizard->deleteLater();
    myWizard = nullptr;
    myLoggingRequestRun = true;
}

void KXWelcomeWizardController::recordUserLoggingDecision(bool accepted)
{
    KXGeneralSettings* settings = KXGeneralSettings::instance();
    settings->setSendTrackingDataToBrix(accepted);
    // Read back after the choice is stored: the log line and the logging switch follow this value,
    // while the text to the server carries the argument, for example "Usagedata:1 C:1" for consent
    // at the first showing.
    const KXDecision decision = settings->sendLogOnShutDownDecision();
    const int counter = settings->userHasSeenWelcomeWizardCounter();
    KXCrashReportSender::instance()->sendTextErrorToServer(
        QStringLiteral("Usagedata:%1 C:%2").arg(accepted ? 1 : 0).arg(counter));
    KXLogger::instance()->legacyLog(QStringLiteral("TAV LOGDECISION:%1 SHOWNCOUNTER:%2")
                                        .arg(KXEnumWrapper<KXDecisionEnum>::fromValue(decision.value()).encode())
                                        .arg(counter));
    KXLogger::instance()->setLogging(decision.value() == 1);
    KXNetworkingXTCI::instance()->sendUsageData(true);
}
