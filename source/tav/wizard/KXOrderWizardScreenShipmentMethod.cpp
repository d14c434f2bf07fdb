/*
 * Lets the customer choose how the order is shipped and where to, and writes the choice to the
 * wizard's status and the cart. The upper part offers one button frame per method and express
 * type; the lower part is a stack showing store selection, shipping address or nothing. A changed
 * choice is passed on by shipmentMethodChanged to both embedded screens and the wizard, then
 * updateDeliveryGUI switches the stack. On Next the shipment is stored before the delivery,
 * because the delivery step adds to the status the shipment step has written. A null
 * myButtonWidget means that the page offers no choice, and several methods then fall back on a
 * default.
 */
#include "KXOrderWizardScreenShipmentMethod.h"

#include "KXAPMBill.h"
#include "KXAppearanceConfig.h"
#include "KXCurrentPageStackedWidget.h"
#include "KXCustomer.h"
#include "KXExpressTypeFrame.h"
#include "KXOrderGroup.h"
#include "KXOrderWizard.h"
#include "KXOrderWizardScreenBillingAddress.h"
#include "KXOrderWizardScreenShippingAddress.h"
#include "KXOrderWizardScreenStoreSelection.h"
#include "KXOrderingDetails.h"
#include "KXRequestCommon.h"
#include "KXXTCIOrderCalculationHandler.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {
// The field for the extra detail some methods demand. Its editor, label and required marker are
// created together by createInputLine and found again by this type.
const KXCustomerFieldType SHIPMENT_SHIPPER_VALUE(57);
// These indexes must match the order in which createDeliveryGUI fills the stack.
const int SHIPMENT_STORE_PAGE = 0;
const int SHIPMENT_ADDRESS_PAGE = 1;
// Shown when no address part applies: the parcel goes to the billing address.
const int SHIPMENT_EMPTY_PAGE = 2;
const qint64 SHIPMENT_LINK_COLOUR_ROLE = 0x4000000;

QSpacerItem* shipmentHeadlineSpacer()
{
    return new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// An empty cart gives a default id, since first() must not be called on an empty list.
KXShippingGroupId shipmentFirstGroup()
{
    const KXShippingGroupIdList groups = KXOrderGroup::instance()->orderedShippingGroups();
    return groups.isEmpty() ? KXShippingGroupId() : groups.first();
}
}

KXOrderWizardScreenShipmentMethod::KXOrderWizardScreenShipmentMethod(KXOrderWizard* wizard)
    : KXOrderWizardScreenCustomer(wizard, KXWizardStatusWidget::Shipment, KXOrderProcessor::SHIPMENT_METHOD)
    , myButtonGroup(new QButtonGroup(this))
{
    QWidget* page = createWidgetOnScrollArea(wizard);
    page->setObjectName(QStringLiteral("KXOrderWizardScreenShipmentMethod"));
    page->setProperty("cssstyle", QStringLiteral("KXOrderWizardScreenShipmentMethod"));
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setSpacing(5);
    // The inner call runs first and returns the next free row. With shipment buttons it returns 4,
    // the delivery frame goes into row 4 and row 5 takes the spare height; without them the frame
    // is in row 0 and row 1 stretches.
    const int row = createDeliveryGUI(page, grid, createShipmentGUI(page, grid, 0));
    grid->setRowStretch(row, 10);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 1);
    connect(KXOrderingDetails::instance(), &KXOrderingDetails::changed, this, &KXOrderWizardScreenShipmentMethod::update);
    connect(myButtonGroup, &QButtonGroup::idClicked, this, &KXOrderWizardScreenShipmentMethod::handleShipmentChange);
    // Qt calls slots in the order of their connection. The embedded screens were connected while
    // the delivery part was built, so they already know the new method when the wizard checks the
    // integrity.
    if (wizard)
        connect(this, &KXOrderWizardScreenShipmentMethod::shipmentMethodChanged, wizard, &KXWizard::checkIntegrity);
    followBillingAddressLayout(wizard);
}

// Looks through the screens the wizard holds at this moment, so the billing address screen has to
// be added before this one is constructed.
void KXOrderWizardScreenShipmentMethod::followBillingAddressLayout(KXOrderWizard* wizard)
{
    if (!wizard)
        return;
    // The billing address screen comes first; going back to it and changing
    // the country's layout makes the payment data entered since void.
    for (KXWizardScreen* screen : wizard->screens())
        if (auto* billing = qobject_cast<KXOrderWizardScreenBillingAddress*>(screen))
            connect(billing, &KXOrderWizardScreenBillingAddress::addressLayoutChanged, this,
                    &KXOrderWizardScreenShipmentMethod::handleAddressLayoutChange);
}

