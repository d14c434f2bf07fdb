#pragma once

#include "KXProgramInitializer.h"

// Resets every setting (keeping the installation's own facts) and ends the
// process without opening a window.
class KXProgramInitializerClearAllSettings : public KXProgramInitializer
{
public:
    void programModeDependentInit() override;
    int runApplication(const QStringList& startupFiles) override;
    void clearAllSettingsAndTerminate();

    // Key account whose installations keep the jingle off across a reset.
    static const char* const JINGLE_OFF_KEY_ACCOUNT;
};
