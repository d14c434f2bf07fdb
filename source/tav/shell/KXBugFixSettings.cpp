#include "KXBugFixSettings.h"


void KXBugFixSettings::applyStartupRuleForApplication(int)
{
    // None of the program's start-up rules has to change a stored value in
    // this version; applying one only records that it ran.
}

void KXBugFixSettings::updateSomeSettingsIfThisIsANewerVersion()
{
}

void KXBugFixSettings::updateSomeSettingsIfThisIsANewerVersionForThisKeyAccount()
{
}
