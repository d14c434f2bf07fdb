/*
 * Confirms a new registration with a code, or asks for the code to be sent again. Both ways use
 * the same user update request; the mode field in the customer record tells them apart. The
 * wizard's DOI flag ties the steps together: appropriate() reads it to put the screen on the path,
 * and atNext() clears it only after a code was accepted.
 */
#include "KXOrderWizardScreenDOI.h"

#include "KXCustomer.h"
#include "KXNetworkingController.h"
#include "KXNetworkingFactory.h"
#include "KXOrderWizard.h"
#include "KXOrderingDetails.h"
#include "KXRequestCommon.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
const KXCustomerFieldType DOI_CODE_KIND(5);
const KXCustomerFieldType DOI_MODE_KIND(6);
}

KXOrderWizardScreenDOI::KXOrderWizardScreenDOI(KXOrderWizard* wizard)
    : KXOrderWizardScreenCustomer(wizard, KXWizardStatusWidget::Login, KXOrderProcessor::DOUBLE_OPT_IN)
    , myResendCheckBox(nullptr)
{
    QWidget* page = createWidgetOnScrollArea(wizard);
    auto* grid = new QGridLayout(page);
    auto* intro = new QLabel(
        tr("Um Ihre Registrierung zu vervollständigen müssen Sie in das unten stehende Feld einen Registrierungscode "
           "eingeben. Dieser Code wurde Ihnen gerade an die bei der Registrierung angegebene E-Mail-Adresse gesendet. "
           "Auf Wunsch können Sie sich den Code auch noch einmal zusenden lassen.",
           "LABEL"),
        page);
    intro->setWordWrap(true);
    grid->addWidget(intro, 1, 1, 1, 5);
    myResendCheckBox = new QCheckBox(tr("Registrierungscode erneut zusenden.", "CHECKBOX"), page);
    myResendCheckBox->setChecked(false);
    // Ticking the box can make the page complete without a code, so the wizard has to check again
    // at each change.
    connect(myResendCheckBox, &QAbstractButton::toggled, wizard, [wizard] { wizard->checkIntegrity(); });
    grid->addWidget(myResendCheckBox, 2, 1, 1, 5);
    createInputLine(page, grid, DOI_CODE_KIND, 3, 2, true);
    grid->setColumnStretch(0, 5);
    grid->setColumnStretch(5, 5);
    grid->setColumnStretch(6, 5);
    grid->setRowStretch(0, 10);
    grid->setRowStretch(3, 1);
    grid->setRowStretch(4, 10);
}

bool KXOrderWizardScreenDOI::appropriate()
{
    const KXOrderWizard* wizard = orderWizard();
    return wizard && wizard->needDOIInput();
}

bool KXOrderWizardScreenDOI::checkIntegrity()
{
    return !fieldText(DOI_CODE_KIND).isEmpty() || myResendCheckBox->isChecked();
}

bool KXOrderWizardScreenDOI::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenDOI"));
    KXCustomer::instance()->copyToScreen(widget(), QString(), false, false);
    // A tick left from an earlier visit would let the page pass with no code typed.
    myResendCheckBox->setChecked(false);
    return true;
}

bool KXOrderWizardScreenDOI::atNext()
{
    KXCustomer* customer = KXCustomer::instance();
    auto* edit = qobject_cast<QLineEdit*>(KXCustomer::findWidget(widget(), DOI_CODE_KIND, KXCustomerFieldType::Editor));
    customer->copyFromScreen(widget(), KXOrderingDetails::instance()->requiresAddressCheck(), QString());
    // Read once now, because the box is unticked below while the choice is still needed.
    const bool resend = myResendCheckBox->isChecked();
    // The mode has to be in the record before the request is created and run.
    customer->set(DOI_MODE_KIND, resend ? QStringLiteral("sendhash") : QStringLiteral("authenticate"));
    KXNetworkingController controller(KXNetworkingFactory::createUserUpdateAction(QString()));
    const bool ok = controller.run();
    bool result = false;
    // A request can run through and still carry code 7, which counts as not confirmed. With a
    // typed code, run() true and code 7, the failure message appears and the user stays.
    if (ok && controller.errorCode() != 7) {
        if (resend) {
            // The user stays to type the code just mailed.
            myResendCheckBox->setChecked(false);
        } else {
            // Mode and code have done their work and are taken out of the record, so that they do
            // not linger there for a later update.
            customer->set(DOI_MODE_KIND, QStringLiteral("none"));
            customer->clear(DOI_CODE_KIND);
            result = true;
        }
    } else if (resend) {
        myResendCheckBox->setChecked(false);
    } else {
        KXRequestCommon::instance()->showDOIFailureMessage();
    }
    // The field is emptied after every attempt, successful or not, ready for another code.
    if (edit) {
        edit->setFocus();
        edit->clear();
    }
    // A resend leaves result false as well, so the screen stays on the path until a code is
    // accepted.
    if (KXOrderWizard* wizard = orderWizard())
        wizard->setNeedDOIInput(!result);
    return result;
}
