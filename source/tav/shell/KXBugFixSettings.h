#pragma once

#include "KXBugFixSettingsBase.h"
#include "KXSingleton.h"

// The program's settings corrections at start and after a version change.
class KXBugFixSettings : public KXBugFixSettingsBase, public KXSingleton<KXBugFixSettings>
{
    friend class KXSingleton<KXBugFixSettings>;

public:
    void updateSomeSettingsIfThisIsANewerVersion();
    void updateSomeSettingsIfThisIsANewerVersionForThisKeyAccount();

protected:
    void applyStartupRuleForApplication(int rule) override;

private:
    KXBugFixSettings() = default;
};
