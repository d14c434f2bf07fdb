#pragma once

#include "KXAPMStatus.h"
#include "KXSingleton.h"
#include "KXWizardAbstract.h"

#include <QObject>

class KXLoopedOrderWizard;
class KXOrderWizard;
class KXWizard;

// Builds every wizard of the order: online, express ("Turbo"), store disc
// and my account, with their screens in path order. The caller owns the
// wizard it gets.
class KXOrderWizardFactory : public QObject, public KXSingleton<KXOrderWizardFactory>
{
    Q_OBJECT
    friend class KXSingleton<KXOrderWizardFactory>;

public:
    // Null, after a log line, for a status that is no online order and no
    // disc order with delivery type 0. netOrder false asks for the express
    // order.
    KXWizard* createAppropriateWizard(const KXAPMStatus& status, bool netOrder);
    KXOrderWizard* createWizard(const KXAPMStatus& status, bool netOrder);
    KXOrderWizard* createNetOrderWizard(const KXAPMStatus& status);
    KXOrderWizard* createTurboWizard(const KXAPMStatus& status);
    KXOrderWizard* createCDPOSOrderWizard(const KXAPMStatus& status);
    KXLoopedOrderWizard* createMyAccountWizard(KXWizardAbstract::KXWizardAbstractOptions options) const;

    // The options every order wizard is built with.
    static constexpr KXWizardAbstract::KXWizardAbstractOptions ORDER_WIZARD_OPTIONS = 0x5500;

private:
    KXOrderWizardFactory() = default;
    void addUserScreens(KXOrderWizard* wizard);
    void addPaymentAndShipmentScreens(KXOrderWizard* wizard, const KXAPMStatus& status);
    void addNetBranchPreparationScreens(KXOrderWizard* wizard, const KXAPMStatus& status);
    void addNetBranchExecutionScreens(KXOrderWizard* wizard);
    void addUploadToPicVaultScreen(KXOrderWizard* wizard);
    void addCDBranchScreens(KXOrderWizard* wizard);
    void configureWizard(KXOrderWizard* wizard) const;
};