int KXOrderWizardScreenShipmentMethod::createShipmentGUI(QWidget* page, QGridLayout* grid, int row)
{
    const KXOrderWizard* wizard = orderWizard();
    // Decided once, when the page is built. Returning the row unchanged leaves no gap in the grid,
    // and myButtonWidget stays unset, which the other methods read as "no choice offered".
    if (!wizard || !wizard->apmStatus().isOnlineMailOrder())
        return row;
    myButtonWidget = createButtonWidget(page);
    grid->addItem(shipmentHeadlineSpacer(), row, 0, 1, 3);
    grid->addWidget(createHeadlineLabel(tr("Versandart wählen", "LABEL"), page), row + 1, 1, Qt::AlignCenter);
    grid->addItem(shipmentHeadlineSpacer(), row + 2, 0, 1, 3);
    grid->addWidget(myButtonWidget, row + 3, 1);
    return row + 4;
}

QLabel* KXOrderWizardScreenShipmentMethod::createHeadlineLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("HeadlinePayment"));
    label->setProperty("cssstyle", QStringLiteral("order_headline"));
    return label;
}

QWidget* KXOrderWizardScreenShipmentMethod::createButtonWidget(QWidget* parent)
{
    auto* buttons = new QWidget(parent);
    buttons->setObjectName(QStringLiteral("shipmentButtons"));
    auto* grid = new QGridLayout(buttons);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    return buttons;
}

int KXOrderWizardScreenShipmentMethod::createDeliveryGUI(QWidget* page, QGridLayout* grid, int row)
{
    auto* frame = new QFrame(page);
    auto* box = new QVBoxLayout(frame);
    box->setContentsMargins(16, 16, 16, 16);
    box->addWidget(createShippmentAdditionalControls(frame));
    // As tall as the part it shows: scrolled down, the screen ends with it.
    myDeliveryStack = new KXCurrentPageStackedWidget(frame);
    myDeliveryStack->setObjectName(QStringLiteral("deliveryStack"));
    myDeliveryStack->insertWidget(SHIPMENT_STORE_PAGE, createStoreSelectionWidget());
    QWidget* addressPage = createShippingAddressWidget();
    // With alternative addresses switched off an empty widget takes the address page's place.
    // Otherwise the empty page would move to index 1 and the index constants would no longer fit.
    myDeliveryStack->insertWidget(SHIPMENT_ADDRESS_PAGE, addressPage ? addressPage : new QWidget(myDeliveryStack));
    myDeliveryStack->insertWidget(SHIPMENT_EMPTY_PAGE, new QWidget(myDeliveryStack));
    box->addWidget(myDeliveryStack);
    grid->addWidget(frame, row, 1);
    return row + 1;
}

QWidget* KXOrderWizardScreenShipmentMethod::createStoreSelectionWidget()
{
    myStoreSelection = new KXOrderWizardScreenStoreSelection(orderWizard());
    connect(this, &KXOrderWizardScreenShipmentMethod::shipmentMethodChanged, myStoreSelection,
            &KXOrderWizardScreenStoreSelection::setShipmentMethod);
    return myStoreSelection->widget();
}

// Returns null when the configuration allows no alternative shipping address. No address screen
// exists then, so its users test myShippingAddress first.
QWidget* KXOrderWizardScreenShipmentMethod::createShippingAddressWidget()
{
    if (!KXAppearanceConfig::instance()->enableAlternativeShippingAddress())
        return nullptr;
    myShippingAddress = new KXOrderWizardScreenShippingAddress(orderWizard());
    connect(this, &KXOrderWizardScreenShipmentMethod::enableShippingAddress, myShippingAddress,
            &KXOrderWizardScreenShippingAddress::enableShippingAddress);
    connect(this, &KXOrderWizardScreenShipmentMethod::shipmentMethodChanged, myShippingAddress,
            &KXOrderWizardScreenShippingAddress::setShipmentMethod);
    connect(myShippingAddress, &KXOrderWizardScreenShippingAddress::addressLayoutChanged, this,
            &KXOrderWizardScreenShipmentMethod::handleAddressLayoutChange);
    return myShippingAddress->widget();
}

