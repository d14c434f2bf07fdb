/*
 * Shows the billing address, lets the customer edit it and carries the changes into the customer
 * record. atShow first refreshes the record, from the server or locally for a disc order, then
 * fills the form and opens it as summary or as edit view. atNext goes the other way: form to
 * record, then record to server for an online order. The change button and the address widget do
 * not know each other; they are linked through this screen's signals toggleAddressView and
 * addressViewChanged. Both work on the shared KXCustomer instance.
 */
#include "KXOrderWizardScreenBillingAddress.h"

#include "KXAddressWidget.h"
#include "KXCustomer.h"
#include "KXNetworkingController.h"
#include "KXNetworkingFactory.h"
#include "KXOrderWizard.h"
#include "KXSquish.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
// Error codes of the account server that are not treated as plain failures: 7 on reading the
// customer makes atShow ask for the DOI input, 95 on an update makes atNext take over the address
// from the reply.
const int BILLING_DOI_OPEN = 7;
const int BILLING_CORRECTED = 95;

QSpacerItem* billingHeadlineSpacer()
{
    return new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}
}

KXOrderWizardScreenBillingAddress::KXOrderWizardScreenBillingAddress(KXOrderWizard* wizard, bool withTitle)
    : KXOrderWizardScreen(wizard, KXWizardStatusWidget::Addresses, KXOrderProcessor::BILLING_ADDRESS)
{
    QWidget* page = createWidgetOnScrollArea(wizard);
    setupWidget(page, withTitle);
    if (wizard) {
        connect(wizard, &KXOrderWizard::billingAddressChanged, this, &KXOrderWizardScreenBillingAddress::fillAddressScreen);
        // Needs the page set by createWidgetOnScrollArea, because the summary bar is switched off
        // for this one widget.
        wizard->setSummaryBarVisible(widget(), false);
    }
}

void KXOrderWizardScreenBillingAddress::setupWidget(QWidget* page, bool withTitle)
{
    page->setObjectName(QStringLiteral("KXOrderWizardScreenBillingAddress"));
    page->setProperty("cssstyle", QStringLiteral("KXOrderWizardScreenBillingAddress"));
    page->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* grid = new QGridLayout(page);
    grid->setSpacing(5);
    // The address sits in row 0 without a title and in row 3 with one, below spacer, title and
    // spacer. The row after it, 1 or 4, takes the spare height, and the stretched outer columns
    // keep the address in the middle.
    int addressRow = 0;
    if (withTitle) {
        grid->setContentsMargins(10, 10, 10, 10);
        grid->addItem(billingHeadlineSpacer(), 0, 0, 1, 3);
        auto* title = new QLabel(tr("Persönliche Daten", "LABEL"), page);
        title->setProperty("cssstyle", QStringLiteral("order_headline"));
        grid->addWidget(title, 1, 1, Qt::AlignCenter);
        grid->addItem(billingHeadlineSpacer(), 2, 0, 1, 3);
        addressRow = 3;
    } else {
        grid->setContentsMargins(0, 0, 0, 0);
    }
    grid->addWidget(createCompleteAddressWidget(page, true), addressRow, 1);
    grid->setRowStretch(addressRow + 1, 7);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(3, 1);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
}

QWidget* KXOrderWizardScreenBillingAddress::createCompleteAddressWidget(QWidget* parent, bool withHeadline)
{
    auto* complete = new QWidget(parent);
    auto* box = new QVBoxLayout(complete);
    box->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    if (withHeadline)
        row->addWidget(createHeadline(complete), 1);
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(createChangeButton(complete), 2);
    box->addLayout(row);
    box->addWidget(createAddressWidget(complete));
    return complete;
}

QLabel* KXOrderWizardScreenBillingAddress::createHeadline(QWidget* parent)
{
    const KXOrderWizard* wizard = orderWizard();
    const bool mailOrder = wizard && wizard->apmStatus().isMailOrder();
    auto* label = new QLabel(mailOrder ? tr("Rechnungsadresse", "LABEL") : tr("Ihre Anschrift", "LABEL"), parent);
    label->setObjectName(QStringLiteral("orderwizard_address_headline"));
    label->setProperty("cssstyle", QStringLiteral("orderwizard_address_headline"));
    return label;
}

QPushButton* KXOrderWizardScreenBillingAddress::createChangeButton(QWidget* parent)
{
    auto* button = new QPushButton(tr("Ändern", "PUSHBUTTON"), parent);
    button->setProperty("cssstyle", QStringLiteral("rightPlainHyperlinkStyle"));
    button->setCursor(Qt::PointingHandCursor);
    // Hidden until addressViewChanged reports the summary view; in the edit view there is nothing
    // to switch to.
    button->hide();
    KXSquish::setObjectName(button, QStringLiteral("changeButton"));
    connect(button, &QPushButton::clicked, this, &KXOrderWizardScreenBillingAddress::toggleAddressView);
    connect(this, &KXOrderWizardScreenBillingAddress::addressViewChanged, button,
            [button](int index) { button->setVisible(index == KXAddressWidget::SummaryView); });
    return button;
}

