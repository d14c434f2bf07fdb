#include "KXImporterScreenFinish.h"

KXImporterScreenFinish::KXImporterScreenFinish(KXImporterController* controller, KXImporterMainWindow* window,
                                               KXWizardStatusWidget::Id statusId)
    : KXImporterScreenAbstract(controller, window, statusId)
{
    setStatusText(tr("Fertig"));
    setFinal(true);
}
