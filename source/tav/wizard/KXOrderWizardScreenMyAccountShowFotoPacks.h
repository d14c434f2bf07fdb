#pragma once

#include "KXOrderWizardScreenTrampolinTarget.h"

// A target of the my-account wizard: the photo packs the customer bought.
class KXOrderWizardScreenMyAccountShowFotoPacks : public KXOrderWizardScreenTrampolinTarget
{
    Q_OBJECT

public:
    // Spacing inside the rows of the photo-pack table.
    static const QString SPACING;
    explicit KXOrderWizardScreenMyAccountShowFotoPacks(KXOrderWizard* wizard);

    bool atShow() override;
};
