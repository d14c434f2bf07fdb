#include "KXImporterScreenConfigureClusters.h"

#include "KXImporterMainWindow.h"
#include "KXImporterSettings.h"

KXImporterScreenConfigureClusters::KXImporterScreenConfigureClusters(KXImporterController* controller,
                                                                     KXImporterMainWindow* window,
                                                                     KXWizardStatusWidget::Id statusId)
    : KXImporterScreenAbstract(controller, window, statusId)
{
    setStatusText(tr("Ereignisse"));
}

double KXImporterScreenConfigureClusters::clusterCutThreshold() const
{
    return KXImporterSettings::instance()->clusteringThreshold();
}

void KXImporterScreenConfigureClusters::importTaskProgress(int currentStep, int totalSteps)
{
    importerMainWindow()->setProgressBarRange(0, totalSteps);
    importerMainWindow()->setProgressBarValue(currentStep);
}

void KXImporterScreenConfigureClusters::importTaskComplete()
{
    myImportComplete = true;
}
