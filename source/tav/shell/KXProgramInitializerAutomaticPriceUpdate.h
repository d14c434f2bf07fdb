#pragma once

#include "KXProgramInitializer.h"

// Headless update of the key account's data; the update job ends the run.
class KXProgramInitializerAutomaticPriceUpdate : public KXProgramInitializer
{
public:
    void programModeDependentInit() override;
    int runApplication(const QStringList& startupFiles) override;
    void initializeSplashScreenForAutomaticUpdate();
};
