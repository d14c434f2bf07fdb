#pragma once

#include "KXOrderWizardScreen.h"

// Base of the screens that only a store-disc order shows.
class KXOrderWizardScreenCDBranch : public KXOrderWizardScreen
{
    Q_OBJECT

public:
    KXOrderWizardScreenCDBranch(KXOrderWizard* wizard, KXWizardStatusWidget::Id statusId,
                                KXOrderProcessor::OrderWizardScreenId screenId);

    bool atShow() override;
    bool appropriate() override;
};
