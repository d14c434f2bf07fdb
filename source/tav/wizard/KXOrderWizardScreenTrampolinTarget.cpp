/*
 * Gives the my-account screens their common behaviour: they report themselves as not appropriate
 * for the normal sequence and answer a separate question for the start screen's links. It also
 * builds the page shown after a finished task.
 */
#include "KXOrderWizardScreenTrampolinTarget.h"

#include "KXIconRegistry.h"
#include "KXOrderWizard.h"

#include <QHBoxLayout>
#include <QLabel>

KXOrderWizardScreenTrampolinTarget::KXOrderWizardScreenTrampolinTarget(KXOrderWizard* wizard)
    : KXOrderWizardScreenCustomer(wizard, KXWizardStatusWidget::MyAccount, KXOrderProcessor::TRAMPOLIN_TARGET)
{
}

bool KXOrderWizardScreenTrampolinTarget::appropriate()
{
    return false;
}

bool KXOrderWizardScreenTrampolinTarget::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenTrampolinTarget"));
    return true;
}

bool KXOrderWizardScreenTrampolinTarget::appropriateForMyAccountWizard()
{
    // Without a wizard there are no options to ask, so the target is not offered.
    const KXOrderWizard* wizard = orderWizard();
    if (!wizard || wizard->hasOption(0x800000))
        return false;
    return !wizard->hasOption(0x1000000);
}

// Of the spare width the text gets half: the stretches are 1 before the icon, 5 for the label and
// 4 behind it.
QWidget* KXOrderWizardScreenTrampolinTarget::createDonePage(QWidget* parent, const QString& text)
{
    auto* page = new QWidget(parent);
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(20);
    layout->addStretch(1);
    auto* icon = new QLabel(page);
    KXIconRegistry::setPixmap(icon, QStringLiteral("ico_edit_picture_end"), 'a');
    layout->addWidget(icon);
    auto* label = new QLabel(text, page);
    label->setWordWrap(true);
    layout->addWidget(label, 5);
    layout->addStretch(4);
    return page;
}
