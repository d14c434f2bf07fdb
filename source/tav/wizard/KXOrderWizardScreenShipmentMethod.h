#pragma once

#include "KXOrderWizardScreen.h"

// The choice of the shipment method, with the shipping-address and store
// parts. Its form follows with the shipment screens.
class KXOrderWizardScreenShipmentMethod : public KXOrderWizardScreen
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenShipmentMethod(KXOrderWizard* wizard);

    bool atShow() override;
};
