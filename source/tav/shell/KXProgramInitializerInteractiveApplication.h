#pragma once

#include "KXProgramInitializer.h"

#include <memory>

class KXSettingsBatch;

// The normal, windowed program.
class KXProgramInitializerInteractiveApplication : public KXProgramInitializer
{
public:
    KXProgramInitializerInteractiveApplication();
    ~KXProgramInitializerInteractiveApplication() override;

    void programModeDependentInit() override;
    int runApplication(const QStringList& startupFiles) override;
    // Everything of the run before the event loop starts; the settings the
    // start set since programModeDependentInit() reach their file here, in
    // one write.
    void prepareRun(const QStringList& startupFiles);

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

private:
    std::unique_ptr<KXSettingsBatch> myStartSettings;
};
