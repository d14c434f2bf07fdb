/*
 * Compares the running version with the highest one stored in the settings and, where the stored
 * one is lower, records the new version and resets a few preferences. The installation and each
 * key account have an entry of their own, so the two checks fire independently of each other. Each
 * check holds a KXSettingsLock from reading its entry to its last reset. Start-up rules take a
 * separate path: the rule's number is handed on to four settings groups.
 */
#include "KXBugFixSettings.h"

#include "KXAutoBookSettings.h"
#include "KXBasisSettings.h"
#include "KXDecision.h"
#include "KXEditorSettings.h"
#include "KXFotoSourceControllerFaces.h"
#include "KXFotoSourceControllerRegistry.h"
#include "KXGeneralSettings.h"
#include "KXGridSettings.h"
#include "KXKeyAccount.h"
#include "KXLogger.h"
#include "KXProActiveHelpSettings.h"
#include "KXProgramVersion.h"
#include "KXSettingsLock.h"
#include "KXVersionConfig.h"

namespace {
const QString HIGHEST_VERSION_SEEN = QStringLiteral("highest_version_seen");

// Area types whose object catcher is asked again after an update: image,
// tile map and text.
const int OBJECT_CATCHER_AREA_TYPES[] = {2, 16384, 32};
}

void KXBugFixSettings::applyStartupRuleForApplication(int rule)
{
    KXEditorSettings::instance()->applyStartupRuleInternal(rule);
    KXBasisSettings::instance()->applyStartupRuleInternal(rule);
    KXGridSettings::instance()->applyStartupRuleInternal(rule);
    KXAutoBookSettings::instance()->applyStartupRuleInternal(rule);
}

// Puts the key account's id before the installation's entry name: the id 12 gives
// "12_highest_version_seen". A version seen under one account therefore does not count for
// another.
QString KXBugFixSettings::keyAccountVersionKey()
{
    return QStringLiteral("%1_highest_version_seen").arg(KXKeyAccount::instance()->keyAccountId());
}

void KXBugFixSettings::logNewVersion(const KXProgramVersion& old, const QString& keyAccount)
{
    KXLogger::instance()->legacyLog(QStringLiteral("TAV ACTION:newVersionDetected OLD:%1 NEW:%2  KEYACCOUNT:%3")
                                        .arg(old.prettyPrinted(),
                                             KXVersionConfig::currentVersion().prettyPrinted(), keyAccount));
}

bool KXBugFixSettings::updateSomeSettingsIfThisIsANewerVersion()
{
    KXSettingsLock lock;
    const KXProgramVersion stored(readNumEntry(HIGHEST_VERSION_SEEN, 0, true));
    const KXProgramVersion current = KXVersionConfig::currentVersion();
    // An equal or higher stored version ends the check, so running an older program after a newer
    // one resets nothing and keeps the higher mark.
    if (!(stored < current))
        return false;
    logNewVersion(stored, QStringLiteral("all"));
    writeEntry(HIGHEST_VERSION_SEEN, current.raw(), true);

    KXAutoBookSettings::instance()->setUseFaceAwarePositioning(true);
    KXEditorSettings* editor = KXEditorSettings::instance();
    for (int areaType : OBJECT_CATCHER_AREA_TYPES)
        editor->setObjectCatcherOption(areaType, KXDecision(0));
    KXGeneralSettings::instance()->resetStartDownShutdownCounter();
    KXProActiveHelpSettings* help = KXProActiveHelpSettings::instance();
    help->clearCompletedTours();
    help->removeTourPositions();
    help->setShowContextSensitiveHelp(KXDecision(0));
    help->setShowNews(KXDecision(0));
    help->setDontShowToursIfCompleted(KXDecision(1));
    // The controller can be null; only this step is then left out.
    if (KXFotoSourceControllerFaces* faces = KXFotoSourceControllerRegistry::instance()->facesController())
        faces->retainFaceRecognitionSearchRootFolder();
    return true;
}

bool KXBugFixSettings::updateSomeSettingsIfThisIsANewerVersionForThisKeyAccount()
{
    KXSettingsLock lock;
    // Fetched once, so that reading and writing use the same account's entry.
    const QString key = keyAccountVersionKey();
    const KXProgramVersion stored(readNumEntry(key, 0, true));
    const KXProgramVersion current = KXVersionConfig::currentVersion();
    if (!(stored < current))
        return false;
    logNewVersion(stored, KXKeyAccount::instance()->keyAccountId());
    writeEntry(key, current.raw(), true);
    KXGeneralSettings::instance()->resetWelcomeWizardScreenSettings();
    return true;
}

void KXBugFixSettings::updateVersionSeen()
{
    KXSettingsLock lock;
    // Written without comparing, so even a higher stored version is replaced; the account's check
    // then stays false until a newer version runs.
    writeEntry(keyAccountVersionKey(), KXVersionConfig::currentVersion().raw(), true);
}
