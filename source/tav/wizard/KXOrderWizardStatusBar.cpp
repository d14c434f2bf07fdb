/*
 * Builds the wizard's side bar: a scrolling column of summary boxes, the consent part and a price
 * panel. Boxes are built once and listen to a pair of signals each, one for visibility and one for
 * text; update() reads the wizard's status, customer, store and order group and emits those
 * signals. The price panel works differently: its labels are thrown away and made anew each time.
 * A click on a box's change button travels as a screen id through the button group to the wizard,
 * which must not be null.
 */
#include "KXOrderWizardStatusBar.h"

#include "KXAppearanceConfig.h"
#include "KXCheckBox.h"
#include "KXCustomer.h"
#include "KXKeyAccountTexts.h"
#include "KXOrderGroup.h"
#include "KXOrderWizard.h"
#include "KXStore.h"
#include "KXXTCISession.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Widest the column of boxes may get. With the horizontal scroll bar switched off, longer texts
// have to wrap within it.
const int STATUS_BAR_BOX_WIDTH = 290;

QString statusBarLinkColor()
{
    return KXAppearanceConfig::instance()->color(0x4000000).name();
}
}

// The order matters: update() needs the boxes connected and the price panel equipped with its
// grid. showMe is connected only after that first update(), so constructing the bar does not
// change its own visibility.
KXOrderWizardStatusBar::KXOrderWizardStatusBar(QWidget* parent, KXOrderWizard* wizard)
    : QWidget(parent)
    , myWizard(wizard)
    , myChangeButtons(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("OrderWizardStatusBar"));
    setAttribute(Qt::WA_StyledBackground, true);
    setFixedWidth(fixedWidth());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    layout->addWidget(createBoxes(), 10);
    layout->addWidget(createPrivacyPart(), 0, Qt::AlignBottom);
    myPriceWidget = new QWidget(this);
    myPriceWidget->setObjectName(QStringLiteral("OrderWizardPriceWidget"));
    myPriceWidget->setProperty("cssstyle", QStringLiteral("OrderWizardPanel"));
    auto* prices = new QGridLayout(myPriceWidget);
    prices->setContentsMargins(10, 10, 10, 10);
    prices->setSpacing(2);
    prices->setColumnStretch(0, 5);
    layout->addWidget(myPriceWidget, 0, Qt::AlignBottom);
    update();
    connect(wizard, &KXOrderWizard::enableTermsAndConditionsCheckBox, this,
            &KXOrderWizardStatusBar::enableTermsAndConditionsCheckBox);
    connect(this, &KXOrderWizardStatusBar::showMe, this, &QWidget::setVisible);
    connect(myChangeButtons, &QButtonGroup::idClicked, this, &KXOrderWizardStatusBar::changeButtonClicked);
}

// The button id is the screen id given to createBox(), so it can be cast straight back. The change
// button of the payment box, for example, sends PAYMENT and the wizard returns to that screen.
void KXOrderWizardStatusBar::changeButtonClicked(int id) const
{
    myWizard->backToScreen(static_cast<KXOrderProcessor::OrderWizardScreenId>(id));
}

void KXOrderWizardStatusBar::configureForPicVaultsUpload()
{
    hide();
}

// Hides QWidget::update() and refreshes the contents instead. Boxes and prices are brought up to
// date even if the bar is hidden, so they are right when it is shown again.
void KXOrderWizardStatusBar::update() const
{
    // The wizard builds no summary bar of its own: the side bar shows
    // unless the wizard is told to do without one.
    const bool visible = !myWizard->inDFMBranch() && !myWizard->hasOption(KXWizardAbstract::NoSummaryBar);
    emit showMe(visible);
    updatePayment();
    updateBillingAddress();
    updateShippingAddress();
    updateStore();
    updateShipment();
    updatePrices();
}

