/*
 * Holds a login page and a registration page in one dialog and ends with accept when either has
 * led to a login. On the login page the two text fields decide whether the button is enabled, and
 * logIn sends their content to KXPicVaultDatabase; after a failure the dialog stays open. The
 * registration form answers by signals: gotoLogin leads back to the first page, gotoUpload accepts
 * the dialog. KXCloudLoginController runs the dialog and asks the store once more whether a user
 * is logged in before it goes on.
 */
#include "KXCloudLoginDialog.h"

#include "KXCredentials.h"
#include "KXLogger.h"
#include "KXPicVaultDatabase.h"
#include "KXPlatformIndependent.h"
#include "KXUploadOrderToPicVaultsRegistrationWidget.h"
#include "KXWheelNeedsFocus.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// Both numbers are positions in myPages and must match the order in which the constructor adds the
// pages.
const int LOGIN_PAGE = 0;
const int REGISTRATION_PAGE = 1;
}

KXCloudLoginDialog::KXCloudLoginDialog(QWidget* parent, const QString& reason) : QDialog(parent)
{
    setObjectName(QStringLiteral("cloudLoginDialog"));
    setWindowTitle(tr("Bei BRIX picVaults anmelden"));
    // The registration form scrolls: its salutation takes the wheel only with the focus.
    KXWheelNeedsFocus::applyTo(this);
    auto* layout = new QVBoxLayout(this);
    myPages = new QStackedWidget(this);
    myPages->addWidget(createLoginPage(reason));
    myPages->addWidget(createRegistrationPage());
    layout->addWidget(myPages);
    showLogin();
}

// Creates the fields, the check box and the login button that the other methods use without a null
// check, so it has to run before showLogin and updateLoginButton.
QWidget* KXCloudLoginDialog::createLoginPage(const QString& reason)
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    // The plain login action passes an empty reason, and the page then starts with the
    // introduction.
    if (!reason.isEmpty()) {
        auto* why = new QLabel(reason, page);
        why->setObjectName(QStringLiteral("cloudLoginReason"));
        why->setWordWrap(true);
        layout->addWidget(why);
    }
    auto* intro = new QLabel(tr("Melden Sie sich mit Ihrem BRIX picVaults-Konto an, um Projekte online zu speichern "
                                "und zu öffnen. Das Kundenkonto, mit dem Sie bestellen, gilt auch hier."),
                             page);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* form = new QFormLayout;
    myEmail = new QLineEdit(page);
    myEmail->setObjectName(QStringLiteral("cloudLoginEmail"));
    form->addRow(tr("E-Mail-Adresse:"), myEmail);
    myPassword = new QLineEdit(page);
    myPassword->setObjectName(QStringLiteral("cloudLoginPassword"));
    myPassword->setEchoMode(QLineEdit::Password);
    form->addRow(tr("Passwort:"), myPassword);
    layout->addLayout(form);
    mySave = new QCheckBox(tr("Anmeldung speichern"), page);
    mySave->setObjectName(QStringLiteral("cloudLoginSave"));
    // Ticked only where a login was kept before, as the order wizard's box:
    // where no keychain can keep one, it would promise what cannot be.
    mySave->setChecked(KXPicVaultDatabase::hasSavedLogin());
    layout->addWidget(mySave);
    auto* newHere = new QLabel(tr("Noch kein Konto? Mit „Registrieren“ legen Sie eines an."), page);
    newHere->setWordWrap(true);
    layout->addWidget(newHere);
    // The roles only influence how the buttons are arranged: the box's accepted and rejected
    // signals are not connected, each button's click is.
    auto* buttons = new QDialogButtonBox(page);
    myLogin = buttons->addButton(tr("Anmelden", "BUTTON"), QDialogButtonBox::AcceptRole);
    myLogin->setObjectName(QStringLiteral("cloudLoginButton"));
    // Return in a field presses this button. The others switch autoDefault off, which buttons in a
    // QDialog have on, because one of them would otherwise become the default while it has the
    // focus.
    myLogin->setDefault(true);
    QPushButton* registration = buttons->addButton(tr("Registrieren", "BUTTON"), QDialogButtonBox::ActionRole);
    registration->setObjectName(QStringLiteral("cloudRegisterButton"));
    registration->setAutoDefault(false);
    QPushButton* cancel = buttons->addButton(tr("Abbrechen", "BUTTON"), QDialogButtonBox::RejectRole);
    cancel->setAutoDefault(false);
    layout->addWidget(buttons);
    connect(myLogin, &QPushButton::clicked, this, &KXCloudLoginDialog::logIn);
    connect(registration, &QPushButton::clicked, this, &KXCloudLoginDialog::showRegistration);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(myEmail, &QLineEdit::textChanged, this, &KXCloudLoginDialog::updateLoginButton);
    connect(myPassword, &QLineEdit::textChanged, this, &KXCloudLoginDialog::updateLoginButton);
    // textChanged comes only with a change, so the state for the still empty fields has to be set
    // once here.
    updateLoginButton();
    return page;
}

