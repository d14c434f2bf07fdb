#pragma once

#include "KXOrderWizardScreen.h"

// The upload of the ordered project to the cloud photo store.
class KXOrderWizardScreenUploadToPicVaults : public KXOrderWizardScreen
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenUploadToPicVaults(KXOrderWizard* wizard);

    bool atShow() override;
    bool appropriate() override;
};
