#include "KXOrderWizardScreenUploadToPicVaults.h"

#include "KXCloudServiceConfig.h"
#include "KXOrderWizard.h"

#include <QWidget>

KXOrderWizardScreenUploadToPicVaults::KXOrderWizardScreenUploadToPicVaults(KXOrderWizard* wizard)
    : KXOrderWizardScreen(wizard, KXWizardStatusWidget::Final, KXOrderProcessor::UPLOAD_TO_PIC_VAULTS)
{
    setWidget(new QWidget(wizard));
}

bool KXOrderWizardScreenUploadToPicVaults::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenUploadToPicVaults"));
    return true;
}

bool KXOrderWizardScreenUploadToPicVaults::appropriate()
{
    return KXCloudServiceConfig::instance()->postOrderUploadToBrixPicVaultsAllowed();
}
