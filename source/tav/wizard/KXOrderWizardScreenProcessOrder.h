#pragma once

#include "KXOrderWizardScreen.h"

// The screen that sends the order. The sending itself comes with the order
// processing; the wizard already asks it whether the declaration went out.
class KXOrderWizardScreenProcessOrder : public KXOrderWizardScreen
{
    Q_OBJECT

public:
    KXOrderWizardScreenProcessOrder(KXOrderWizard* wizard, KXWizardStatusWidget::Id statusId,
                                    KXOrderProcessor::OrderWizardScreenId screenId);

    bool isOrderDeclarationTransmitted() const { return myDeclarationTransmitted; }
    void setOrderDeclarationTransmitted(bool transmitted) { myDeclarationTransmitted = transmitted; }
    bool atShow() override;

private:
    bool myDeclarationTransmitted = false;
};