// Builds the controls once for all methods; which texts they show and whether they are visible is
// decided later by the signals from updateDeliveryGUI.
QWidget* KXOrderWizardScreenShipmentMethod::createShippmentAdditionalControls(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("shipmentAdditionalControls"));
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 15, 0, 15);
    auto* note = new QLabel(tr("Für diesen Dienstleister werden weitere Angaben benötigt."), frame);
    note->setProperty("cssstyle", QStringLiteral("order_note"));
    grid->addWidget(note, 0, 0, 1, 4);
    if (createInputLine(frame, grid, SHIPMENT_SHIPPER_VALUE, 1, 0, true)) {
        myAdditionalFieldEdit =
            qobject_cast<QLineEdit*>(KXCustomer::findWidget(frame, SHIPMENT_SHIPPER_VALUE, KXCustomerFieldType::Editor));
        if (myAdditionalFieldEdit) {
            // The editor owns the validator, and both exist or are missing together. That is why
            // updateDeliveryGUI tests the editor alone before using the validator.
            myAdditionalFieldValidator = new QRegularExpressionValidator(myAdditionalFieldEdit);
            myAdditionalFieldEdit->setValidator(myAdditionalFieldValidator);
        }
        for (const auto role : {KXCustomerFieldType::Editor, KXCustomerFieldType::Label, KXCustomerFieldType::RequiredMarker})
            if (QWidget* part = KXCustomer::findWidget(frame, SHIPMENT_SHIPPER_VALUE, role))
                connect(this, &KXOrderWizardScreenShipmentMethod::showShipmentAdditionalControls, part, &QWidget::setVisible);
        if (auto* description =
                qobject_cast<QLabel*>(KXCustomer::findWidget(frame, SHIPMENT_SHIPPER_VALUE, KXCustomerFieldType::Label)))
            connect(this, &KXOrderWizardScreenShipmentMethod::changeShipmentAdditionalText, description, &QLabel::setText);
    }
    connect(this, &KXOrderWizardScreenShipmentMethod::showShipmentAdditionalControls, frame, &QWidget::setVisible);
    grid->addWidget(createShippmentRegistrationLabel(frame), 2, 0, 1, 4);
    // Stays hidden until a method that requires the extra field is chosen. The registration label
    // is a child of this frame, so it too can be seen only while the frame is shown.
    frame->hide();
    return frame;
}

QLabel* KXOrderWizardScreenShipmentMethod::createShippmentRegistrationLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("shipmentRegistration"));
    label->setOpenExternalLinks(true);
    connect(this, &KXOrderWizardScreenShipmentMethod::changeShippmentRegistrationText, label, &QLabel::setText);
    connect(this, &KXOrderWizardScreenShipmentMethod::showShippmentRegistrationText, label, &QLabel::setVisible);
    return label;
}

KXShipmentMethodList KXOrderWizardScreenShipmentMethod::availableShipmentMethods() const
{
    return KXOrderingDetails::instance()->shipmentMethods();
}

// With no button checked the lookup key is null and the result is an empty pair, whose method is
// not valid.
KXShipmentPair KXOrderWizardScreenShipmentMethod::selectedPair() const
{
    return myChoices.value(myButtonGroup->checkedButton(), KXShipmentPair());
}

// Tries the checked button, then the method stored in the wizard's status, then the default of the
// available methods. The result can therefore differ from selectedPair, which knows the buttons
// alone.
KXShipmentMethod KXOrderWizardScreenShipmentMethod::selectedShipmentMethod() const
{
    KXShipmentMethod method = selectedPair().method;
    const KXOrderWizard* wizard = orderWizard();
    if (!method.isValid() && wizard)
        method = wizard->apmStatus().shipmentMethod();
    if (!method.isValid())
        method = availableShipmentMethods().defaultShipmentMethod();
    return method;
}

// Names the embedded screen responsible for the destination. Pickup points take precedence over
// mail order: a mail order method with pickup points leads to the store selection. Null means that
// neither applies, for instance a mail order while alternative addresses are switched off; callers
// then leave the parcel with the billing address.
KXOrderWizardScreen* KXOrderWizardScreenShipmentMethod::currentAdressScreen() const
{
    const KXOrderWizard* wizard = orderWizard();
    if (!wizard)
        return nullptr;
    const KXAPMStatus status = wizard->apmStatus();
    if (status.isPointOfSale() || selectedShipmentMethod().pickupPointsAvailable())
        return myStoreSelection;
    if (status.isMailOrder())
        return myShippingAddress;
    return nullptr;
}

