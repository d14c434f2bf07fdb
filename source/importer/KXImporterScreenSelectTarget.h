#pragma once

#include "KXFotoSourceNode.h"
#include "KXImporterScreenAbstract.h"

#include <QDir>

// Step 1: where the photos come from and where they go. Keeps the source
// and target folders announced by the controller and the settings.
class KXImporterScreenSelectTarget : public KXImporterScreenAbstract
{
    Q_OBJECT

public:
    KXImporterScreenSelectTarget(KXImporterController* controller, KXImporterMainWindow* window,
                                 KXWizardStatusWidget::Id statusId);

    KXFotoSourceNode fotoSourceNode() const { return mySourceNode; }
    QDir targetDirectory() const { return myTargetDirectory; }

public slots:
    void setFotoSourceNode(const KXFotoSourceNode& node);
    void setTargetDirectory(const QDir& target);
    void onNextAlternativeClick();

private:
    KXFotoSourceNode mySourceNode;
    QDir myTargetDirectory;
};
