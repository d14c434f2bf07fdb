/*
 * Lets a customer log in, register or ask for a new password, and prepares the order session
 * accordingly. The page has its own buttons: each sets myRegisterClicked and calls the wizard's
 * next(), and atNext() then chooses between registration and login by that flag. The client
 * strategy decides which registration and password widgets are built and what their clicks do. On
 * showing, a fresh customer record is filled from the stored login; before a login attempt the
 * typed data is written back. The two constructor flags change the layout, and the turbo wizard
 * also gets its order configured after login.
 */
#include "KXOrderWizardScreenLogin.h"

#include "KXAppearanceConfig.h"
#include "KXApplicationConfig.h"
#include "KXCredentials.h"
#include "KXCustomer.h"
#include "KXGenericKeyAccountController.h"
#include "KXLineEdit.h"
#include "KXNetworkingController.h"
#include "KXNetworkingFactory.h"
#include "KXOrderWizard.h"
#include "KXPlatformIndependent.h"
#include "KXRequestCommon.h"
#include "KXSecretStore.h"
#include "KXSquish.h"
#include "KXXTCIAbortReason.h"

#include <QCheckBox>
#include <QCommandLinkButton>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QUrl>
#include <QVBoxLayout>

namespace {
const KXCustomerFieldType LOGIN_EMAIL_KIND(1);
const KXCustomerFieldType LOGIN_PASSWORD_KIND(3);

QPushButton* createLinkButton(const QString& text, const QString& objectName, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setFlat(true);
    button->setProperty("cssstyle", QStringLiteral("plainHyperlinkStyle"));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QLabel* createStyledLabel(const QString& text, const QString& style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setProperty("cssstyle", style);
    return label;
}
}

KXOrderWizardScreenLogin::KXOrderWizardScreenLogin(KXOrderWizard* wizard, bool myAccountWizard, bool turboWizard)
    : KXOrderWizardScreenLoginAbstract(wizard)
    , myMyAccountWizard(myAccountWizard)
    , myTurboWizard(turboWizard)
{
    QWidget* page = createWidgetOnScrollArea(wizard);
    page->setProperty("cssstyle", QStringLiteral("KXOrderWizardScreenLogin"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(5);
    if (myAccountWizard && KXGenericKeyAccountController::instance()->isConfiguredGeneric())
        layout->addWidget(createKeyAccountLogo(page));
    // The main area takes all the spare height; logo and parade keep their own.
    layout->addWidget(createMainArea(page, wizard), 1);
    if (!turboWizard) {
        if (QFrame* parade = createLogoParade(page))
            layout->addWidget(parade, 0, Qt::AlignHCenter);
    }
    // The page's own buttons drive the wizard.
    if (wizard) {
        wizard->setNavigationVisible(widget(), false);
        wizard->setSummaryBarVisible(widget(), false);
    }
}

QWidget* KXOrderWizardScreenLogin::createMainArea(QWidget* parent, KXOrderWizard* wizard)
{
    auto* area = new QWidget(parent);
    auto* grid = new QGridLayout(area);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    // The right half for new customers is left out of both the account and the turbo wizard. The
    // login form uses grid columns 1 to 4, the new customer part 6 to 9, with column 5 as the gap.
    const bool newCustomerColumn = !myMyAccountWizard && !myTurboWizard;

    auto* headline = createStyledLabel(myMyAccountWizard ? tr("Bitte melden Sie sich an", "LABEL")
                                                         : tr("Ich bin bereits Kunde", "LABEL"),
                                       QStringLiteral("order_headline"), area);
    headline->setContentsMargins(0, 0, 0, 11);
    grid->addWidget(headline, 1, 1, 1, 4);
    auto* intro = createStyledLabel(tr("Wenn Sie sich schon registriert haben, können Sie sich hier mit Ihrer "
                                       "E-Mail-Adresse und Ihrem persönlichen Passwort einloggen.",
                                       "LABEL"),
                                    QStringLiteral("order_text"), area);
    intro->setContentsMargins(0, 11, 0, 18);
    intro->setWordWrap(true);
    grid->addWidget(intro, 2, 1, 2, 4);

    auto* emailLabel = createStyledLabel(tr("%1", "LABEL").arg(LOGIN_EMAIL_KIND.description()),
                                         QStringLiteral("order_lineEditLabel"), area);
    emailLabel->setObjectName(QStringLiteral("EmailLabel"));
    grid->addWidget(emailLabel, 4, 1, 1, 4);
    auto* emailEdit = new KXLineEdit(area);
    emailEdit->setObjectName(QStringLiteral("emailLineEdit"));
    emailEdit->setProperty("cssstyle", QStringLiteral("order_lineEdit"));
    emailEdit->setEchoMode(LOGIN_EMAIL_KIND.echoMode());
    // Limited only for a positive length: a maximum of 0 would let nothing be typed.
    if (LOGIN_EMAIL_KIND.inputLength() > 0)
        emailEdit->setMaxLength(LOGIN_EMAIL_KIND.inputLength());
    emailEdit->setValidator(LOGIN_EMAIL_KIND.validator(emailEdit));
    emailEdit->setMaximumWidth(16777215);
    emailEdit->preventPastingOfEMailAddresses(true);
    // Each change of the text triggers a new check, which keeps the login button's state in step
    // with the fields. A page built without a wizard skips it.
    connect(emailEdit, &QLineEdit::textChanged, this, [wizard] {
        if (wizard)
            wizard->checkIntegrity();
    });
    myEmailEdit = emailEdit;
    grid->addWidget(emailEdit, 5, 1, 1, 4);

    auto* passwordLabel = createStyledLabel(tr("Passwort", "LABEL"), QStringLiteral("order_lineEditLabel"), area);
    passwordLabel->setContentsMargins(0, 11, 0, 0);
    passwordLabel->setObjectName(QStringLiteral("PasswortLabel"));
    grid->addWidget(passwordLabel, 6, 1, 1, 4);
    auto* passwordEdit = new KXLineEdit(area);
    passwordEdit->setObjectName(QStringLiteral("passwordLineEdit"));
    passwordEdit->setProperty("cssstyle", QStringLiteral("order_lineEdit"));
    passwordEdit->setEchoMode(LOGIN_PASSWORD_KIND.echoMode());
    if (LOGIN_PASSWORD_KIND.inputLength() > 0)
        passwordEdit->setMaxLength(LOGIN_PASSWORD_KIND.inputLength());
    passwordEdit->setMaximumWidth(16777215);
    connect(passwordEdit, &QLineEdit::textChanged, this, [wizard] {
        if (wizard)
            wizard->checkIntegrity();
    });
    // Lets eventFilter() see the key presses, so that Enter in this field logs in.
    passwordEdit->installEventFilter(this);
    myPasswordEdit = passwordEdit;
    grid->addWidget(passwordEdit, 7, 1, 1, 4);

    auto* saveBox = new QCheckBox(tr("Anmeldedaten speichern", "CHECKBOX"), area);
    KXSquish::setObjectName(saveBox, QStringLiteral("rememberLoginCheckBox"));
    mySaveCheckBox = saveBox;
    grid->addWidget(saveBox, 9, 1, 1, 2);
    auto* clearButton = createLinkButton(tr("Anmeldedaten entfernen"), QStringLiteral("clearLoginDataLabel"), area);
    connect(clearButton, &QAbstractButton::clicked, this, &KXOrderWizardScreenLogin::clearLoginData);
    grid->addWidget(clearButton, 9, 3, 1, 2, Qt::AlignRight);
    // Starts hidden; saveLoginData() shows it when the login could not be kept.
    myKeychainHint = new QLabel(KXSecretStore::loginNotSavedText(), area);
    myKeychainHint->setObjectName(QStringLiteral("keychainHintLabel"));
    myKeychainHint->setWordWrap(true);
    myKeychainHint->hide();
    grid->addWidget(myKeychainHint, 10, 1, 1, 4);

    auto* loginButton = new QPushButton(tr("Anmelden"), area);
    loginButton->setProperty("cssstyle", QStringLiteral("1stLevelPushButton"));
    KXSquish::setObjectName(loginButton, QStringLiteral("loginButton"));
    connect(loginButton, &QAbstractButton::clicked, this, &KXOrderWizardScreenLogin::loginClicked);
    // checkIntegrity() emits this signal with its result, so the button can be pressed only while
    // the data passes.
    connect(this, &KXOrderWizardScreenLogin::loginDataAcceptable, loginButton, &QWidget::setEnabled);
    grid->addWidget(loginButton, 11, 1, 1, 4);

    // The strategy may yield no widget at all, and a null must not be put into the grid.
    if (QWidget* forgotten = createForgottenPasswordWidget(area))
        grid->addWidget(forgotten, 13, 1, 1, 4, Qt::AlignCenter);

    if (newCustomerColumn) {
        auto* newHeadline = createStyledLabel(tr("Ich bin neu hier", "LABEL"), QStringLiteral("order_headline"), area);
        newHeadline->setContentsMargins(0, 0, 0, 11);
        grid->addWidget(newHeadline, 1, 6, 1, 4);
        auto* newIntro = createStyledLabel(tr("Um bestellen zu können und den Versandstatus abfragen zu können, "
                                              "müssen Sie sich einmalig registrieren.",
                                              "LABEL"),
                                           QStringLiteral("order_text"), area);
        newIntro->setContentsMargins(0, 11, 0, 18);
        newIntro->setWordWrap(true);
        grid->addWidget(newIntro, 2, 6, 2, 4);
        if (QWidget* newCustomer = createNewCustomerWidget(area))
            grid->addWidget(newCustomer, 4, 7, 1, 2);
    }

    auto* subline = new QLabel(
        KXAppearanceConfig::instance()->value(QStringLiteral("KXOrderWizardScreenLogin_Subline")).toString(), area);
    subline->setWordWrap(true);
    subline->setAlignment(Qt::AlignCenter);
    grid->addWidget(subline, 15, 1, 1, 9);
    // The form keeps its distances in a tall window: the room is left below.
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 16, 1);

    // Only columns with a stretch share the spare width. In the account wizard these are 0, 2, 3
    // and 10, so the form's two get 20 of 40, or half. Elsewhere 7 and 8 join in and the form gets
    // 20 of 60, a third.
    for (int column : {0, 2, 3, 10})
        grid->setColumnStretch(column, 10);
    grid->setColumnStretch(5, 0);
    if (!myMyAccountWizard) {
        grid->setColumnStretch(7, 10);
        grid->setColumnStretch(8, 10);
    }
    return area;
}

// Checks the form only: surrounding blanks are ignored, and an empty or blank text fails. A plain
// word passes, since it is a valid relative URL.
bool KXOrderWizardScreenLogin::hasAddress(const QString& target)
{
    const QUrl url(target.trimmed());
    return url.isValid() && !url.isEmpty();
}

// Turns the registration strategy into a widget: 0 and 4 register through the wizard, 1 names a
// mail address, 2 opens the browser. The result is an empty widget for 5, or for 2 without an
// address, and null for other values, so the caller must test it.
QWidget* KXOrderWizardScreenLogin::createNewCustomerWidget(QWidget* parent)
{
    const KXClientStrategyException strategy = clientStrategyException();
    switch (strategy.userInsertStrategy()) {
    case 0:
    case 4: {
        auto* button = new QPushButton(tr("Registrieren"), parent);
        button->setProperty("cssstyle", QStringLiteral("1stLevelPushButton"));
        KXSquish::setObjectName(button, QStringLiteral("registerButton"));
        connect(button, &QAbstractButton::clicked, this, &KXOrderWizardScreenLogin::registerClicked);
        return button;
    }
    case 1: {
        // arg() fills the lowest-numbered place in the text, so the target goes in although the
        // place is %2 and there is no %1.
        auto* label = new QLabel(
            tr("Senden Sie bitte eine E-Mail an <b>%2</b>", "LABEL").arg(strategy.userInsertTarget()), parent);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        return label;
    }
    case 2: {
        // A link without an address would only end in the browser's failure.
        if (!hasAddress(strategy.userInsertTarget()))
            return new QWidget(parent);
        auto* button = new QPushButton(tr("Registrieren"), parent);
        button->setProperty("cssstyle", QStringLiteral("1stLevelPushButton"));
        connect(button, &QAbstractButton::clicked, this, &KXOrderWizardScreenLogin::openBrowserForNewUser);
        return button;
    }
    case 5:
        return new QWidget(parent);
    default:
        return nullptr;
    }
}

// Strategies 0, 2 and 3 share one link, and handleNewPasswordRequest() picks the way when it is
// clicked; 1 shows a mail address instead. Values 4 to 6 give an empty widget, and others null.
QWidget* KXOrderWizardScreenLogin::createForgottenPasswordWidget(QWidget* parent)
{
    const KXClientStrategyException strategy = clientStrategyException();
    const int passwordStrategy = strategy.passwordStrategy();
    // The browser's way needs an address to open: without one, no link.
    if (passwordStrategy == 2 && !hasAddress(strategy.passwordTarget()))
        return new QWidget(parent);
    if (passwordStrategy == 0 || passwordStrategy == 2 || passwordStrategy == 3) {
        auto* button = createLinkButton(tr("Passwort vergessen?"), QStringLiteral("forgotPasswordLabel"), parent);
        connect(button, &QAbstractButton::clicked, this, &KXOrderWizardScreenLogin::handleNewPasswordRequest);
        return button;
    }
    if (passwordStrategy == 1) {
        // Two separate translations are joined, and arg() applies to the second one only.
        auto* label =
            new QLabel(tr("Passwort vergessen?") + QLatin1Char(' ')
                           + tr("Senden Sie bitte eine E-Mail an <em>%2</em>.", "LABEL").arg(strategy.passwordTarget()),
                       parent);
        label->setWordWrap(true);
        return label;
    }
    if (passwordStrategy >= 4 && passwordStrategy <= 6)
        return new QWidget(parent);
    return nullptr;
}

bool KXOrderWizardScreenLogin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == myPasswordEdit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Return and the keypad's Enter are different key codes, and both should log in.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (myPasswordEdit->hasAcceptableInput())
                loginClicked();
            // The key is consumed even when no login was started, so it goes no further, for
            // example to a default button.
            return true;
        }
    }
    return KXOrderWizardScreenLoginAbstract::eventFilter(watched, event);
}

