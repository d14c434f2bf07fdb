/*
 * Keeps a screen on the wizard's path only while a wizard exists and is in the store-disc branch;
 * showing it writes a log line and succeeds, and derived screens override what needs more.
 */
#include "KXOrderWizardScreenCDBranch.h"

#include "KXOrderWizard.h"

KXOrderWizardScreenCDBranch::KXOrderWizardScreenCDBranch(KXOrderWizard* wizard, KXWizardStatusWidget::Id statusId,
                                                         KXOrderProcessor::OrderWizardScreenId screenId)
    : KXOrderWizardScreen(wizard, statusId, screenId)
{
}

bool KXOrderWizardScreenCDBranch::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenCDBranch"));
    return true;
}

bool KXOrderWizardScreenCDBranch::appropriate()
{
    const KXOrderWizard* wizard = orderWizard();
    return wizard && wizard->inCDPOSBranch();
}
