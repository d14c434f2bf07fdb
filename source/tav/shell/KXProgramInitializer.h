#pragma once

#include <QStringList>

// One start variant of the program: its set-up, then its run, whose
// result is the process's exit code.
class KXProgramInitializer
{
public:
    virtual ~KXProgramInitializer();
    virtual void programModeDependentInit() = 0;
    virtual int runApplication(const QStringList& startupFiles) = 0;

    int run(const QStringList& startupFiles);
    static void initMessageHandler();
    static void essentialInit();
};

// Picks the start variant by the run option of the command line.
KXProgramInitializer* createProgramInitializer();