void KXOrderWizardScreenLogin::loginClicked()
{
    // Must be reset before next(), because atNext() reads it. After a failed registration it would
    // still be true, and the login button would register again.
    myRegisterClicked = false;
    if (wizard())
        wizard()->next();
}

void KXOrderWizardScreenLogin::registerClicked()
{
    // Set before next(), so that atNext() takes the registration path and the login fields play no
    // part in it.
    myRegisterClicked = true;
    if (wizard())
        wizard()->next();
}

// Strategy 6 registers without a click. appropriate() takes the screen off the path in that case,
// so there is no button to press.
bool KXOrderWizardScreenLogin::wantToRegister() const
{
    return clientStrategyException().userInsertStrategy() == 6 || myRegisterClicked;
}

bool KXOrderWizardScreenLogin::wantToSaveLoginData() const
{
    return mySaveCheckBox && mySaveCheckBox->isChecked();
}

void KXOrderWizardScreenLogin::openBrowserForNewUser() const
{
    KXPlatformIndependent::instance()->openUrlInSystemBrowser(
        QUrl(clientStrategyException().userInsertTarget()).toString());
}

void KXOrderWizardScreenLogin::openBrowserForNewPassword() const
{
    KXPlatformIndependent::instance()->openUrlInSystemBrowser(
        QUrl(clientStrategyException().passwordTarget()).toString());
}