// The headlines depend on the kind of order and are chosen once, here; update() later changes only
// texts and visibility. The order of the list is the order on screen.
QScrollArea* KXOrderWizardStatusBar::createBoxes()
{
    auto* scrollArea = new QScrollArea(this);
    scrollArea->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setMinimumHeight(150);
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget(scrollArea);
    inner->setMaximumWidth(STATUS_BAR_BOX_WIDTH);
    auto* layout = new QVBoxLayout(inner);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(15);
    const KXAPMStatus status = myWizard->apmStatus();
    const bool mailOrder = status.isMailOrder();
    const QList<QWidget*> boxes{
        createBox(inner, mailOrder ? tr("Rechnungsadresse") : tr("Ihre Anschrift"),
                  &KXOrderWizardStatusBar::showBillingAddressBox, &KXOrderWizardStatusBar::billingAddressChanged,
                  KXOrderProcessor::BILLING_ADDRESS),
        createBox(inner, tr("Lieferadresse"), &KXOrderWizardStatusBar::showShippingAddressBox,
                  &KXOrderWizardStatusBar::shippingAddressChanged, KXOrderProcessor::SHIPMENT_METHOD),
        createBox(inner, tr("Zahlungsart"), &KXOrderWizardStatusBar::showPaymentBox,
                  &KXOrderWizardStatusBar::paymentChanged, KXOrderProcessor::PAYMENT),
        createBox(inner, mailOrder ? tr("Abholadresse") : tr("Filialabholung"), &KXOrderWizardStatusBar::showStoreBox,
                  &KXOrderWizardStatusBar::storeChanged, KXOrderProcessor::SHIPMENT_METHOD),
        createBox(inner, tr("Versandart"), &KXOrderWizardStatusBar::showShipmentBox,
                  &KXOrderWizardStatusBar::shipmentChanged, KXOrderProcessor::SHIPMENT_METHOD)};
    for (QWidget* box : boxes)
        layout->addWidget(box, 1, Qt::AlignTop);
    layout->addStretch(10);
    scrollArea->setWidget(inner);
    return scrollArea;
}

// Takes the two signals as member pointers, so one builder serves all boxes and an update method
// needs no pointer to its box. Hiding covers headline, button and text together. A changeId of 0
// makes a box without a change button.
QWidget* KXOrderWizardStatusBar::createBox(QWidget* parent, const QString& headline, ShowSignal show,
                                           TextSignal text, int changeId)
{
    auto* box = new QFrame(parent);
    box->setProperty("cssstyle", QStringLiteral("order_summary_box"));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    // Ties the box's minimum and maximum size to its contents, so it grows and shrinks with the
    // text it receives.
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);
    auto* headlineLabel = new QLabel(headline, box);
    headlineLabel->setWordWrap(true);
    headlineLabel->setProperty("cssstyle", QStringLiteral("order_summary_headline"));
    header->addWidget(headlineLabel);
    if (changeId != 0) {
        header->addStretch();
        auto* change = new QPushButton(tr("Ändern"), box);
        change->setFlat(true);
        change->setProperty("cssstyle", QStringLiteral("plainHyperlinkStyle"));
        change->setCursor(Qt::PointingHandCursor);
        myChangeButtons->addButton(change, changeId);
        header->addWidget(change);
    }
    layout->addLayout(header);
    layout->setAlignment(header, Qt::AlignTop);
    auto* line = new QFrame(box);
    line->setFrameShape(QFrame::HLine);
    line->setProperty("cssstyle", QStringLiteral("OrderDisplayHLine"));
    layout->addWidget(line);
    auto* description = new QLabel(box);
    description->setWordWrap(true);
    description->setProperty("cssstyle", QStringLiteral("order_summary_description"));
    layout->addWidget(description, 0, Qt::AlignTop);
    connect(this, show, box, &QWidget::setVisible);
    connect(this, text, description, &QLabel::setText);
    return box;
}

