/*
 * Lets the customer send a parcel to the billing address or to a separate shipping address, and
 * saves that choice when the wizard moves on. Two exclusive radio buttons show or hide a form
 * whose combo box picks the address being edited, and the wizard's integrity check runs again
 * after changes to either. The shipment method is handed in from outside and can overrule the
 * buttons. Showing the part reloads the combo box from the customer data; Next writes the form
 * back there, sends it to the server and then selects the address under the id found for it.
 */
#include "KXOrderWizardScreenShippingAddress.h"

#include "KXAddressWidget.h"
#include "KXCustomer.h"
#include "KXCustomerAddress.h"
#include "KXNetworkingController.h"
#include "KXNetworkingFactory.h"
#include "KXOrderWizard.h"
#include "KXShippingAddressSelectionComboBox.h"
#include "KXSquish.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const KXCustomerFieldType SHIPPING_PART_ADDRESS_IN_USE(17);
const KXCustomerFieldType SHIPPING_PART_CHOSEN_ADDRESS(20);
const KXCustomerFieldType SHIPPING_PART_ADDRESS_NUMBER(27);
// Error code of an address update whose reply carries corrected addresses; atNext() loads these
// into the form instead of just giving up.
const int SHIPPING_PART_CORRECTED = 95;
}

KXOrderWizardScreenShippingAddress::KXOrderWizardScreenShippingAddress(KXOrderWizard* wizard)
    : KXOrderWizardScreen(wizard, KXWizardStatusWidget::Addresses, KXOrderProcessor::SHIPPING_ADDRESS)
{
    auto* page = new QWidget(wizard);
    page->setObjectName(QStringLiteral("KXOrderWizardScreenShippingAddress"));
    setWidget(page);
    auto* box = new QVBoxLayout(page);
    box->setContentsMargins(0, 0, 0, 0);
    myBillingAddressButton = new QRadioButton(tr("Entspricht Rechnungsadresse", "CHECKBOX"), page);
    KXSquish::setObjectName(myBillingAddressButton, QStringLiteral("billingAddressRadioButton"));
    // Set before toggled is connected, so nothing is emitted yet. It matches the selection widget,
    // which starts out hidden.
    myBillingAddressButton->setChecked(true);
    myShippingAddressButton = new QRadioButton(tr("Abweichende Lieferadresse verwenden", "CHECKBOX"), page);
    KXSquish::setObjectName(qobject_cast<QWidget*>(myShippingAddressButton), QStringLiteral("shippingAddressRadioButton"));
    myButtonGroup.addButton(myBillingAddressButton);
    myButtonGroup.addButton(myShippingAddressButton);
    myButtonGroup.setExclusive(true);
    // One connection is enough: in the exclusive group a switch in either direction toggles this
    // button, and its checked state is exactly the "use shipping address" flag that the signal
    // carries.
    connect(myShippingAddressButton, &QAbstractButton::toggled, this,
            &KXOrderWizardScreenShippingAddress::useShippingAddressStateChanged);
    myHintLabel = new QLabel(
        QStringLiteral("<ul>%1</ul>")
            .arg(tr("Eine abweichende Lieferadresse ist bei der ausgewählten Zahlungsart nicht möglich.")),
        page);
    myHintLabel->setObjectName(QStringLiteral("shippingAddressHint"));
    myHintLabel->setEnabled(false);
    myHintLabel->setProperty("cssstyle", QStringLiteral("DisabledLabel"));
    myHintLabel->hide();
    box->addWidget(myBillingAddressButton);
    box->addWidget(myShippingAddressButton);
    box->addWidget(myHintLabel);
    box->addWidget(createShippingAddressSelectionWidget(page, wizard), 10);
    box->setSizeConstraint(QLayout::SetMinimumSize);
    // Connected after createShippingAddressSelectionWidget() has hooked up
    // setShippingAddressVisible(). Qt calls slots in connection order, so the form is already
    // shown or hidden when the wizard checks.
    if (wizard)
        connect(this, &KXOrderWizardScreenShippingAddress::useShippingAddressStateChanged, wizard,
                &KXWizard::checkIntegrity);
}

QWidget* KXOrderWizardScreenShippingAddress::createShippingAddressSelectionWidget(QWidget* parent,
                                                                                   KXOrderWizard* wizard)
{
    mySelectionWidget = new QWidget(parent);
    mySelectionWidget->setObjectName(QStringLiteral("shippingAddressSelection"));
    auto* grid = new QGridLayout(mySelectionWidget);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(createShippingAddressComboBox(mySelectionWidget, wizard), 0, 0);
    grid->addWidget(createDeleteAddressButton(mySelectionWidget), 0, 1, Qt::AlignRight);
    grid->addWidget(createAddressWidget(mySelectionWidget, wizard), 1, 0, 1, 2);
    connect(this, &KXOrderWizardScreenShippingAddress::useShippingAddressStateChanged, this,
            &KXOrderWizardScreenShippingAddress::setShippingAddressVisible);
    // Hidden (the parcel goes to the billing address) the form takes no
    // room: kept, it would leave an empty page to scroll to.
    mySelectionWidget->setEnabled(false);
    mySelectionWidget->hide();
    grid->setColumnStretch(0, 10);
    grid->setRowStretch(1, 0);
    // The empty third row takes up spare height, which keeps the form at the top.
    grid->setRowStretch(2, 10);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    return mySelectionWidget;
}