// The strategy is read again at the click. Values 0 and 3 open the dialog and 2 the browser; any
// other value does nothing.
void KXOrderWizardScreenLogin::handleNewPasswordRequest() const
{
    const int strategy = clientStrategyException().passwordStrategy();
    if (strategy == 0 || strategy == 3)
        sendNewPasswordRequest();
    else if (strategy == 2)
        openBrowserForNewPassword();
}

void KXOrderWizardScreenLogin::sendNewPasswordRequest() const
{
    // The e-mail typed so far goes along to the dialog, or an empty text if there is no field.
    KXRequestCommon::instance()->showSendNewPasswordDialog(myEmailEdit ? myEmailEdit->text() : QString());
}

bool KXOrderWizardScreenLogin::appropriate()
{
    if (clientStrategyException().userInsertStrategy() == 6)
        return false;
    const KXOrderWizard* wizard = orderWizard();
    return wizard && wizard->inNetBranch();
}

// The e-mail must satisfy its validator, while the password only has to be non-empty. Both signals
// go out at every call, even when the result has not changed.
bool KXOrderWizardScreenLogin::checkIntegrity()
{
    const bool ok =
        myEmailEdit && myEmailEdit->hasAcceptableInput() && myPasswordEdit && !myPasswordEdit->text().isEmpty();
    emit statusChanged();
    emit loginDataAcceptable(ok);
    return ok;
}

