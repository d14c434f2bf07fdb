#pragma once

#include "KXImporterScreenAbstract.h"

// The last step: the import is done; Finish ends the wizard.
class KXImporterScreenFinish : public KXImporterScreenAbstract
{
    Q_OBJECT

public:
    KXImporterScreenFinish(KXImporterController* controller, KXImporterMainWindow* window,
                           KXWizardStatusWidget::Id statusId);
};
