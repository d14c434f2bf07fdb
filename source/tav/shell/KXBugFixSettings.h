#pragma once

#include "KXBugFixSettingsBase.h"
#include "KXSingleton.h"

class KXProgramVersion;

// The program's settings corrections at start and after a version change:
// numbered start-up rules go to the settings groups that know them, and a
// few user preferences are reset once when a newer version first runs, for
// the installation and for each key account.
class KXBugFixSettings : public KXBugFixSettingsBase, public KXSingleton<KXBugFixSettings>
{
    friend class KXSingleton<KXBugFixSettings>;

public:
    // True when a newer version was detected (and the resets ran).
    bool updateSomeSettingsIfThisIsANewerVersion();
    bool updateSomeSettingsIfThisIsANewerVersionForThisKeyAccount();
    // Marks the current version as seen for the current key account,
    // without resetting anything.
    void updateVersionSeen();

protected:
    void applyStartupRuleForApplication(int rule) override;

private:
    KXBugFixSettings() = default;
    static QString keyAccountVersionKey();
    static void logNewVersion(const KXProgramVersion& old, const QString& keyAccount);
};
