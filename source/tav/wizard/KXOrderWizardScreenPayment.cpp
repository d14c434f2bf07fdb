/*
 * Builds a radio button for each offered payment method that suits the customer and carries the
 * choice into the wizard. update() drives the page: it requests an order calculation, rebuilds the
 * buttons and refreshes the authorisation field; it runs when the page is shown and when the
 * ordering details change. A click and a rebuild meet in handlePaymentChange(), which drives the
 * labels by signals, while atNext() writes the choice to the wizard's status, the global status
 * and the settings. The button group and the button map describe the same buttons and must change
 * together.
 */
#include "KXOrderWizardScreenPayment.h"

#include "KXAPMBill.h"
#include "KXAPMGlobalStatus.h"
#include "KXAPMSettings.h"
#include "KXCustomer.h"
#include "KXCustomerWidgetHandler.h"
#include "KXOrderGroup.h"
#include "KXOrderWizard.h"
#include "KXOrderingDetails.h"
#include "KXRequestCommon.h"
#include "KXXTCIOrderCalculationHandler.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSpacerItem>
#include <QRegularExpressionValidator>

namespace {
// The authorisation input line is created and its parts are looked up under this field type; what
// it asks for is set later by updatePaymentGUI().
const KXCustomerFieldType PAYMENT_AUTHORIZATION_KIND(58);
// This field and the next are cleared by selectPaymentType() when the chosen method rules out a
// different shipping address.
const KXCustomerFieldType PAYMENT_CHOSEN_SHIPPING_ADDRESS(20);
const KXCustomerFieldType PAYMENT_SHIPPING_ADDRESS_IN_USE(17);
// The shipping type that stands for a separate address; it disables methods that cannot deliver
// there, and selectPaymentType() leaves it by setting 1.
const int PAYMENT_SEPARATE_ADDRESS = 2;

// The logo centred on a transparent tile of the width's 1/factor height.
QImage paddedPaymentLogo(const QImage& image, int left, int right, double factor)
{
    // A logo 70 wide with margins of 10 gives a width of 90, and 90 / 1.75 is cut to a height of
    // 51. A logo 40 high is then drawn at y = 5; one 60 high makes the tile 60 high, so nothing is
    // cropped.
    const int width = image.width() + left + right;
    QImage tile(width, qMax(image.height(), int(width / factor)), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without this fill the margins would show garbage.
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.drawImage(left, (tile.height() - image.height()) / 2, image);
    return tile;
}

// The caller passes the spacer to a layout's addItem(), which takes ownership of it.
QSpacerItem* paymentHeadlineSpacer()
{
    return new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}
}

KXOrderWizardScreenPayment::KXOrderWizardScreenPayment(KXOrderWizard* wizard)
    : KXOrderWizardScreenCustomer(wizard, KXWizardStatusWidget::Payment, KXOrderProcessor::PAYMENT)
    , myButtonGroup(new QButtonGroup(this))
{
    // Exclusive, so that checkedButton() names the one choice that checkedMethod() looks up.
    myButtonGroup->setExclusive(true);
    QWidget* page = createWidgetOnScrollArea(wizard);
    page->setObjectName(QStringLiteral("KXOrderWizardScreenPayment"));
    page->setProperty("cssstyle", QStringLiteral("KXOrderWizardScreenPayment"));
    createPaymentGUI(page);
    // A change in the ordering details can alter the offered methods, so the whole page is rebuilt
    // and not just its texts.
    connect(KXOrderingDetails::instance(), &KXOrderingDetails::changed, this, &KXOrderWizardScreenPayment::update);
    // buttonClicked comes from the user's clicks, not from setChecked(). That is why
    // updateAvailablePayMethods() calls handlePaymentChange() itself after checking a button.
    connect(myButtonGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            QOverload<QAbstractButton*>::of(&KXOrderWizardScreenPayment::handlePaymentChange));
    if (wizard)
        connect(this, &KXOrderWizardScreenPayment::paymentTypeChanged, wizard, &KXWizard::checkIntegrity);
}

// Lays out the page in grid rows 0 to 5, with row 6 as empty stretch, and returns 7, the first row
// below them. The authorisation controls and the hint exist from the start and are only shown or
// hidden later.
int KXOrderWizardScreenPayment::createPaymentGUI(QWidget* page)
{
    auto* outer = new QHBoxLayout(page);
    auto* inner = new QWidget(page);
    inner->setObjectName(QStringLiteral("KXOrderWizardScreenPayment"));
    inner->setProperty("cssstyle", QStringLiteral("KXOrderWizardScreenPayment"));
    // Equal stretches left and right keep the inner widget centred at its own width.
    outer->addStretch(100);
    outer->addWidget(inner);
    outer->addStretch(100);
    auto* grid = new QGridLayout(inner);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setSpacing(5);
    grid->addItem(paymentHeadlineSpacer(), 0, 0, 1, 3);
    grid->addWidget(createHeadlineLabel(tr("Zahlungsart wählen", "LABEL"), inner), 1, 0, 1, 3, Qt::AlignCenter);
    grid->addItem(paymentHeadlineSpacer(), 2, 0, 1, 3);
    myButtonWidget = new QWidget(inner);
    auto* buttons = new QGridLayout(myButtonWidget);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    // The widget takes the size its layout asks for, so it grows and shrinks when the buttons are
    // rebuilt.
    buttons->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(myButtonWidget, 3, 1, Qt::AlignCenter);
    grid->addWidget(createPaymentAuthorizationControls(inner), 4, 1, Qt::AlignCenter);
    grid->addWidget(createPaymentHintLabel(inner), 5, 1);
    // The empty row takes the spare height, which keeps the rows above together at the top.
    grid->setRowStretch(6, 7);
    return 7;
}

QLabel* KXOrderWizardScreenPayment::createHeadlineLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("HeadlinePayment"));
    label->setProperty("cssstyle", QStringLiteral("order_headline"));
    return label;
}