QWidget* KXOrderWizardStatusBar::createPrivacyPart()
{
    auto* part = new QWidget(this);
    part->setProperty("cssstyle", QStringLiteral("OrderWizardPanel"));
    part->setObjectName(QStringLiteral("agbWidget"));
    auto* grid = new QGridLayout(part);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setSpacing(2);
    grid->setColumnStretch(1, 5);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    // A CD point-of-sale order gets a plain notice in place of the check boxes, so nothing here
    // reports consent to the wizard in that case.
    if (myWizard->apmStatus().isCDPointOfSale()) {
        auto* hint = new QLabel(tr("Beachten Sie bitte die AGB und Datenschutzhinweise %1.").arg(KXKeyAccountTexts::text(0)),
                                part);
        hint->setWordWrap(true);
        grid->addWidget(hint, 0, 1, Qt::AlignTop);
        return part;
    }
    const QString anchorEnd = QStringLiteral("</a>");
    // One row describes one check box: its present state, its hint, its label and the wizard
    // member that hears of a change.
    struct Row
    {
        QString objectName;
        bool checked;
        QString hint;
        QString label;
        void (KXOrderWizard::*toggled)(bool);
    };
    // The order counts: the loop takes row 0 for the terms and connects its hint differently from
    // the privacy row. In each label the link colour is filled in first, then the sentence's %1
    // and %2 become the start and end of the link.
    const QList<Row> rows{
        {QStringLiteral("TermsCheckBox"), myWizard->termsAccepted(), tr("Bitte akzeptieren Sie unsere AGB."),
         tr("Ich habe die %1AGB%2 gelesen und akzeptiere sie.")
             .arg(QStringLiteral("<a href=\"terms_and_conditions\" style=\"color: %1\">").arg(statusBarLinkColor()), anchorEnd),
         &KXOrderWizard::termsAcceptedStateChanged},
        {QStringLiteral("PrivacyCheckBox"), myWizard->privacyPoliciesAccepted(),
         tr("Bitte akzeptieren Sie unsere Datenschutzerklärung."),
         tr("Ich habe die %1Datenschutzerklärung%2 gelesen und akzeptiere sie.")
             .arg(QStringLiteral("<a href=\"privacy_statement\" style=\"color: %1\">").arg(statusBarLinkColor()), anchorEnd),
         &KXOrderWizard::privacyPoliciesAcceptedStateChanged}};
    for (int row = 0; row < rows.size(); ++row) {
        auto* box = new KXCheckBox(part);
        box->setObjectName(rows[row].objectName);
        // Set before toggled is connected, so taking over the wizard's state does not report it
        // back as a change by the customer.
        box->setChecked(rows[row].checked);
        box->setToolTip(rows[row].hint);
        grid->addWidget(box, row, 0, Qt::AlignLeft | Qt::AlignTop);
        auto* label = new QLabel(rows[row].label, part);
        label->setTextFormat(Qt::RichText);
        label->setWordWrap(true);
        grid->addWidget(label, row, 1, Qt::AlignTop);
        connect(box, &QCheckBox::toggled, myWizard, rows[row].toggled);
        if (row == 0)
            connect(myWizard, &KXOrderWizard::showTermsHint, box, &KXCheckBox::showHint);
        else
            connect(myWizard, &KXOrderWizard::showPrivacyPolicyHint, box,
                    [box](bool shown) { box->showHintPositioned(shown, 2); });
        // The wizard's signal is passed on by the bar's signal of the same name, so the boxes need
        // no connection to the wizard for it.
        connect(this, &KXOrderWizardStatusBar::enableTermsAndConditionsCheckBox, box, &QWidget::setEnabled);
        connect(label, &QLabel::linkActivated, myWizard, &KXOrderWizard::showPrivacyStatement);
    }
    return part;
}

// A payment method without a name counts as not chosen yet and hides the box.
void KXOrderWizardStatusBar::updatePayment() const
{
    const QString name = myWizard->apmStatus().paymentMethod().name();
    emit showPaymentBox(!name.isEmpty());
    emit paymentChanged(name);
}

// The text is sent even when the box stays hidden, as in the other update methods, so showing and
// filling do not depend on each other.
void KXOrderWizardStatusBar::updateBillingAddress() const
{
    emit showBillingAddressBox(myWizard->apmStatus().isCDPointOfSale() || KXXTCISession::instance()->isLoggedIn());
    emit billingAddressChanged(KXCustomer::instance()->billingAddressToRichText());
}

// Both conditions are needed: the order must allow a separate shipping address and the customer's
// selection must be 2. A selection left at 2 does not show the box for an order that allows no
// such address.
void KXOrderWizardStatusBar::updateShippingAddress() const
{
    emit showShippingAddressBox(myWizard->apmStatus().differentShippingAddressPossible()
                                && KXCustomer::instance()->shippingTypeSelection() == 2);
    emit shippingAddressChanged(KXCustomer::instance()->shippingAddressToRichText());
}

void KXOrderWizardStatusBar::updateStore() const
{
    const KXAPMStatus status = myWizard->apmStatus();
    const QString store = KXStore::currentStore().storePrettyPrinted();
    // An online point-of-sale order needs only a store. Other orders also need a shipment method
    // with pick-up points, so a store that is still set stays hidden once a method without them is
    // chosen.
    const bool shown = status.isOnlinePointOfSale() ? !store.isEmpty()
                                                    : status.shipmentMethod().pickupPointsAvailable() && !store.isEmpty();
    emit showStoreBox(shown);
    emit storeChanged(store);
}

void KXOrderWizardStatusBar::updateShipment() const
{
    const KXAPMStatus status = myWizard->apmStatus();
    emit showShipmentBox(status.deliveryType() == 1);
    const KXShippingGroupIdList groups = KXOrderGroup::instance()->orderedShippingGroups();
    // Only the first shipping group decides the text, even if the order has several.
    const KXShippingGroupId first = groups.value(0);
    const KXExpressType express = KXOrderGroup::instance()->expressType(first);
    // An express value above 1 replaces the shipment method's name. With 2 the express name
    // appears, with 1 the method's name.
    emit shipmentChanged(express.value() > 1 ? express.humanReadableName(first) : status.shipmentMethod().name());
}

