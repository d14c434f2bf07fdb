#pragma once

#include "KXImporterScreenAbstract.h"

// Step 2: shows the copy's progress and groups the copies into events.
class KXImporterScreenConfigureClusters : public KXImporterScreenAbstract
{
    Q_OBJECT

public:
    KXImporterScreenConfigureClusters(KXImporterController* controller, KXImporterMainWindow* window,
                                      KXWizardStatusWidget::Id statusId);

    // The capture-time gap threshold of the grouping shown now.
    double clusterCutThreshold() const;
    bool clusterRenamed() const { return myClusterRenamed; }
    bool isImportComplete() const { return myImportComplete; }

public slots:
    void importTaskProgress(int currentStep, int totalSteps);
    void importTaskComplete();

private:
    bool myClusterRenamed = false;
    bool myImportComplete = false;
};