// Creates one input line that serves the methods needing an authorisation. Its editor may be a
// line edit or a check box; texts and visibility arrive through this screen's signals, so
// handlePaymentChange() and updatePaymentGUI() need not know the widgets.
QWidget* KXOrderWizardScreenPayment::createPaymentAuthorizationControls(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* intro = new QLabel(frame);
    intro->setWordWrap(true);
    // Hidden until a method that needs an authorisation is handled; the signal below then shows it
    // together with the input line.
    intro->hide();
    connect(this, &KXOrderWizardScreenPayment::changePaymentAuthorizationIntroText, intro, &QLabel::setText);
    connect(this, &KXOrderWizardScreenPayment::showPaymentAuthorizationControls, intro, &QLabel::setVisible);
    grid->addWidget(intro, 0, 0, 1, 4);
    // If no line is created, myAuthorizationEdit stays null: updatePaymentGUI() then skips the
    // value and authorizationAccepted() returns true.
    if (createInputLine(frame, grid, PAYMENT_AUTHORIZATION_KIND, 1, 0, true)) {
        myAuthorizationEdit = KXCustomer::findWidget(frame, PAYMENT_AUTHORIZATION_KIND, KXCustomerFieldType::Editor);
        // A role without a widget is skipped. The ones found start hidden and follow the same
        // signal, so editor, label and marker appear together.
        for (const auto role : {KXCustomerFieldType::Editor, KXCustomerFieldType::Label, KXCustomerFieldType::RequiredMarker})
            if (QWidget* part = KXCustomer::findWidget(frame, PAYMENT_AUTHORIZATION_KIND, role)) {
                part->hide();
                connect(this, &KXOrderWizardScreenPayment::showPaymentAuthorizationControls, part, &QWidget::setVisible);
            }
        // A separate label gets the description if there is one; a check box carries it as its own
        // text only when there is no label.
        auto* description =
            qobject_cast<QLabel*>(KXCustomer::findWidget(frame, PAYMENT_AUTHORIZATION_KIND, KXCustomerFieldType::Label));
        auto* box = qobject_cast<QCheckBox*>(myAuthorizationEdit);
        if (description)
            connect(this, &KXOrderWizardScreenPayment::changePaymentAuthorizationValueText, description, &QLabel::setText);
        else if (box)
            connect(this, &KXOrderWizardScreenPayment::changePaymentAuthorizationValueText, box, &QCheckBox::setText);
        if (auto* edit = qobject_cast<QLineEdit*>(myAuthorizationEdit)) {
            // One validator for the page's life; each method gives it its rule.
            myAuthorizationValidator = new QRegularExpressionValidator(edit);
            edit->setValidator(myAuthorizationValidator);
            // Each edit can change whether the input is acceptable, so the wizard checks again at
            // once.
            connect(edit, &QLineEdit::textChanged, this, [this] { orderWizard()->checkIntegrity(); });
        }
        if (box)
            connect(box, &QCheckBox::toggled, this, [this] { orderWizard()->checkIntegrity(); });
    }
    return frame;
}

