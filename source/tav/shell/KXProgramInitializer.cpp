/*
 * Picks the start-up variant for the run option and runs it in a fixed order: logging, the set-up
 * that depends on the mode, then the application, whose result becomes the return value.
 */
#include "KXProgramInitializer.h"

#include "KXBasisSettings.h"
#include "KXGeneralSettings.h"
#include "KXLogMessageHandler.h"
#include "KXProgramInitializerAutomaticPriceUpdate.h"
#include "KXProgramInitializerBookProposalCreator.h"
#include "KXProgramInitializerClearAllSettings.h"
#include "KXProgramInitializerInteractiveApplication.h"

KXProgramInitializer::~KXProgramInitializer() = default;

int KXProgramInitializer::run(const QStringList& startupFiles)
{
    // Logging comes first so that messages from the later steps meet the configured verbosity and
    // log file.
    initMessageHandler();
    programModeDependentInit();
    return runApplication(startupFiles);
}

void KXProgramInitializer::initMessageHandler()
{
    KXGeneralSettings* general = KXGeneralSettings::instance();
    KXLogMessageHandler::instance()->setVerbose(general->verbose(), general->logFile());
}

void KXProgramInitializer::essentialInit()
{
    initMessageHandler();
}

// The caller owns the returned object. A run option without a case of its own starts the
// interactive application.
KXProgramInitializer* createProgramInitializer()
{
    switch (KXBasisSettings::instance()->runOption()) {
    case static_cast<int>(KXProgramOption::AutomaticPriceUpdate):
        return new KXProgramInitializerAutomaticPriceUpdate();
    case static_cast<int>(KXProgramOption::ClearAllSettings):
        return new KXProgramInitializerClearAllSettings();
    case static_cast<int>(KXProgramOption::BookProposal):
        return new KXProgramInitializerBookProposalCreator();
    default:
        return new KXProgramInitializerInteractiveApplication();
    }
}