// Rebuilds the panel from nothing. The full breakdown appears only for exactly one bill with
// combined transfer; with no bill, several bills or another shipping group, the total alone is
// shown.
void KXOrderWizardStatusBar::updatePrices() const
{
    // Painting is held back while the rows are swapped, so no half-built panel appears. Both
    // branches run on to the line that switches it on again, and an early return would have to do
    // so too.
    myPriceWidget->setUpdatesEnabled(false);
    // The cast relies on the constructor, which gives the panel a QGridLayout.
    auto* grid = static_cast<QGridLayout*>(myPriceWidget->layout());
    // Taking an item out of the layout passes it to the caller, and deleting the item does not
    // delete its widget. Both have to go, or old labels would remain visible under the new ones.
    while (QLayoutItem* item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QList<KXOCRBill> bills = KXOrderGroup::instance()->orderCalculationResult().bills();
    if (bills.size() == 1 && bills.first().shippingGroupId().isCombinedTransfer()) {
        const KXOCRBill& bill = bills.first();
        renderPrice(grid, 0, KXBillRendererTextResource::PAYMENT_FEE, bill.paymentFee(), false);
        renderPrice(grid, 1, KXBillRendererTextResource::SHIPMENT_FEE, bill.shipmentFee(), false);
        // The transfer fee is forced and keeps its row even without a price, while the other fees
        // then drop out.
        renderPrice(grid, 2, KXBillRendererTextResource::TRANSFER_FEE, bill.transferFee(), true);
        renderPrice(grid, 3, KXBillRendererTextResource::EXPRESS_FEE, bill.expressFee(), false);
        int row = 4;
        // The subtotal appears only if a tax follows it. With both taxes the line is in row 4,
        // subtotal in 5, taxes in 6 and 7, the second line in 8 and the total in 9.
        if (bill.salesTaxIsValid() || bill.provincialSalesTaxIsValid()) {
            renderHLine(grid, 4);
            renderPrice(grid, 5, KXBillRendererTextResource::SUBTOTAL, bill.subTotalValue(), true);
            row = 6;
        }
        if (bill.salesTaxIsValid())
            renderPrice(grid, row, KXBillRendererTextResource::SALES_TAX, bill.salesTaxValue(), true);
        // Counts on even if the tax was not shown, so each tax has a fixed row. Without taxes rows
        // 4 and 5 stay empty, the line goes to row 6 and the total to row 7.
        ++row;
        if (bill.provincialSalesTaxIsValid())
            renderPrice(grid, row, KXBillRendererTextResource::PROV_SALES_TAX, bill.provincialSalesTax(), true);
        ++row;
        renderHLine(grid, row);
        renderPrice(grid, row + 1, KXBillRendererTextResource::TOTAL_PRICE, bill.totalSumValue(), true);
    } else {
        renderPrice(grid, 0, KXBillRendererTextResource::TOTAL_PRICE,
                    KXOrderGroup::instance()->totalFinalPrice(myWizard->apmStatus(), false), true);
    }
    myPriceWidget->setUpdatesEnabled(true);
}

// An amount without a price is skipped unless force is set, and its grid row then stays empty. The
// total gets a larger caption of its own with the tax note; other rows use the resource's text.
// The price label's object name is built from the resource, so each kind of price can be found by
// name.
void KXOrderWizardStatusBar::renderPrice(QGridLayout* grid, int row, const KXBillRendererTextResource& text,
                                         const KXMoney& amount, bool force) const
{
    if (!amount.hasPrice() && !force)
        return;
    const QString caption = text.type() == KXBillRendererTextResource::TOTAL_PRICE
                                ? QStringLiteral("<div style='font-size: 16px; font-weight: bold'>%1</div> %2:")
                                      .arg(tr("Gesamtsumme"), tr("inkl. MwSt."))
                                : text.text();
    auto* label = new QLabel(caption, myPriceWidget);
    label->setObjectName(QStringLiteral("order_summary_description"));
    label->setProperty("cssstyle", QStringLiteral("order_summary_description"));
    grid->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
    auto* price = new QLabel(amount.fullText(1, 0, 0), myPriceWidget);
    price->setObjectName(QStringLiteral("%1_price").arg(text.objectName()));
    grid->addWidget(price, row, 1, Qt::AlignRight | Qt::AlignVCenter);
}

// Spans both columns, caption and price. As a child of the price panel in its grid, the line is
// removed with the labels at the next rebuild.
void KXOrderWizardStatusBar::renderHLine(QGridLayout* grid, int row) const
{
    auto* line = new QFrame(myPriceWidget);
    line->setFrameShape(QFrame::HLine);
    line->setProperty("cssstyle", QStringLiteral("OrderDisplayHLine"));
    grid->addWidget(line, row, 0, 1, 2);
}
