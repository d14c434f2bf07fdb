#pragma once

#include "KXProgramInitializer.h"

// Headless book proposal from the photos of the source paths.
class KXProgramInitializerBookProposalCreator : public KXProgramInitializer
{
public:
    void programModeDependentInit() override;
    int runApplication(const QStringList& startupFiles) override;
};
