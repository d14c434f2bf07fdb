/*
 * Holds the program-wide settings as items that are loaded from and saved to the store named
 * "General". A setter changes the item in memory and saves it at once; several also call
 * syncSettings(). The crash-log list and the time of the last check have no item and go to the
 * store at each call. Loading the usage values has a side effect: it can switch the logger off.
 */
#include "KXGeneralSettings.h"

#include "KXDirectoryConfig.h"
#include "KXLogger.h"

KXGeneralSettings::KXGeneralSettings() : KXSettings(QStringLiteral("General")) {}

void KXGeneralSettings::loadSettings()
{
    myVerbose.load(*this);
    myStartUpCounter.load(*this);
    myShutdownCounter.load(*this);
    myDeveloperFont.load(*this);
    myUserSatisfaction.load(*this);
    myUserSatisfactionAsked.load(*this);
    myUseExtendedTooltips.load(*this);
    myFilterControllerSettings.load(*this);
    // Loads the last two items, the welcome counter and the usage answer, and applies a stored
    // refusal, so a full load and a later re-read take the same path.
    loadKADependentUsageLogging();
}

// The extended tool tips and the filter conditions are not written here; their setters save them
// on the spot.
void KXGeneralSettings::saveSettings()
{
    myVerbose.save(*this);
    myStartUpCounter.save(*this);
    myShutdownCounter.save(*this);
    myDeveloperFont.save(*this);
    myUserSatisfaction.save(*this);
    myUserSatisfactionAsked.save(*this);
    myWelcomeWizardCounter.save(*this);
    mySendLogDecision.save(*this);
    syncSettings();
}

void KXGeneralSettings::setVerbose(bool verbose)
{
    myVerbose.setValue(verbose);
    myVerbose.save(*this);
}

QFileInfo KXGeneralSettings::logFile() const
{
    return QFileInfo(KXDirectoryConfig::logDirectory() + QStringLiteral("/tav.log"));
}

void KXGeneralSettings::incrementStartUpCounter()
{
    myStartUpCounter.setValue(myStartUpCounter.value() + 1);
    myStartUpCounter.save(*this);
    syncSettings();
}

void KXGeneralSettings::incrementShutdownCounterAndRecordUsage()
{
    myShutdownCounter.setValue(myShutdownCounter.value() + 1);
    myShutdownCounter.save(*this);
    syncSettings();
}

// Goes through saveSettings(), so the current values of the other items listed there are written
// along with the two counters.
void KXGeneralSettings::resetStartDownShutdownCounter()
{
    myStartUpCounter.reset();
    myShutdownCounter.reset();
    saveSettings();
}

void KXGeneralSettings::setDeveloperFont(const QString& family)
{
    myDeveloperFont.setValue(family);
    myDeveloperFont.save(*this);
}

void KXGeneralSettings::setFilterControllerSettings(const QString& text)
{
    myFilterControllerSettings.setValue(text);
    myFilterControllerSettings.save(*this);
    syncSettings();
}

// The answer replaces the former one while the number of askings grows: after two askings, a new
// answer of 4 leaves 4 and 3.
void KXGeneralSettings::updateUserSatisfactionDialogData(int satisfaction)
{
    myUserSatisfaction.setValue(satisfaction);
    myUserSatisfactionAsked.setValue(myUserSatisfactionAsked.value() + 1);
    myUserSatisfaction.save(*this);
    myUserSatisfactionAsked.save(*this);
    syncSettings();
}

void KXGeneralSettings::clearAllSettings()
{
    // Clearing the store is not enough: the items keep their values in memory, and the next
    // saveSettings() would write them back. A new item therefore needs its reset() here too.
    clearStore();
    myVerbose.reset();
    myStartUpCounter.reset();
    myShutdownCounter.reset();
    myDeveloperFont.reset();
    myUserSatisfaction.reset();
    myUserSatisfactionAsked.reset();
    myUseExtendedTooltips.reset();
    myFilterControllerSettings.reset();
    myWelcomeWizardCounter.reset();
    mySendLogDecision.reset();
}

void KXGeneralSettings::incrementUserHasSeenWelcomeWizardCounter()
{
    myWelcomeWizardCounter.setValue(myWelcomeWizardCounter.value() + 1);
    myWelcomeWizardCounter.save(*this);
    syncSettings();
}

void KXGeneralSettings::resetWelcomeWizardScreenSettings()
{
    myWelcomeWizardCounter.reset();
    myWelcomeWizardCounter.save(*this);
    syncSettings();
}

// A yes is kept as 1, and loadKADependentUsageLogging() takes 2 for a refusal; the default 0 is
// neither. The logger itself is not switched here.
void KXGeneralSettings::setSendTrackingDataToBrix(bool send)
{
    mySendLogDecision.setValue(KXDecision::fromBool(send).value());
    mySendLogDecision.save(*this);
    syncSettings();
}

void KXGeneralSettings::loadKADependentUsageLogging()
{
    myWelcomeWizardCounter.load(*this);
    mySendLogDecision.load(*this);
    // A refusal holds at every later start too, not only in the run that
    // asked.
    if (KXDecision(mySendLogDecision.value()).value() == 2)
        KXLogger::instance()->setLogging(false);
}

QStringList KXGeneralSettings::crashLogsYetToSend() const
{
    return value(QStringLiteral("crashLogsYetToSend")).toStringList();
}

// Replaces the whole list, so logs that still wait must be passed again along with new ones.
// Absolute paths stay valid when a later start has another working folder.
void KXGeneralSettings::setCrashLogsYetToSend(const QList<QFileInfo>& logs)
{
    QStringList paths;
    for (const QFileInfo& log : logs)
        paths << log.absoluteFilePath();
    writeEntry(QStringLiteral("crashLogsYetToSend"), paths, true);
}

void KXGeneralSettings::preenLogFilesNames()
{
    const QStringList names = crashLogsYetToSend();
    QList<QFileInfo> kept;
    for (const QString& name : names)
        if (QFileInfo::exists(name))
            kept << QFileInfo(name);
    // kept can only be a shorter list in the same order, so comparing sizes is enough: with one of
    // three files gone, 2 differs from 3 and the list is rewritten. Otherwise nothing is written.
    if (kept.size() != names.size())
        setCrashLogsYetToSend(kept);
}

// Gives 0 when no check has been noted yet.
int KXGeneralSettings::lastCrashLogCheck() const
{
    return value(QStringLiteral("lastCrashLogCheck"), 0).toInt();
}

void KXGeneralSettings::setLastCrashLogCheck(int secondsSinceEpoch)
{
    writeEntry(QStringLiteral("lastCrashLogCheck"), secondsSinceEpoch, true);
}
