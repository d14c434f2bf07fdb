#include "KXOrderWizardScreenMyAccountShowFotoPacks.h"

#include "KXOrderWizard.h"

#include <QWidget>

const QString KXOrderWizardScreenMyAccountShowFotoPacks::SPACING = QStringLiteral("&nbsp;&nbsp;&nbsp;");

KXOrderWizardScreenMyAccountShowFotoPacks::KXOrderWizardScreenMyAccountShowFotoPacks(KXOrderWizard* wizard)
    : KXOrderWizardScreenTrampolinTarget(wizard)
{
    setWidget(new QWidget(wizard));
}

bool KXOrderWizardScreenMyAccountShowFotoPacks::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenMyAccountShowFotoPacks"));
    return true;
}