// Fills the placeholders in order with text, address, link colour and link text. The label shows
// the result as rich text and opens the link outside the program.
QString KXOrderWizardScreenShipmentMethod::registrationText(const KXShipmentMethod& method) const
{
    return QStringLiteral("%1 <a href=\"%2\" style=\"color: %3; text-decoration:none\">%4</a>")
        .arg(method.registrationText())
        .arg(method.registrationUrl().toString())
        .arg(KXAppearanceConfig::instance()->color(SHIPMENT_LINK_COLOUR_ROLE).name())
        .arg(method.registrationLinkText());
}

// Rebuilds the choice from the current payment method and cart. It drops the stored shipment,
// requests a new calculation, picks the method to preselect, tells the embedded screens and then
// replaces the buttons. Runs at each showing and whenever the ordering details change.
void KXOrderWizardScreenShipmentMethod::updateAvailableShipmentMethods()
{
    KXOrderWizard* wizard = orderWizard();
    if (!wizard)
        return;
    KXAPMStatus status = wizard->apmStatus();
    // The earlier method and its extra values are cleared before the request, so the calculation
    // is not asked for with a shipment that may no longer be offered.
    status.setShipmentMethodValues(QMap<QString, QString>());
    status.setShipmentMethod(KXShipmentMethod());
    wizard->setAPMStatus(status);
    KXXTCIOrderCalculationHandler().sendOrderCalculationRequest(status, false, QStringList());
    const KXPaymentMethod payment = status.paymentMethod();
    KXOrderGroup* cart = KXOrderGroup::instance();
    const KXShipmentMethodList offered = availableShipmentMethods().filter(cart->orderedShippingGroups());
    // Must be read before clearShipmentButtons, as the customer's earlier click is known only
    // through the old buttons.
    KXShipmentMethod selected = selectedShipmentMethod();
    // A method the chosen payment prohibits cannot stay selected; the default of the methods
    // offered for this cart takes its place.
    if (selected.prohibitedPayMethods().contains(payment.paymentType()))
        selected = offered.defaultShipmentMethod();
    // Sent before the test for the button widget, so the embedded screens learn method and payment
    // rules on pages without buttons as well.
    emit shipmentMethodChanged(selected);
    emit enableShippingAddress(payment.allowsDifferentShippingAddress(),
                               KXCustomer::instance()->isShippingAddressMandatory());
    if (!myButtonWidget)
        return;
    clearShipmentButtons();
    const KXExpressType cartType = cart->expressType(shipmentFirstGroup());
    auto* grid = static_cast<QGridLayout*>(myButtonWidget->layout());
    int cell = 0;
    for (const KXShipmentMethod& method : offered) {
        for (QWidget* frame : createShipmentButtons(method, myButtonWidget)) {
            auto* expressFrame = static_cast<KXExpressTypeFrame*>(frame);
            // Checking a button from code does not emit idClicked, so handleShipmentChange is not
            // run here. Callers have to bring the delivery part up to date themselves.
            expressFrame->button()->setChecked(expressFrame->matches(selected, cartType));
            frame->setEnabled(!method.prohibitedPayMethods().contains(payment.paymentType()));
            // Two frames to a row: the third one, cell 2, goes to row 1, column 0.
            grid->addWidget(frame, cell / 2, cell % 2);
            ++cell;
            // Marks the speed the cart holds, e.g. on coming back from the order check.
            expressFrame->update();
        }
    }
    adjustButtonSizes();
}

// Makes one frame per express type of the method and records its button in myChoices, from which
// selectedPair later reads. The wizard must not be null; updateAvailableShipmentMethods has
// checked that.
QList<QWidget*> KXOrderWizardScreenShipmentMethod::createShipmentButtons(const KXShipmentMethod& method, QWidget* parent)
{
    // A copy for the frames, carrying the method each of them stands for; the wizard's own status
    // is not changed by offering a method.
    KXAPMStatus status = orderWizard()->apmStatus();
    status.setShipmentMethod(method);
    KXExpressTypeList types;
    // Only the method with id 0 takes the cart's express types. Type 1 is put in front if it is
    // absent: 2 and 3 become 1, 2, 3 and give three frames, while any other method gets a single
    // frame of type 1.
    if (method.id() == 0)
        types = KXOrderGroup::instance()->possibleExpressTypesOCR().sorted();
    if (!types.containsValue(1))
        types.prepend(KXExpressType::fromInt(1));
    QList<QWidget*> frames;
    for (const KXExpressType& type : types) {
        const KXExpressKey key(shipmentFirstGroup(), type);
        auto* frame = new KXExpressTypeFrame(status, key, method, myButtonGroup, parent, types.size() > 1);
        // New prices of the cart bring new surcharges and shipping dates.
        connect(KXOrderGroup::instance(), &KXOrderGroup::pricesChanged, frame, &KXExpressTypeFrame::update);
        myChoices.insert(frame->button(), KXShipmentPair{method, type});
        myFrames << frame;
        frames << frame;
    }
    return frames;
}

