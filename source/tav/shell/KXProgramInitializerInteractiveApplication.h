#pragma once

#include "KXProgramInitializer.h"

// The normal, windowed program.
class KXProgramInitializerInteractiveApplication : public KXProgramInitializer
{
public:
    void programModeDependentInit() override;
    int runApplication(const QStringList& startupFiles) override;

    void initActionRegistry();
    void initPDFPrinter();
    void applyConfigStartupRules();
    void multiThreaddedInit();
    void recordCrashFiles();
    void removeSuperfluousSafeRegions();
    void loadStartupFiles(const QStringList& startupFiles);
    void cleanup();

    // Start-up rules applied once per installation, in this order.
    static const QList<int>& startupRules();
};