QLabel* KXOrderWizardScreenPayment::createPaymentHintLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("paymentHint"));
    label->setWordWrap(true);
    QSizePolicy policy = label->sizePolicy();
    // The hidden label keeps its place, so the page does not jump when the user moves between
    // methods with and without a hint.
    policy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(policy);
    const QMargins margins = label->contentsMargins();
    label->setContentsMargins(margins.left(), margins.top() + 3, margins.right(), margins.bottom() + 6);
    label->hide();
    connect(this, &KXOrderWizardScreenPayment::showHintLabel, label, &QLabel::setVisible);
    connect(this, &KXOrderWizardScreenPayment::hintTextChanged, label, &QLabel::setText);
    return label;
}

QAbstractButton* KXOrderWizardScreenPayment::createPaymentButton(const KXPaymentMethod& method, QWidget* parent,
                                                                 bool enabled)
{
    auto* button = new QRadioButton(fullDescription(method, enabled), parent);
    button->setObjectName(QStringLiteral("PaymentButton"));
    button->setProperty("cssstyle", QStringLiteral("PaymentButton"));
    button->setToolTip(QString());
    button->setIcon(createIcon(method));
    button->setMinimumHeight(74);
    button->setIconSize(QSize(80, 50));
    button->setEnabled(enabled);
    // Group and map are filled together: the group finds the checked button, the map turns it into
    // its method. clearPaymentButtons() undoes both.
    myButtonGroup->addButton(button);
    myButtonMap.insert(button, method);
    return button;
}

QIcon KXOrderWizardScreenPayment::createIcon(const KXPaymentMethod& method) const
{
    QIcon icon;
    const QImage image(method.iconFilename());
    // Without a readable image the button gets an empty icon and shows just its text; scaling and
    // painting are skipped.
    if (image.isNull())
        return icon;
    // The logo is prepared twice: 90 by 51 pixels for normal displays, and 180 by 102 for displays
    // with a ratio of 2, which again covers 90 by 51 logical pixels.
    QPixmap normal = QPixmap::fromImage(paddedPaymentLogo(
        image.scaledToWidth(70, Qt::SmoothTransformation), 10, 10, 1.75));
    normal.setDevicePixelRatio(1.0);
    QPixmap wide = QPixmap::fromImage(paddedPaymentLogo(
        image.scaledToWidth(140, Qt::SmoothTransformation), 20, 20, 1.75));
    // The ratio tells QIcon that this is the sharper version of the same picture and not one of
    // twice the size.
    wide.setDevicePixelRatio(2.0);
    icon.addPixmap(normal, QIcon::Normal, QIcon::Off);
    icon.addPixmap(wide, QIcon::Normal, QIcon::Off);
    return icon;
}

// Builds the button text in lines: the name, the fee if there is one, and for a disabled button
// the reason. Without a wizard the fee is looked up with a default price key.
QString KXOrderWizardScreenPayment::fullDescription(const KXPaymentMethod& method, bool enabled) const
{
    QStringList lines{method.name()};
    const KXOrderWizard* wizard = orderWizard();
    const KXMoney fee =
        KXAPMBill::priceOfPaymentFee(method, wizard ? wizard->apmStatus().priceKey() : KXAPMPriceKey());
    if (fee.hasPrice())
        lines << QStringLiteral("(+ %1)").arg(fee.fullText(true, false, false));
    // The separate delivery address is the one reason updateAvailablePayMethods() has for passing
    // false, so the text can name it. A further reason would need its own text.
    if (!enabled)
        lines << tr("Sie haben sich für eine abweichende Lieferadresse entschieden.")
              << tr("Hierfür bieten wir diese Zahlungsart leider nicht an.");
    return lines.join(QLatin1Char('\n'));
}

KXPaymentMethodList KXOrderWizardScreenPayment::availablePayMethods() const
{
    const KXOrderWizard* wizard = orderWizard();
    return KXOrderingDetails::instance()->paymentMethods(wizard ? wizard->apmStatus().orderSource() : KXOrderSource());
}

KXPaymentMethod KXOrderWizardScreenPayment::checkedMethod() const
{
    // With nothing checked the lookup uses a null key and yields a default method; callers must
    // test for that.
    return myButtonMap.value(myButtonGroup->checkedButton(), KXPaymentMethod());
}