// Gives all frames the same minimum size, taken from the largest hints. Hints of 300x80 and 400x60
// lead to 410x90; if none is wider than 360, the width is 370.
void KXOrderWizardScreenShipmentMethod::adjustButtonSizes()
{
    if (myFrames.isEmpty())
        return;
    int width = 360;
    int height = 0;
    for (const QWidget* frame : myFrames) {
        width = qMax(width, frame->minimumSizeHint().width());
        height = qMax(height, frame->minimumSizeHint().height());
    }
    for (QWidget* frame : myFrames)
        frame->setMinimumSize(width + 10, height + 10);
}

// Buttons leave the group and the map before their frames are deleted, so neither is left holding
// a pointer to a deleted button.
void KXOrderWizardScreenShipmentMethod::clearShipmentButtons()
{
    for (QAbstractButton* button : myChoices.keys())
        myButtonGroup->removeButton(button);
    myChoices.clear();
    qDeleteAll(myFrames);
    myFrames.clear();
}

// Runs on a click by the customer. The integrity is checked once more at the end, because by then
// the extra field may have been emptied and the delivery page switched.
void KXOrderWizardScreenShipmentMethod::handleShipmentChange(int)
{
    const KXShipmentPair pair = selectedPair();
    logThis(QStringLiteral("WIZARD ACTION:setShipment VALUE:%1").arg(pair.method.name()));
    emit shipmentMethodChanged(pair.method);
    updateDeliveryGUI();
    if (KXOrderWizard* wizard = orderWizard())
        wizard->checkIntegrity();
}

void KXOrderWizardScreenShipmentMethod::updateDeliveryGUI()
{
    const KXShipmentMethod method = selectedPair().method;
    KXOrderWizardScreen* part = currentAdressScreen();
    if (part == myStoreSelection)
        myDeliveryStack->setCurrentIndex(SHIPMENT_STORE_PAGE);
    else if (part && part == myShippingAddress)
        myDeliveryStack->setCurrentIndex(SHIPMENT_ADDRESS_PAGE);
    else
        myDeliveryStack->setCurrentIndex(SHIPMENT_EMPTY_PAGE);
    if (myAdditionalFieldEdit) {
        myAdditionalFieldValidator->setRegularExpression(method.additionalFieldExpression());
        // A text typed for the previous method is kept only if the new expression accepts it. Five
        // digits entered for one method vanish when the next one demands ten.
        if (!myAdditionalFieldEdit->hasAcceptableInput())
            myAdditionalFieldEdit->clear();
    }
    emit changeShipmentAdditionalText(method.valueIntro());
    emit showShipmentAdditionalControls(method.additionalFieldIsRequired());
    emit changeShippmentRegistrationText(registrationText(method));
    emit showShippmentRegistrationText(method.registrationIsPossible());
}

// Reached from the billing and the shipping address screen alike. Payment methods that need no
// authorization hold nothing to discard, so their status is left untouched.
void KXOrderWizardScreenShipmentMethod::handleAddressLayoutChange()
{
    KXOrderWizard* wizard = orderWizard();
    if (!wizard)
        return;
    KXAPMStatus status = wizard->apmStatus();
    if (!status.paymentMethod().needsAuthorization())
        return;
    status.setPaymentAuthorization(QHash<QString, QString>());
    wizard->setAPMStatus(status);
}

// The buttons come first, since the delivery part is chosen by the button that is checked
// afterwards.
void KXOrderWizardScreenShipmentMethod::update()
{
    updateAvailableShipmentMethods();
    updateDeliveryGUI();
}

bool KXOrderWizardScreenShipmentMethod::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenShipping"));
    // The page belongs to the wizard only once the screen is made.
    setNextButtonText(tr("Weiter zur Übersicht", "BUTTON"));
    updateAvailableShipmentMethods();
    atShowDelivery();
    updateStatusWidget(KXWizardStatusWidget::Shown);
    return true;
}

