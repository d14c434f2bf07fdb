#include "KXOrderWizardScreenProcessOrder.h"

#include "KXOrderWizard.h"

#include <QWidget>

KXOrderWizardScreenProcessOrder::KXOrderWizardScreenProcessOrder(KXOrderWizard* wizard,
                                                                 KXWizardStatusWidget::Id statusId,
                                                                 KXOrderProcessor::OrderWizardScreenId screenId)
    : KXOrderWizardScreen(wizard, statusId, screenId)
{
    setWidget(new QWidget(wizard));
}

bool KXOrderWizardScreenProcessOrder::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenProcessOrder"));
    return true;
}
