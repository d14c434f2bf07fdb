#pragma once

#include "KXWizardScreen.h"

class KXImporterController;
class KXImporterMainWindow;

// A step of the importer window: reaches the controller and the window's
// shared widgets. Each step has a page of its own.
class KXImporterScreenAbstract : public KXWizardScreen
{
    Q_OBJECT

public:
    KXImporterScreenAbstract(KXImporterController* controller, KXImporterMainWindow* window,
                             KXWizardStatusWidget::Id statusId);

    KXImporterController* importerController() const { return myController; }
    KXImporterMainWindow* importerMainWindow() const { return myWindow; }

private:
    KXImporterController* myController;
    KXImporterMainWindow* myWindow;
};