KXShippingAddressSelectionComboBox* KXOrderWizardScreenShippingAddress::createShippingAddressComboBox(
    QWidget* parent, KXOrderWizard* wizard)
{
    myComboBox = new KXShippingAddressSelectionComboBox(parent, wizard);
    connect(myComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KXOrderWizardScreenShippingAddress::shippingAddressSelectionChanged);
    return myComboBox;
}

QWidget* KXOrderWizardScreenShippingAddress::createDeleteAddressButton(QWidget* parent)
{
    auto* button = new QPushButton(tr("Löschen", "PUSHBUTTON"), parent);
    KXSquish::setObjectName(button, QStringLiteral("deleteShippingAddressButton"));
    button->setProperty("cssstyle", QStringLiteral("rightPlainHyperlinkStyle"));
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QPushButton::clicked, this, &KXOrderWizardScreenShippingAddress::deleteShippingAddress);
    return button;
}

KXAddressWidget* KXOrderWizardScreenShippingAddress::createAddressWidget(QWidget* parent, KXOrderWizard* wizard)
{
    KXCustomer* customer = KXCustomer::instance();
    // Starts with the address in use; without one the form opens on the id that stands for a new
    // address.
    QString id = customer->get(SHIPPING_PART_ADDRESS_IN_USE, QString());
    if (id.isEmpty())
        id = KXCustomerAddress::newShippingAddressId();
    myAddressWidget = new KXAddressWidget(parent, id, KXAddressType(KXAddressTypeEnum::Shipping), false, wizard, customer);
    connect(this, &KXOrderWizardScreenShippingAddress::updateAddressCheckHint, myAddressWidget,
            &KXAddressWidget::updateAddressCheckHint);
    connect(myAddressWidget, &KXAddressWidget::addressLayoutChanged, this,
            &KXOrderWizardScreenShippingAddress::addressLayoutChanged);
    return myAddressWidget;
}

void KXOrderWizardScreenShippingAddress::setShippingAddressVisible(bool visible)
{
    mySelectionWidget->setEnabled(visible);
    mySelectionWidget->setVisible(visible);
}

// Loads the chosen entry into the form. Index -1, as in an empty combo box, has no data and so
// leaves the form as it is.
void KXOrderWizardScreenShippingAddress::shippingAddressSelectionChanged(int index)
{
    const QString id = myComboBox->itemData(index, Qt::UserRole).toString();
    if (id.isEmpty())
        return;
    myAddressWidget->setAddressId(id);
    recheck();
}

// Selects an address by id and falls back to the first entry if the id is not in the list.
void KXOrderWizardScreenShippingAddress::selectShippingAddress(const QString& addressId)
{
    if (!myComboBox)
        return;
    const int index = myComboBox->findData(addressId, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    myComboBox->setCurrentIndex(index < 0 ? 0 : index);
    // Called directly because the combo box emits nothing when the index stays the same, for
    // example when entry 0 is selected again after a refresh. If the index did change, the form is
    // loaded twice with the same id.
    shippingAddressSelectionChanged(myComboBox->currentIndex());
}

void KXOrderWizardScreenShippingAddress::fillAddressScreen(const QString& addressId)
{
    myAddressWidget->setAddressId(addressId);
    recheck();
}

void KXOrderWizardScreenShippingAddress::recheck()
{
    if (KXOrderWizard* wizard = orderWizard())
        wizard->checkIntegrity();
}

// Only stores the method; the buttons and the form stay as they are. The next useShippingAddress()
// takes it into account.
void KXOrderWizardScreenShippingAddress::setShipmentMethod(const KXShipmentMethod& method)
{
    myShipmentMethod = method;
}

// A method with pick-up points wins over the radio button: the form is then neither checked nor
// saved, even if the shipping button is still selected.
bool KXOrderWizardScreenShippingAddress::useShippingAddress() const
{
    if (myShipmentMethod.pickupPointsAvailable())
        return false;
    return myShippingAddressButton->isChecked();
}

bool KXOrderWizardScreenShippingAddress::checkIntegrity()
{
    return useShippingAddress() ? myAddressWidget->checkIntegrity() : true;
}

// Mandatory wins over allowed: with (false, true) the part stays enabled, the shipping address is
// selected and both buttons are locked. With (false, false) the whole part is disabled, the
// billing address is selected and the hint appears. With (true, false) the customer's choice is
// kept.
void KXOrderWizardScreenShippingAddress::enableShippingAddress(bool allowed, bool mandatory)
{
    widget()->setEnabled(allowed || mandatory);
    myBillingAddressButton->setEnabled(!mandatory);
    myShippingAddressButton->setEnabled(!mandatory);
    myHintLabel->setVisible(!allowed && !mandatory);
    const QString mandatoryTip = tr("Für eine Lieferung an Ihre Rechnungsadresse wählen Sie bitte die passende "
                                    "Software von einer Internetseite in Ihrem gewünschten Lieferland.");
    if (mandatory) {
        myShippingAddressButton->setChecked(true);
        // Set explicitly, since setChecked() emits no toggled signal if the button was already
        // checked.
        setShippingAddressVisible(true);
    } else if (!allowed) {
        // An exclusive group does not let its checked button be unchecked directly, so the
        // shipping button is cleared by checking the other one.
        myBillingAddressButton->setChecked(true);
        setShippingAddressVisible(false);
    } else {
        setShippingAddressVisible(myShippingAddressButton->isChecked());
    }
    const QString tip = mandatory ? mandatoryTip : QString();
    myBillingAddressButton->setToolTip(tip);
    myShippingAddressButton->setToolTip(tip);
}

bool KXOrderWizardScreenShippingAddress::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenShippingAddress"));
    myAddressWidget->setTrustMeState(false);
    // The list has to be current before the stored id is looked up in it; an id it lacks would
    // select the first entry.
    myComboBox->refresh();
    selectShippingAddress(KXCustomer::instance()->get(SHIPPING_PART_CHOSEN_ADDRESS, QString()));
    return true;
}

