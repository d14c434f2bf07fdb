#pragma once

#include "KXConfigItem.h"
#include "KXDecision.h"
#include "KXSingleton.h"

#include <QFileInfo>

// General persisted settings: logging, start and shut-down counters,
// developer font, load warnings, satisfaction answers.
class KXGeneralSettings : public KXSettings, public KXSingleton<KXGeneralSettings>
{
    friend class KXSingleton<KXGeneralSettings>;

public:
    bool verbose() const { return myVerbose.value(); }
    void setVerbose(bool verbose);
    QFileInfo logFile() const;

    int startUpCounter() const { return myStartUpCounter.value(); }
    int shutdownCounter() const { return myShutdownCounter.value(); }
    void incrementStartUpCounter();
    void incrementShutdownCounterAndRecordUsage();
    void resetStartDownShutdownCounter();

    QString developerFont() const { return myDeveloperFont.value(); }
    void setDeveloperFont(const QString& family);

    bool suppressLoadWarnings() const { return mySuppressLoadWarnings; }
    void setSuppressLoadWarnings(bool suppress) { mySuppressLoadWarnings = suppress; }

    // Extended tool tips also bring the search field of the left dock.
    bool useExtendedTooltips() const { return myUseExtendedTooltips.value(); }
    void setUseExtendedTooltips(bool use) { myUseExtendedTooltips.setValue(use); myUseExtendedTooltips.save(*this); }

    // The last conditions of the find-similar-photos dialog as "%1,%2,%3";
    // their reading belongs to the dialog.
    QString filterControllerSettings() const { return myFilterControllerSettings.value(); }
    void setFilterControllerSettings(const QString& text);

    int userSatisfaction() const { return myUserSatisfaction.value(); }
    void updateUserSatisfactionDialogData(int satisfaction);

    // Forgets every persisted setting of every settings class.
    void clearAllSettings();

    void loadSettings() override;
    void saveSettings() override;

    // How often the consent page of the welcome wizard was shown.
    int userHasSeenWelcomeWizardCounter() const { return myWelcomeWizardCounter.value(); }
    void incrementUserHasSeenWelcomeWizardCounter();
    void resetWelcomeWizardScreenSettings();
    // The user's answer to the usage-data question (1 yes).
    KXDecision sendLogOnShutDownDecision() const { return KXDecision(mySendLogDecision.value()); }
    bool sendTrackingDataToBrix() const { return mySendLogDecision.value() == 1; }
    void setSendTrackingDataToBrix(bool send);
    // Re-reads the usage-logging values, which belong to the key account.
    void loadKADependentUsageLogging();
    // Crash logs that still wait to be sent (paths), and the time of the
    // last crash-log check in seconds since the epoch.
    QStringList crashLogsYetToSend() const;
    void setCrashLogsYetToSend(const QList<QFileInfo>& logs);
    // Forgets the names of waiting logs whose files are gone, e.g. the
    // program log once a finished order deleted it.
    void preenLogFilesNames();
    int lastCrashLogCheck() const;
    void setLastCrashLogCheck(int secondsSinceEpoch);

protected:
    void setupInstance() override { loadSettings(); }

private:
    KXGeneralSettings();

    KXConfigItem<bool> myVerbose{QStringLiteral("verbose"), false};
    KXConfigItem<int> myStartUpCounter{QStringLiteral("startUpCounter"), 0};
    KXConfigItem<int> myShutdownCounter{QStringLiteral("shutdownCounter"), 0};
    KXConfigItem<QString> myDeveloperFont{QStringLiteral("developerFont"), QString()};
    KXConfigItem<int> myUserSatisfaction{QStringLiteral("userSatisfaction"), 0};
    KXConfigItem<int> myUserSatisfactionAsked{QStringLiteral("userSatisfactionAsked"), 0};
    KXConfigItem<bool> myUseExtendedTooltips{QStringLiteral("useExtendedTooltips"), true};
    KXConfigItem<QString> myFilterControllerSettings{QStringLiteral("filterControllerSettings"), QString()};
    bool mySuppressLoadWarnings = false;
    KXConfigItem<int> myWelcomeWizardCounter{QStringLiteral("userHasSeenWelcomeWizardCounter"), 0};
    KXConfigItem<int> mySendLogDecision{QStringLiteral("sendLogOnShutDownDecision"), 0};
};