// Finds the method in a fixed order: the checked button, the last choice saved for this order
// source, the method in the wizard's status if it is offered, and at last a sole offer. A step
// runs only while the payment type is still -1, so an earlier find wins. The saved choice is not
// compared with the offer here; updateAvailablePayMethods() does that.
KXPaymentMethod KXOrderWizardScreenPayment::selectedPaymentMethod() const
{
    KXPaymentMethod method = checkedMethod();
    const KXOrderWizard* wizard = orderWizard();
    if (!wizard)
        return method;
    const KXAPMStatus status = wizard->apmStatus();
    if (method.paymentType() == -1)
        method = KXAPMSettings::lastSelectedPayment(status.orderSource());
    const KXPaymentMethodList available = availablePayMethods();
    if (method.paymentType() == -1)
        method = available.paymentMethod(status.paymentMethod().paymentType());
    if (method.paymentType() == -1 && available.size() == 1)
        method = available.first();
    return method;
}

void KXOrderWizardScreenPayment::update()
{
    // Requested before the buttons are rebuilt, because updateAvailablePayMethods() reads the
    // order group's calculation result to decide on blocking.
    updateOrderCalculationResult();
    updateAvailablePayMethods();
    // Needed even though handlePaymentChange() calls it as well: when the rebuild checks no
    // button, that method does not run and the field would keep its old state.
    updatePaymentGUI();
    updateStatusWidget(KXWizardStatusWidget::Shown);
}

void KXOrderWizardScreenPayment::updateOrderCalculationResult()
{
    const KXOrderWizard* wizard = orderWizard();
    if (!wizard)
        return;
    // The method set below is for the request alone; this status is not passed back with
    // setAPMStatus(), so the wizard keeps the customer's choice.
    KXAPMStatus status = wizard->apmStatus();
    const KXPaymentMethodList available = availablePayMethods();
    const KXPaymentMethod invoice = available.paymentMethod(1);
    // Payment type 1 is taken if offered, otherwise the first offer. For an empty list the invalid
    // method goes into the request, so first() is not called on an empty list.
    status.setPaymentMethod(invoice.isValid() || available.isEmpty() ? invoice : available.first());
    KXXTCIOrderCalculationHandler().sendOrderCalculationRequest(status, true, QStringList());
}

void KXOrderWizardScreenPayment::updateAvailablePayMethods()
{
    const KXOrderWizard* wizard = orderWizard();
    const KXPaymentMethodList available = availablePayMethods();
    // Must be read before clearPaymentButtons(), as the checked button is lost there and with it
    // the user's current choice.
    const KXPaymentMethod selected = selectedPaymentMethod();
    const KXCustomer* customer = KXCustomer::instance();
    // A defaulting customer is blocked whatever the cart holds, a risky one only together with a
    // risky cart. Being blocked removes just the methods that are blockable.
    const bool blocked = customer->isDefaultingUser()
                         || (customer->isRiskyUser()
                             && KXOrderGroup::instance()->orderCalculationResult().isRiskyShoppingCart());
    const bool pointOfSale = wizard && wizard->apmStatus().orderSource().isPointOfSale();
    // With a mandatory shipping address, methods that cannot deliver to a different one are left
    // out entirely, except at a point of sale. When the customer merely chose a separate address,
    // they stay visible but disabled.
    const bool mandatory = customer->isShippingAddressMandatory() && !pointOfSale;
    const bool separateAddress = customer->shippingTypeSelection() == PAYMENT_SEPARATE_ADDRESS;
    clearPaymentButtons();
    if (available.isEmpty())
        return;
    // True means that the first usable button is to be checked. That is so when the selected
    // method is not offered, or is offered but cannot serve the separate address; otherwise the
    // loop waits for the selected method itself.
    bool checkFirst = available.contains(selected)
                          ? separateAddress && !selected.allowsDifferentShippingAddress()
                          : true;
    auto* grid = static_cast<QGridLayout*>(myButtonWidget->layout());
    int cell = 0;
    for (const KXPaymentMethod& method : available) {
        if (blocked && method.isBlockable())
            continue;
        if (mandatory && !method.allowsDifferentShippingAddress())
            continue;
        const bool usable = method.allowsDifferentShippingAddress() || !separateAddress;
        QAbstractButton* button = createPaymentButton(method, myButtonWidget, usable);
        if (usable && (method == selected || checkFirst)) {
            // Checked before handlePaymentChange() runs, because updatePaymentGUI() reads the
            // method back from the button group.
            button->setChecked(true);
            checkFirst = false;
            handlePaymentChange(method);
        }
        // Two columns, filled row by row: cell 3 lands in row 1, column 1. Skipped methods do not
        // advance the count, so they leave no gaps.
        grid->addWidget(button, cell / 2, cell % 2);
        ++cell;
    }
    // Three buttons leave the count at 3, so the filler goes to row 1, column 1 and carries the
    // buttons' style into the empty place. Even counts, zero included, need none.
    if (cell % 2 == 1) {
        auto* filler = new QWidget(myButtonWidget);
        filler->setProperty("cssstyle", QStringLiteral("PaymentButton"));
        grid->addWidget(filler, cell / 2, 1);
    }
    adjustButtonSizes();
}

