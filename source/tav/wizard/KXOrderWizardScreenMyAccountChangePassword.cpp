/*
 * Checks a password change against the customer record, sends it, and stores the new password once
 * the server has accepted it. Each checkIntegrity emits the typed password with the login and name
 * to the rating widget. The widget's improvement hints come back through updatePasswordHint, which
 * adds the page's own hints and passes the text to the message label. The rating itself does not
 * block Next; hasValidChanges alone decides, both for checkIntegrity and for atNext.
 */
#include "KXOrderWizardScreenMyAccountChangePassword.h"

#include "KXCustomer.h"
#include "KXNetworkingController.h"
#include "KXNetworkingFactory.h"
#include "KXOrderWizard.h"
#include "KXPasswordQualityDisplayWidget.h"
#include "KXPasswordQualityEvaluator.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
const int PASSWORD_SCREEN_LOGIN_KIND = 1;
// These kinds name input fields on the page, but kind 3 has a second role: in the customer record
// it is the account's present password. Kind 2 is thus compared with the record's kind 3, not with
// its kind 2.
const int CURRENT_PASSWORD_KIND = 2;
const int NEW_PASSWORD_KIND = 3;
const int REPEATED_PASSWORD_KIND = 4;
const int PASSWORD_SCREEN_FIRST_NAME_KIND = 32;
const int PASSWORD_SCREEN_LAST_NAME_KIND = 34;
}

KXOrderWizardScreenMyAccountChangePassword::KXOrderWizardScreenMyAccountChangePassword(KXOrderWizard* wizard)
    : KXOrderWizardScreenTrampolinTarget(wizard)
{
    setWidget(createPasswordWidget(wizard));
}

QWidget* KXOrderWizardScreenMyAccountChangePassword::createPasswordWidget(QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(20);
    layout->addStretch(1);
    auto* hint = new QLabel(tr("Hier ändern Sie Ihr Passwort. Ihr Passwort muss aus mindestens %1 Zeichen mit "
                               "Großbuchstaben, Zahlen und Sonderzeichen bestehen.",
                               "LABEL")
                                .arg(KXPasswordQualityEvaluator::passwordMinimumLength()),
                            page);
    hint->setWordWrap(true);
    layout->addWidget(hint);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    createInputLine(page, grid, KXCustomerFieldType(CURRENT_PASSWORD_KIND), 0, 0, false);
    myQualityWidget = new KXPasswordQualityDisplayWidget(page);
    grid->addWidget(myQualityWidget, 1, 1, 1, 2);
    createInputLine(page, grid, KXCustomerFieldType(NEW_PASSWORD_KIND), 2, 0, false);
    createInputLine(page, grid, KXCustomerFieldType(REPEATED_PASSWORD_KIND), 3, 0, false);
    auto* messages = new QLabel(page);
    messages->setObjectName(QStringLiteral("passwordHintLabel"));
    messages->setWordWrap(true);
    messages->setMinimumHeight(130);
    messages->setAlignment(Qt::AlignTop);
    grid->addWidget(messages, 4, 1, 1, 3);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);
    layout->addStretch(2);

    // The three connections form one chain: typed data to the rating widget, its hints to
    // updatePasswordHint, and the combined text to the label. The label is a local variable
    // reached just through the last connection.
    connect(this, &KXOrderWizardScreenMyAccountChangePassword::changePasswordQualityData, myQualityWidget,
            &KXPasswordQualityDisplayWidget::setData);
    connect(myQualityWidget, &KXPasswordQualityDisplayWidget::improvementHintsChanged, this,
            &KXOrderWizardScreenMyAccountChangePassword::updatePasswordHint);
    connect(this, &KXOrderWizardScreenMyAccountChangePassword::setPasswordHint, messages, &QLabel::setText);
    return page;
}

bool KXOrderWizardScreenMyAccountChangePassword::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenMyAccountChangePassword"));
    // Set once the page belongs to the wizard, which keeps the text per page.
    setNextButtonText(tr("Änderung übernehmen", "BUTTON"));
    return true;
}

void KXOrderWizardScreenMyAccountChangePassword::clearInput()
{
    // A kind whose editor is missing or is not a QLineEdit is skipped, because qobject_cast gives
    // null for both.
    for (int kind : {CURRENT_PASSWORD_KIND, NEW_PASSWORD_KIND, REPEATED_PASSWORD_KIND})
        if (auto* edit = qobject_cast<QLineEdit*>(
                KXCustomer::findWidget(widget(), KXCustomerFieldType(kind), KXCustomerFieldType::Editor)))
            edit->clear();
}

void KXOrderWizardScreenMyAccountChangePassword::atBack()
{
    clearInput();
}