bool KXOrderWizardScreenLogin::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenLogin"));
    // The stored login is loaded into the fresh record before the previous
    // session ends, so the end-session request goes out with it known.
    startFreshCustomer();
    loadLoginData();
    endPreviousSession();
    // With a stored e-mail the focus is left where it is; only an empty field asks for input
    // first.
    if (myEmailEdit && myEmailEdit->text().isEmpty())
        myEmailEdit->setFocus();
    return true;
}

void KXOrderWizardScreenLogin::loadLoginData()
{
    KXCustomer* customer = KXCustomer::instance();
    // The password follows when the keychain gives it, unless the user
    // has typed one or another e-mail meanwhile.
    const bool saved = customer->loadlogin(this, [this, customer](bool found) {
        if (found && myPasswordEdit->text().isEmpty()
            && myEmailEdit->text() == customer->get(LOGIN_EMAIL_KIND, QString()))
            myPasswordEdit->setText(customer->get(LOGIN_PASSWORD_KIND, QString()));
    });
    // The fields are filled at once with what the record holds now. The password may still be
    // missing here, and the callback above adds it later. If the user changes the e-mail before
    // that, the comparison fails and the late password is dropped.
    myEmailEdit->setText(customer->get(LOGIN_EMAIL_KIND, QString()));
    myPasswordEdit->setText(customer->get(LOGIN_PASSWORD_KIND, QString()));
    // The box mirrors whether a login was stored, so a plain login keeps that choice.
    mySaveCheckBox->setChecked(saved);
}