// Both embedded screens are prepared, not just the visible one, because another method can bring
// the other one up without a new atShow.
bool KXOrderWizardScreenShipmentMethod::atShowDelivery()
{
    if (myShippingAddress)
        myShippingAddress->atShow();
    myStoreSelection->atShow();
    updateDeliveryGUI();
    return true;
}

bool KXOrderWizardScreenShipmentMethod::checkIntegrity()
{
    KXCustomer::instance()->requiredFieldsOnScreenAreFilled(widget(), KXAddressLayoutType(), QString());
    // An online mail order needs a checked shipment choice: an empty method
    // with express type 0 is never written.
    const KXOrderWizard* wizard = orderWizard();
    if (myButtonWidget && wizard && wizard->apmStatus().isOnlineMailOrder() && !myButtonGroup->checkedButton())
        return false;
    // The embedded screen in charge has the last word; with none, nothing more is asked of the
    // customer.
    KXOrderWizardScreen* part = currentAdressScreen();
    return part ? part->checkIntegrity() : true;
}

// The delivery step runs only after the shipment has been accepted. statusChanged is sent either
// way, and a false result keeps the customer on this screen.
bool KXOrderWizardScreenShipmentMethod::atNext()
{
    bool result = atNextShipment();
    if (result)
        result = atNextDelivery();
    emit statusChanged();
    return result;
}

// Stores method and express type. Fails without a wizard, or when buttons are offered and none is
// checked.
bool KXOrderWizardScreenShipmentMethod::atNextShipment()
{
    KXOrderWizard* wizard = orderWizard();
    const KXShipmentPair pair = selectedPair();
    if (!wizard || (myButtonWidget && !pair.method.isValid()))
        return false;
    if (pair.method.pickupPointsAvailable())
        KXCustomer::instance()->setShippingTypeSelection(1);
    KXAPMStatus status = wizard->apmStatus();
    // Without a shipment choice on the page the account's default method goes.
    status.setShipmentMethod(myButtonWidget ? pair.method : selectedShipmentMethod());
    wizard->setAPMStatus(status);
    KXOrderGroup* cart = KXOrderGroup::instance();
    const KXShippingGroupIdList groups = cart->orderedShippingGroups();
    // A chosen express type can be assigned directly only when the cart has a single shipping
    // group. With type 2 and one group that group gets 2; with two groups, or type 0, the cart
    // works the types out from the status.
    if (pair.expressType.value() != 0 && groups.size() == 1)
        cart->setExpressType(KXExpressKey(groups.first(), pair.expressType));
    else
        resetExpressType();
    return true;
}

// Reads the wizard's status, so the new shipment method must have been stored there before.
void KXOrderWizardScreenShipmentMethod::resetExpressType()
{
    if (const KXOrderWizard* wizard = orderWizard())
        KXOrderGroup::instance()->updateExpressType(wizard->apmStatus());
}

// Relies on atNextShipment having succeeded, which also guarantees a wizard. Stores the extra
// detail if the method requires one, then hands over to the embedded screen in charge.
bool KXOrderWizardScreenShipmentMethod::atNextDelivery()
{
    KXOrderWizard* wizard = orderWizard();
    const KXShipmentMethod method = myButtonWidget ? selectedPair().method : selectedShipmentMethod();
    if (method.additionalFieldIsRequired()) {
        // An unacceptable entry stops here, before anything is stored, with the cursor in the
        // field and a warning shown.
        if (myAdditionalFieldEdit && !myAdditionalFieldEdit->hasAcceptableInput()) {
            myAdditionalFieldEdit->setFocus();
            KXRequestCommon::instance()->warnShipmentAdditionalFieldEmpty();
            return false;
        }
        // Fetched anew to keep the shipment method just stored. The map is replaced as a whole, so
        // it holds the one value of this method and none of an earlier one.
        KXAPMStatus status = wizard->apmStatus();
        status.setShipmentMethodValues(
            {{method.additionalFieldKey(), myAdditionalFieldEdit ? myAdditionalFieldEdit->text() : QString()}});
        wizard->setAPMStatus(status);
    }
    KXOrderWizardScreen* part = currentAdressScreen();
    if (part)
        return part->atNext();
    // No address part applies: the parcel goes to the billing address.
    KXCustomer::instance()->setShippingTypeSelection(1);
    return true;
}
