#include "KXWelcomeWizardController.h"

void KXWelcomeWizardController::showWelcomeWizard()
{
    emit welcomeWizardRequested();
}