// The entry for user clicks: it logs the method's name and goes on to the shared handling, which
// the rebuild calls directly and so without this log entry.
void KXOrderWizardScreenPayment::handlePaymentChange(QAbstractButton* button)
{
    const KXPaymentMethod method = myButtonMap.value(button, KXPaymentMethod());
    logThis(QStringLiteral("WIZARD ACTION:setPayment VALUE:%1").arg(method.name()));
    handlePaymentChange(method);
}

// Adapts the page to a method without committing it; the method reaches the wizard's status only
// through atNext(). The hint may consist of two parts, and an empty one hides the label.
void KXOrderWizardScreenPayment::handlePaymentChange(const KXPaymentMethod& method)
{
    emit showPaymentAuthorizationControls(method.needsAuthorization());
    QString hint;
    if (method.show2FactorHint())
        hint = QStringLiteral("<b><u>%1</u></b><br>%2")
                   .arg(tr("Wichtiger Hinweis für Ihre Zahlung:"),
                        tr("Nach der Eingabe Ihrer Login- oder Bank-Daten kann es sein, dass Sie für eine sichere "
                           "Zahlungsabwicklung auf die Seite Ihrer Bank oder Ihres Zahlungsdienstleisters "
                           "weitergeleitet werden. Es folgt die Sicherheitsprüfung in Form einer "
                           "Zwei-Faktor-Authentifizierung."));
    KXOrderWizard* wizard = orderWizard();
    const bool pointOfSale = wizard && wizard->apmStatus().isPointOfSale();
    if (!method.allowsDifferentShippingAddress() && !pointOfSale) {
        // The line break is needed only when the two-factor hint already stands in front.
        if (!hint.isEmpty())
            hint += QStringLiteral("<br>");
        hint += QStringLiteral("<b><u>%1</u></b> %2")
                    .arg(tr("Hinweis:"), tr("Mit der ausgewählten Zahlungsart ist eine abweichende Lieferadresse "
                                            "nicht möglich."));
    }
    emit hintTextChanged(hint);
    emit showHintLabel(!hint.isEmpty());
    emit paymentTypeChanged(method);
    // A value entered for an earlier method must not stay in the status with one that needs none.
    // It is removed before updatePaymentGUI(), which would otherwise write it back into the
    // editor.
    if (!method.needsAuthorization() && wizard) {
        KXAPMStatus status = wizard->apmStatus();
        status.setPaymentAuthorization(QHash<QString, QString>());
        wizard->setAPMStatus(status);
    }
    updatePaymentGUI();
    // paymentTypeChanged has already led to a check, but with the previous validator rule; this
    // one sees the rule and value that updatePaymentGUI() has just set.
    if (wizard)
        wizard->checkIntegrity();
}

// Fits the authorisation field to the checked method: value, validator rule, label and
// introduction. A value in the wizard's status comes before the customer's own data for the
// billing address.
void KXOrderWizardScreenPayment::updatePaymentGUI()
{
    const KXPaymentMethod method = checkedMethod();
    const KXAddressLayoutType layout;
    const KXCustomerFieldType field(method.authorization(layout), false);
    const KXOrderWizard* wizard = orderWizard();
    if (myAuthorizationEdit && wizard) {
        const QHash<QString, QString> stored = wizard->apmStatus().paymentAuthorizations();
        // selectPaymentType() stores at most one entry, so the first one is the value whatever its
        // key.
        const QString value = stored.isEmpty() ? KXCustomer::instance()->get(field, QString::number(
                                                                                       KXCustomer::instance()->billingAddressId()))
                                               : stored.constBegin().value();
        KXCustomerWidgetHandler::writeValue(myAuthorizationEdit, value);
        if (myAuthorizationValidator)
            myAuthorizationValidator->setRegularExpression(method.authorizationExpression(layout));
    }
    // An invalid field sends an empty text, which clears the description of the method before.
    emit changePaymentAuthorizationValueText(field.isValid() ? field.description() : QString());
    emit changePaymentAuthorizationIntroText(method.authorizationText(layout));
    checkIntegrity();
}