QWidget* KXCloudLoginDialog::createRegistrationPage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    // The store's own registration page, as after an order.
    auto* scroll = new QScrollArea(page);
    // Lets the form follow the size of the scroll area instead of keeping its own.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    myRegistration = new KXUploadOrderToPicVaultsRegistrationWidget(scroll);
    myRegistration->setObjectName(QStringLiteral("cloudRegistration"));
    scroll->setWidget(myRegistration);
    layout->addWidget(scroll, 1);
    auto* buttons = new QDialogButtonBox(page);
    QPushButton* back = buttons->addButton(tr("Zurück zur Anmeldung", "BUTTON"), QDialogButtonBox::ActionRole);
    back->setObjectName(QStringLiteral("cloudBackToLogin"));
    // With autoDefault off, neither this button nor the cancel button becomes the default, so
    // Return in the form does not press them.
    back->setAutoDefault(false);
    QPushButton* cancel = buttons->addButton(tr("Abbrechen", "BUTTON"), QDialogButtonBox::RejectRole);
    cancel->setAutoDefault(false);
    layout->addWidget(buttons);
    connect(back, &QPushButton::clicked, this, &KXCloudLoginDialog::showLogin);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(myRegistration, &KXUploadOrderToPicVaultsWidgetAbstract::gotoLogin, this, &KXCloudLoginDialog::showLogin);
    // A registered account is logged in at once.
    connect(myRegistration, &KXUploadOrderToPicVaultsWidgetAbstract::gotoUpload, this, [this] {
        // Accepts without asking the store itself; KXCloudLoginController::askForLogin checks
        // isLoggedIn after the dialog has closed.
        KXLogger::instance()->log(QStringLiteral("PICVAULTS ACTION:register SUCCESS:1"));
        accept();
    });
    connect(myRegistration, &KXUploadOrderToPicVaultsRegistrationWidget::showPrivacyStatement, this,
            [](const QString& link) {
                // Only this exact link opens the terms; any other text, an empty one included,
                // opens the privacy statement.
                const QUrl page = link == QLatin1String("terms_and_conditions_pic_vaults")
                                      ? KXPicVaultDatabase::termsUrl()
                                      : KXPicVaultDatabase::privacyStatementUrl();
                KXPlatformIndependent::instance()->openUrlInSystemBrowser(page.toString());
            });
    return page;
}

// Calls the form's atShow at each switch, since the form is built once and reused. The dialog only
// ever grows here: 600 by 900 becomes 760 by 900. Going back to the login keeps the larger size.
void KXCloudLoginDialog::showRegistration()
{
    myRegistration->atShow();
    myPages->setCurrentIndex(REGISTRATION_PAGE);
    setWindowTitle(tr("Bei BRIX picVaults registrieren"));
    // Room for the whole form, within the screen.
    resize(size().expandedTo(QSize(760, 720)));
}

// Only switches the page, so an address typed before a visit to the registration is still there.
void KXCloudLoginDialog::showLogin()
{
    myPages->setCurrentIndex(LOGIN_PAGE);
    setWindowTitle(tr("Bei BRIX picVaults anmelden"));
    myEmail->setFocus();
}

bool KXCloudLoginDialog::isRegistrationShown() const
{
    return myPages->currentIndex() == REGISTRATION_PAGE;
}

void KXCloudLoginDialog::updateLoginButton()
{
    // The address is trimmed before the test and the password is not: an address of blanks alone
    // keeps the button disabled, while a password of blanks counts as filled in.
    myLogin->setEnabled(!email().isEmpty() && !password().isEmpty());
}

void KXCloudLoginDialog::logIn()
{
    // A disabled button sends no click, so this matters only for a call that comes from elsewhere.
    if (!myLogin->isEnabled())
        return;
    QDateTime blockedUntil;
    bool refused = false;
    // A refusal is told by the store client; the dialog stays for another try.
    const bool ok = KXPicVaultDatabase::instance()->login(KXCredentials(email(), password()), &blockedUntil,
                                                          &refused, saveLogin());
    // SUCCESS gives the return value of login alone. The dialog closes only if the store also
    // reports a logged-in user, so it can stay open after a logged 1.
    KXLogger::instance()->log(QStringLiteral("PICVAULTS ACTION:login SAVED:0 SUCCESS:%1").arg(ok ? 1 : 0));
    if (ok && KXPicVaultDatabase::instance()->isLoggedIn())
        accept();
}

QString KXCloudLoginDialog::email() const
{
    // Blanks around a pasted address are dropped, both for the button's state and for the login.
    return myEmail->text().trimmed();
}

QString KXCloudLoginDialog::password() const
{
    // Taken as typed, because blanks can belong to a password.
    return myPassword->text();
}

bool KXCloudLoginDialog::saveLogin() const
{
    return mySave->isChecked();
}
