#pragma once

#include "KXSingleton.h"

#include <QObject>

class KXGenericKeyAccountController;
class KXKeyAccount;
class KXWelcomeWizard;

// Runs when the editor becomes usable: lets a generic installation pick its
// partner, and asks at most twice, over all starts, for consent to the
// evaluation of usage data.
class KXWelcomeWizardController : public QObject, public KXSingleton<KXWelcomeWizardController>
{
    Q_OBJECT
    friend class KXSingleton<KXWelcomeWizardController>;

public:
    void showWelcomeWizard();
    void selectPartnerIfNeeded(KXKeyAccount* keyAccount, bool isGeneric, KXGenericKeyAccountController* controller);
    bool determineIfLoggingRequestDialogShouldBeShown(bool isGeneric) const;
    void runLoggingRequestDialog();
    void recordUserLoggingDecision(bool accepted);
    void hideStartScreen() {}
    void showStartScreen() {}

signals:
    void welcomeWizardRequested();

private:
    KXWelcomeWizardController() = default;

    KXWelcomeWizard* myWizard = nullptr;
    bool myLoggingRequestRun = false;
};
