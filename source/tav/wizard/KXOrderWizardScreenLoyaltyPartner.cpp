/*
 * Asks for the customer's number in the primary loyalty programme and stores it with the account.
 * On show the programme's name goes into the customer record and its texts and logo onto the page;
 * checkIntegrity judges the typed number, and atNext copies it back and sends the update to the
 * server. The KXCustomer record is the shared state between these steps.
 */
#include "KXOrderWizardScreenLoyaltyPartner.h"

#include "KXCustomer.h"
#include "KXLoyaltyProgramList.h"
#include "KXNetworkingController.h"
#include "KXNetworkingFactory.h"
#include "KXOrderWizard.h"
#include "KXOrderingDetails.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
const KXCustomerFieldType LOYALTY_PROGRAM_KIND(21);
const KXCustomerFieldType LOYALTY_NUMBER_KIND(22);
}

KXOrderWizardScreenLoyaltyPartner::KXOrderWizardScreenLoyaltyPartner(KXOrderWizard* wizard)
    : KXOrderWizardScreenCustomer(wizard, KXWizardStatusWidget::Payment, KXOrderProcessor::LOYALTY_PARTNER)
{
    auto* page = new QWidget(wizard);
    page->setObjectName(QStringLiteral("KXOrderWizardScreenLoyaltyPartner"));
    setWidget(page);
    auto* grid = new QGridLayout(page);
    grid->setSpacing(5);
    grid->setContentsMargins(10, 10, 10, 10);
    myDescriptionLabel = new QLabel(page);
    myDescriptionLabel->setWordWrap(true);
    grid->addWidget(myDescriptionLabel, 0, 0, 1, 3, Qt::AlignVCenter);
    myLogoLabel = new QLabel(page);
    grid->addWidget(myLogoLabel, 1, 0, 1, 2);
    createInputLine(page, grid, LOYALTY_NUMBER_KIND, 2, 0, true);
    // The editor and label are looked up by field kind, so createInputLine has to run first.
    // Either pointer may be null, and the later uses test for that.
    myNumberEdit = qobject_cast<QLineEdit*>(KXCustomer::findWidget(page, LOYALTY_NUMBER_KIND, KXCustomerFieldType::Editor));
    myNumberLabel = qobject_cast<QLabel*>(KXCustomer::findWidget(page, LOYALTY_NUMBER_KIND, KXCustomerFieldType::Label));
}

// Needs a delivery type other than 0, one of the two branches (CDPOS or net) and a loyalty
// partner; without a wizard the screen is left out.
bool KXOrderWizardScreenLoyaltyPartner::appropriate()
{
    const KXOrderWizard* wizard = orderWizard();
    const bool onPath =
        wizard && wizard->apmStatus().deliveryType() != 0 && (wizard->inCDPOSBranch() || wizard->inNetBranch());
    return onPath && KXLoyaltyProgramList::instance()->hasLoyaltyPartner();
}

bool KXOrderWizardScreenLoyaltyPartner::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenLoyaltyPartner"));
    KXCustomer* customer = KXCustomer::instance();
    // Without a primary programme the record and the page's texts stay as they are, and only the
    // stored values are copied to the screen.
    if (const KXLoyaltyProgram* program = KXLoyaltyProgramList::instance()->primaryProgram()) {
        customer->set(LOYALTY_PROGRAM_KIND, program->xtciName());
        configLoyaltyPartnerWidget(*program);
    }
    customer->copyToScreen(widget(), QString(), false, false);
    return true;
}

void KXOrderWizardScreenLoyaltyPartner::configLoyaltyPartnerWidget(const KXLoyaltyProgram& program)
{
    myLogoLabel->setPixmap(program.pixmap());
    myDescriptionLabel->setText(program.description());
    if (myNumberLabel)
        myNumberLabel->setText(program.numberDescription());
}

bool KXOrderWizardScreenLoyaltyPartner::checkIntegrity()
{
    // Required fields are checked first; the number's format matters only once they are filled.
    if (!KXCustomer::instance()->requiredFieldsOnScreenAreFilled(widget(), KXAddressLayoutType(), QString()))
        return false;
    const KXLoyaltyProgram* program = KXLoyaltyProgramList::instance()->primaryProgram();
    // The number is optional: an empty one takes the programme off the account.
    const QString number = myNumberEdit ? myNumberEdit->text() : QString();
    // With no programme any number passes, and so does an empty one; otherwise isValidNumber
    // decides.
    return !program || number.isEmpty() || program->isValidNumber(number);
}

// Unchanged input returns at once and costs no server call. Otherwise the record is updated before
// the request is made, and the outcome of that request is the result of this step.
bool KXOrderWizardScreenLoyaltyPartner::atNext()
{
    KXCustomer* customer = KXCustomer::instance();
    if (customer->isSameAsOnScreen(widget(), QString()))
        return true;
    // Has to precede the test for an empty number below, which reads the record and not the
    // editor.
    customer->copyFromScreen(widget(), KXOrderingDetails::instance()->requiresAddressCheck(), QString());
    // No number, no programme.
    if (customer->get(LOYALTY_NUMBER_KIND).isEmpty())
        customer->clear(LOYALTY_PROGRAM_KIND);
    return KXNetworkingController(KXNetworkingFactory::createUserUpdateAction(QString())).run();
}