// Copies the fields into the record and then keeps or removes the stored login as the check box
// says. The record comes first because saveLogin() is given no login of its own.
void KXOrderWizardScreenLogin::saveLoginData()
{
    KXCustomer* customer = KXCustomer::instance();
    customer->set(LOGIN_EMAIL_KIND, myEmailEdit->text(), QString());
    customer->set(LOGIN_PASSWORD_KIND, myPasswordEdit->text(), QString());
    if (mySaveCheckBox && mySaveCheckBox->isChecked()) {
        // Without a usable keychain nothing is kept, and the page says so.
        customer->saveLogin(this, [this](bool saved) { myKeychainHint->setVisible(!saved); });
    } else {
        // An unticked box also removes a login stored earlier; it does more than skip the saving.
        customer->clearLogin();
        myKeychainHint->hide();
    }
}

void KXOrderWizardScreenLogin::clearLoginData()
{
    myEmailEdit->clear();
    myPasswordEdit->clear();
    // Unticked before saveLoginData(), which would otherwise store the two empty fields instead of
    // removing the stored login.
    mySaveCheckBox->setChecked(false);
    saveLoginData();
    myEmailEdit->setFocus();
}

bool KXOrderWizardScreenLogin::atNext()
{
    // The wizard learns the choice before the server is asked, so it is set even if the attempt
    // fails.
    if (KXOrderWizard* wizard = orderWizard())
        wizard->setWantsToRegister(wantToRegister());
    return wantToRegister() ? performRegistration() : performLogin();
}

bool KXOrderWizardScreenLogin::performRegistration()
{
    KXOrderWizard* wizard = orderWizard();
    if (!wizard)
        return false;
    // Code 7 means that the opt-in code is still to be entered. The flag it sets puts the DOI
    // screen on the path, and errorOccurred() alone decides whether the wizard moves on.
    const KXNetworkingError error = wizard->orderProcessor()->prepareRegistration();
    wizard->setNeedDOIInput(error.errorCode() == 7);
    emit statusChanged();
    return !error.errorOccurred();
}

// Saves the login data, logs in, configures a turbo order and then fetches the customer data. A
// failed login returns early and leaves the order and the DOI flag untouched.
bool KXOrderWizardScreenLogin::performLogin()
{
    KXOrderWizard* wizard = orderWizard();
    if (!wizard)
        return false;
    // Before the attempt, so that the check box decides at once.
    saveLoginData();
    KXNetworkingError error =
        wizard->orderProcessor()->login(KXCredentials(myEmailEdit->text(), myPasswordEdit->text()));
    if (error.errorOccurred())
        return false;
    // Done before the check for code 7, so the order is also configured for a customer who still
    // has to enter the code.
    if (myTurboWizard)
        autoConfigureOrder();
    const bool needDOI = error.errorCode() == 7;
    wizard->setNeedDOIInput(needDOI);
    // While the code is outstanding, no customer data is fetched and the step succeeds with the
    // login's own result. Otherwise the fetch replaces that result, so a good login followed by a
    // failed fetch keeps the user here.
    if (!needDOI) {
        error = fetchCustomerData();
        checkForBouncedEMails(myMyAccountWizard);
    }
    emit statusChanged();
    return !error.errorOccurred();
}

// Gives the turbo wizard its order source, payment and shipment without asking the user. The
// status is changed in a local variable and takes effect only when it is handed back to the
// wizard.
void KXOrderWizardScreenLogin::autoConfigureOrder()
{
    KXOrderWizard* wizard = orderWizard();
    KXAPMStatus status = wizard->apmStatus();
    status.setOrderSource(KXOrderSource::onlineMailOrder());
    // Payment type 3 and the default shipment method.
    status.setPaymentMethod(3);
    status.setShipmentMethod(0);
    wizard->setAPMStatus(status);
    // The customer record has to match the status just set, so its shipping selection is fixed too
    // and two of its fields are emptied.
    KXCustomer* customer = KXCustomer::instance();
    customer->setShippingTypeSelection(1);
    customer->clear(KXCustomerFieldType(20));
    customer->clear(KXCustomerFieldType(17));
}