bool KXOrderWizardScreenMyAccountChangePassword::fulfills(KXPasswordValidChangesType type) const
{
    const QString current = fieldText(KXCustomerFieldType(CURRENT_PASSWORD_KIND));
    const QString typed = fieldText(KXCustomerFieldType(NEW_PASSWORD_KIND));
    switch (type) {
    case CURRENT_PASSWORD_MATCHES:
        // An empty field counts as no match even if the record has no password, so a blank entry
        // cannot pass by being equal to a blank record.
        return !current.isEmpty() && current == KXCustomer::instance()->get(KXCustomerFieldType(NEW_PASSWORD_KIND));
    case NEW_PASSWORD_TYPED:
        return !typed.isEmpty();
    case REPETITION_MATCHES:
        return typed == fieldText(KXCustomerFieldType(REPEATED_PASSWORD_KIND));
    case NEW_DIFFERS_FROM_CURRENT:
        // Two empty fields count as equal here. hints() does not get that far with an empty new
        // password.
        return current != typed;
    }
    return false;
}

bool KXOrderWizardScreenMyAccountChangePassword::hasValidChanges() const
{
    // NEW_DIFFERS_FROM_CURRENT is left out on purpose of this chain's result: if all three fields
    // hold the present password, the change is still valid and the page just shows the hint about
    // it.
    return KXCustomer::instance()->requiredFieldsOnScreenAreFilled(widget(), KXAddressLayoutType(0), QString())
           && fulfills(CURRENT_PASSWORD_MATCHES) && fulfills(NEW_PASSWORD_TYPED) && fulfills(REPETITION_MATCHES);
}

QString KXOrderWizardScreenMyAccountChangePassword::hints() const
{
    // Until a new password is typed the page stays quiet, even if the current password is missing.
    // After that each failed condition adds a line: an empty current password and a differing
    // repetition give two lines with one break between them.
    if (!fulfills(NEW_PASSWORD_TYPED))
        return QString();
    QStringList failing;
    if (!fulfills(CURRENT_PASSWORD_MATCHES))
        failing << tr("Bitte geben Sie Ihr aktuelles Passwort ein.");
    if (!fulfills(REPETITION_MATCHES))
        failing << tr("Die neu eingegebenen Passwörter stimmen nicht überein.");
    if (!fulfills(NEW_DIFFERS_FROM_CURRENT))
        failing << tr("Das neu eingegebene Passwort stimmt mit Ihrem aktuellen Passwort überein.");
    return failing.join(QStringLiteral("<br>"));
}

void KXOrderWizardScreenMyAccountChangePassword::updatePasswordHint(const QString& improvementHints)
{
    // The closing tag is kept as the page has always shown it; Qt ignores it.
    emit setPasswordHint(QStringLiteral("<html><i>%1<br><br>%2</i></hmtl>").arg(improvementHints, hints()));
}

bool KXOrderWizardScreenMyAccountChangePassword::checkIntegrity()
{
    const KXCustomer* customer = KXCustomer::instance();
    // Login and names are read for the billing address, so that the rating can take them into
    // account along with the password.
    const int address = customer->billingAddressId();
    emit changePasswordQualityData(fieldText(KXCustomerFieldType(NEW_PASSWORD_KIND)),
                                   customer->get(KXCustomerFieldType(PASSWORD_SCREEN_LOGIN_KIND), address),
                                   customer->get(KXCustomerFieldType(PASSWORD_SCREEN_FIRST_NAME_KIND), address),
                                   customer->get(KXCustomerFieldType(PASSWORD_SCREEN_LAST_NAME_KIND), address));
    return hasValidChanges();
}

bool KXOrderWizardScreenMyAccountChangePassword::atNext()
{
    // Unlike the e-mail page, which returns true when there is nothing valid to send, this page
    // returns false here.
    if (!hasValidChanges())
        return false;
    // The text is held in a local because clearInput empties the field further down.
    const QString newPassword = fieldText(KXCustomerFieldType(NEW_PASSWORD_KIND));
    KXNetworkingController change(
        KXNetworkingFactory::createUserUpdateLoginAction(false, true, false, QString(), newPassword, QString()));
    const bool ok = change.run();
    // After a refusal the record keeps the old password and the typed text stays in the fields. On
    // success the record is updated before saveLogin, which takes no argument.
    if (ok) {
        KXCustomer* customer = KXCustomer::instance();
        customer->set(KXCustomerFieldType(NEW_PASSWORD_KIND), newPassword);
        clearInput();
        if (customer->isLoginSavedToRegistry())
            customer->saveLogin();
    }
    return ok;
}
