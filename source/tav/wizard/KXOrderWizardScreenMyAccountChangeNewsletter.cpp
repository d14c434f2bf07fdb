#include "KXOrderWizardScreenMyAccountChangeNewsletter.h"

#include "KXOrderWizard.h"

#include <QWidget>

KXOrderWizardScreenMyAccountChangeNewsletter::KXOrderWizardScreenMyAccountChangeNewsletter(KXOrderWizard* wizard)
    : KXOrderWizardScreenTrampolinTarget(wizard)
{
    setWidget(new QWidget(wizard));
}

bool KXOrderWizardScreenMyAccountChangeNewsletter::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenMyAccountChangeNewsletter"));
    return true;
}
