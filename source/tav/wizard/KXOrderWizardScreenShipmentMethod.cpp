#include "KXOrderWizardScreenShipmentMethod.h"

#include "KXOrderWizard.h"

#include <QWidget>

KXOrderWizardScreenShipmentMethod::KXOrderWizardScreenShipmentMethod(KXOrderWizard* wizard)
    : KXOrderWizardScreen(wizard, KXWizardStatusWidget::Shipment, KXOrderProcessor::SHIPMENT_METHOD)
{
    setWidget(new QWidget(wizard));
}

bool KXOrderWizardScreenShipmentMethod::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenShipmentMethod"));
    return true;
}