QString KXOrderWizardScreenPayment::authorizationValue() const
{
    return KXCustomerWidgetHandler::readValue(myAuthorizationEdit);
}

bool KXOrderWizardScreenPayment::authorizationAccepted() const
{
    if (auto* edit = qobject_cast<QLineEdit*>(myAuthorizationEdit))
        return edit->hasAcceptableInput();
    if (auto* box = qobject_cast<QCheckBox*>(myAuthorizationEdit))
        return box->isChecked();
    // No editor, or one of another kind, cannot hold up the page.
    return true;
}

bool KXOrderWizardScreenPayment::checkIntegrity()
{
    // The result of this call is not used; whether the page is complete depends on the
    // authorisation alone.
    KXCustomer::instance()->requiredFieldsOnScreenAreFilled(widget(), KXAddressLayoutType(), QString());
    return selectedPaymentMethod().needsAuthorization() ? authorizationAccepted() : true;
}

bool KXOrderWizardScreenPayment::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenPayment"));
    // Rebuilt at each showing, since the address and customer state read here may have changed
    // since the last one.
    update();
    return true;
}

void KXOrderWizardScreenPayment::afterShow()
{
    const KXOrderWizard* wizard = orderWizard();
    const bool shipmentNext = wizard && wizard->screenIdOfNext() == KXOrderProcessor::SHIPMENT_METHOD;
    setNextButtonText(shipmentNext ? tr("Weiter zur Versandart", "BUTTON") : tr("Weiter", "BUTTON"));
    KXOrderWizardScreenCustomer::afterShow();
}

bool KXOrderWizardScreenPayment::atNext()
{
    // Takes the checked button and not selectedPaymentMethod(), so a saved or sole method is not
    // accepted unless its button is checked. A pay class of 0 counts as no choice: the user is
    // warned and the page stays.
    const KXPaymentMethod method = checkedMethod();
    bool result = false;
    if (method.payClass() != 0) {
        selectPaymentType(method);
        result = true;
    } else {
        KXRequestCommon::instance()->warnNoPaymentMethodSelected();
    }
    emit statusChanged();
    return result;
}

void KXOrderWizardScreenPayment::selectPaymentType(const KXPaymentMethod& method)
{
    KXOrderWizard* wizard = orderWizard();
    if (!wizard)
        return;
    // The value stays in the status only; it never reaches a log or the settings.
    QHash<QString, QString> authorizations;
    // For a method without authorisation the hash stays empty and so replaces whatever the status
    // held.
    if (method.needsAuthorization())
        authorizations.insert(method.authorizationValueName(), authorizationValue());
    KXAPMStatus status = wizard->apmStatus();
    status.setPaymentMethod(method);
    status.setPaymentAuthorization(authorizations);
    wizard->setAPMStatus(status);
    KXAPMGlobalStatus::instance()->setPaymentMethod(method);
    KXAPMSettings::setLastSelectedPayment(status.orderSource(), method);
    // Asked after the new method was set in the status, so the answer concerns this choice. If it
    // is no, the shipping type and both address fields are reset together, or the order would keep
    // a separate address.
    if (!status.differentShippingAddressPossible()) {
        KXCustomer* customer = KXCustomer::instance();
        customer->setShippingTypeSelection(1);
        customer->clear(PAYMENT_CHOSEN_SHIPPING_ADDRESS);
        customer->clear(PAYMENT_SHIPPING_ADDRESS_IN_USE);
    }
}

// Gives the buttons one common width so that the columns line up: hints of 180, 240 and 210 make
// each button at least 250 wide. It must run after the last button was created.
void KXOrderWizardScreenPayment::adjustButtonSizes()
{
    int width = 0;
    for (QAbstractButton* button : myButtonGroup->buttons())
        width = qMax(width, button->minimumSizeHint().width());
    for (QAbstractButton* button : myButtonGroup->buttons())
        button->setMinimumWidth(width + 10);
}

void KXOrderWizardScreenPayment::clearPaymentButtons()
{
    while (!myButtonMap.isEmpty()) {
        // The button leaves the map and the group before it is deleted, so neither holds a
        // dangling pointer. Deleting at once also takes it out of the grid, which is filled again
        // right afterwards.
        QAbstractButton* button = myButtonMap.lastKey();
        myButtonMap.remove(button);
        myButtonGroup->removeButton(button);
        delete button;
    }
    // The filler of an odd row goes with the buttons.
    for (QWidget* filler : myButtonWidget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete filler;
}