// Saves the choice as type 1 for the billing address or 2 for a shipping address. An unchanged
// address is only selected, without a server request; a changed one is sent first. False means
// that a request failed.
bool KXOrderWizardScreenShippingAddress::atNext()
{
    KXCustomer* customer = KXCustomer::instance();
    if (!useShippingAddress()) {
        customer->setShippingTypeSelection(1);
        return true;
    }
    customer->setShippingTypeSelection(2);
    QString id = myAddressWidget->addressId();
    if (!myAddressWidget->hasChanges()) {
        customer->setShippingAddressSelection(id);
        return true;
    }
    // Has to come before the update action is created, which is given just the id and not the
    // form's values.
    myAddressWidget->copyScreenToCustomer();
    // A new address carries a number, so that the server's id can be found for it.
    QString number = customer->get(SHIPPING_PART_ADDRESS_NUMBER, id);
    if (number.isEmpty()) {
        // With two stored shipping addresses the number becomes N3. An address that already has a
        // number keeps it.
        number = QStringLiteral("N%1").arg(customer->shippingAddressIds().size() + 1);
        customer->set(SHIPPING_PART_ADDRESS_NUMBER, number, id);
    }
    KXNetworkingController update(KXNetworkingFactory::createUserUpdateAction(id));
    if (!update.run()) {
        if (update.errorCode() == SHIPPING_PART_CORRECTED) {
            // The corrected values go into the customer data first and from there into the form,
            // which opens for editing. Next still fails, so the customer sees the correction
            // before going on.
            customer->correctAddresses(update.result().contentNode(), id);
            myAddressWidget->copyCustomerToScreen(false);
            myAddressWidget->showEdit();
        }
        return false;
    }
    customer->updateAddressIds(update.result().contentNode());
    // The id may differ from the one sent, so it is looked up by number, after updateAddressIds()
    // has taken in the reply. Everything below uses this id.
    id = customer->getAddressIdForAddressNo(number);
    if (!KXNetworkingController(KXNetworkingFactory::createUserInfoAction()).run())
        return false;
    // Refreshed only after the user info has been fetched again, and before the selection, which
    // searches the combo box for the id.
    myComboBox->refresh();
    selectShippingAddress(id);
    customer->setShippingAddressSelection(id);
    return true;
}

// For an address not yet stored, this just resets the form to a new one and sends nothing. A
// stored address is deleted on the server first, and local data changes only if that succeeds.
void KXOrderWizardScreenShippingAddress::deleteShippingAddress()
{
    const QString id = myAddressWidget->addressId();
    if (id.isEmpty() || id == KXCustomerAddress::newShippingAddressId()) {
        fillAddressScreen(KXCustomerAddress::newShippingAddressId());
        return;
    }
    KXNetworkingController remove(KXNetworkingFactory::createDeleteShippingAddressActionList(id));
    // The controller says why it failed; the address stays selected then.
    if (!remove.run())
        return;
    // The customer's selection is cleared before the list is rebuilt, then the form moves on to a
    // new address.
    KXCustomer::instance()->clearShippingAddressSelection();
    myComboBox->refresh();
    selectShippingAddress(KXCustomerAddress::newShippingAddressId());
}