KXAddressWidget* KXOrderWizardScreenBillingAddress::createAddressWidget(QWidget* parent)
{
    const KXOrderWizard* wizard = orderWizard();
    KXCustomer* customer = KXCustomer::instance();
    // this->wizard() is spelled out because the local variable wizard hides the method of the same
    // name.
    myAddressWidget = new KXAddressWidget(parent, QString::number(customer->billingAddressId()), KXAddressType(KXAddressTypeEnum::Billing),
                                          wizard && wizard->apmStatus().isCDPointOfSale(), this->wizard(), customer);
    connect(myAddressWidget, &KXAddressWidget::addressLayoutChanged, this,
            &KXOrderWizardScreenBillingAddress::addressLayoutChanged);
    // Passes the index of the stacked address widget on as this screen's signal, which shows or
    // hides the change button.
    connect(myAddressWidget, &QStackedWidget::currentChanged, this, &KXOrderWizardScreenBillingAddress::addressViewChanged);
    connect(this, &KXOrderWizardScreenBillingAddress::toggleAddressView, myAddressWidget, &KXAddressWidget::toggleView);
    return myAddressWidget;
}

void KXOrderWizardScreenBillingAddress::fillAddressScreen()
{
    // Takes the id from the record each time, since a reload or a change of billing address may
    // have replaced it.
    myAddressWidget->setAddressId(QString::number(KXCustomer::instance()->billingAddressId()));
    checkIntegrity();
}

bool KXOrderWizardScreenBillingAddress::checkIntegrity()
{
    return myAddressWidget->checkIntegrity();
}

KXAddressLayoutType KXOrderWizardScreenBillingAddress::selectedAddressLayoutType() const
{
    return myAddressWidget->selectedAddressLayoutType();
}

bool KXOrderWizardScreenBillingAddress::atShow()
{
    myAddressWidget->setTrustMeState(false);
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenBillingAddress"));
    setStatus(KXWizardStatusWidget::Shown);
    KXOrderWizard* wizard = orderWizard();
    const bool storeDisc = wizard && wizard->inCDPOSBranch();
    bool result = true;
    if (storeDisc) {
        result = KXCustomer::instance()->loadBillingAddress();
    } else {
        KXNetworkingController reload(KXNetworkingFactory::createUserInfoAction());
        result = reload.run();
        // Set on every online reload, not only on code 7, so that a flag raised on an earlier
        // visit is cleared once the server answers differently.
        if (wizard)
            wizard->setNeedDOIInput(reload.errorCode() == BILLING_DOI_OPEN);
    }
    // Must follow the reload, otherwise the form would show the old record. It also runs when the
    // reload failed; the customer then sees the address held locally, while atShow returns false.
    fillAddressScreen();
    setNextButtonText(storeDisc ? tr("Weiter", "BUTTON") : tr("Weiter zur Zahlungsart", "BUTTON"));
    const bool complete = myAddressWidget->checkIntegrity();
    setNextEnabled(complete);
    // A complete address opens as summary, an incomplete one directly as edit form with Next
    // disabled.
    if (complete)
        myAddressWidget->showSummary();
    else
        myAddressWidget->showEdit();
    // The stacked widget reports only a real change of page. If the right view was already open,
    // no signal came, so the index is sent by hand to bring the change button into step.
    emit addressViewChanged(myAddressWidget->currentIndex());
    emit statusChanged();
    return result;
}

bool KXOrderWizardScreenBillingAddress::atNext()
{
    const KXOrderWizard* wizard = orderWizard();
    const bool storeDisc = wizard && wizard->inCDPOSBranch();
    // Starting value for a changed address: a disc order succeeds without a server, while an
    // online order has to earn its true from the update. An unchanged address is always accepted
    // and sends nothing.
    bool result = storeDisc;
    if (!myAddressWidget->hasChanges()) {
        result = true;
    } else {
        myAddressWidget->copyScreenToCustomer();
        if (wizard && wizard->inNetBranch()) {
            KXCustomer* customer = KXCustomer::instance();
            const QString addressId = myAddressWidget->addressId();
            KXNetworkingController update(KXNetworkingFactory::createUserUpdateAction(addressId));
            result = update.run();
            // With code 95 the server returns a corrected address. It goes into the record and the
            // form, the edit view opens and the result stays false, so the customer sees the
            // correction before confirming it with another Next.
            if (!result && update.errorCode() == BILLING_CORRECTED) {
                customer->correctAddresses(update.result().contentNode(), addressId);
                myAddressWidget->copyCustomerToScreen(false);
                myAddressWidget->showEdit();
            } else {
                // Every other outcome reads the customer from the server again, and setting the
                // same id once more refills the form from that record. The result still tells
                // whether the update itself succeeded.
                KXNetworkingController(KXNetworkingFactory::createUserInfoAction()).run();
                myAddressWidget->setAddressId(myAddressWidget->addressId());
            }
        }
    }
    if (!storeDisc)
        myAddressWidget->showDeliveryHint();
    emit statusChanged();
    return result;
}
