#include "KXImporterScreenSelectTarget.h"

KXImporterScreenSelectTarget::KXImporterScreenSelectTarget(KXImporterController* controller,
                                                           KXImporterMainWindow* window,
                                                           KXWizardStatusWidget::Id statusId)
    : KXImporterScreenAbstract(controller, window, statusId)
{
    setStatusText(tr("Importziel"));
}

void KXImporterScreenSelectTarget::setFotoSourceNode(const KXFotoSourceNode& node)
{
    mySourceNode = node;
}

void KXImporterScreenSelectTarget::setTargetDirectory(const QDir& target)
{
    myTargetDirectory = target;
}

void KXImporterScreenSelectTarget::onNextAlternativeClick()
{
    wizard()->next();
}
