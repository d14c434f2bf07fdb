/*
 * Changes the account's login through a server request, then brings the customer record and a
 * saved login up to date. The page keeps no pointers to its fields: it reads the typed text by
 * field kind and compares it with the login in KXCustomer. checkIntegrity refreshes the hint line
 * besides judging the input, and atNext runs it again before anything is sent.
 */
#include "KXOrderWizardScreenMyAccountChangeEmail.h"

#include "KXCustomer.h"
#include "KXNetworkingController.h"
#include "KXNetworkingFactory.h"
#include "KXOrderWizard.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const int EMAIL_LOGIN_KIND = 1;
const int EMAIL_REPEATED_KIND = 61;
}

KXOrderWizardScreenMyAccountChangeEmail::KXOrderWizardScreenMyAccountChangeEmail(KXOrderWizard* wizard)
    : KXOrderWizardScreenTrampolinTarget(wizard)
{
    auto* page = new QWidget(wizard);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(20);
    layout->addStretch(1);
    auto* hint = new QLabel(tr("Ändern Sie Ihre E-Mail-Adresse, mit der Sie sich beim Fotoservice anmelden.", "LABEL"),
                            page);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    createInputLine(page, grid, KXCustomerFieldType(EMAIL_LOGIN_KIND), 0, 0, false);
    createInputLine(page, grid, KXCustomerFieldType(EMAIL_REPEATED_KIND), 1, 0, false);
    auto* loginHint = new QLabel(page);
    loginHint->setObjectName(QStringLiteral("loginHintLabel"));
    grid->addWidget(loginHint, 2, 1, 1, 2);
    connect(this, &KXOrderWizardScreenMyAccountChangeEmail::setLoginHint, loginHint, &QLabel::setText);
    layout->addLayout(grid);
    layout->addStretch(2);
    setWidget(page);
}

bool KXOrderWizardScreenMyAccountChangeEmail::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenMyAccountChangeEmail"));
    // Set once the page belongs to the wizard, which keeps the text per page.
    setNextButtonText(tr("Änderung übernehmen", "BUTTON"));
    KXCustomer::instance()->copyToScreen(widget(), QString(), false, false);
    return true;
}

bool KXOrderWizardScreenMyAccountChangeEmail::appropriateForMyAccountWizard()
{
    // This replaces the base class's test and does not call it: the task is withheld just when
    // there is no wizard or option 0x1000000 is set.
    const KXOrderWizard* wizard = orderWizard();
    return wizard && !wizard->hasOption(0x1000000);
}

void KXOrderWizardScreenMyAccountChangeEmail::updateLoginHint() const
{
    // The two tests are independent. If the first field repeats the stored login and the second
    // holds something else, both lines appear, joined by a break; if neither test applies, the
    // empty text clears an earlier hint.
    const QString newLogin = fieldText(KXCustomerFieldType(EMAIL_LOGIN_KIND));
    QStringList hints;
    if (newLogin != fieldText(KXCustomerFieldType(EMAIL_REPEATED_KIND)))
        hints << tr("<i>Sie müssen zweimal die gleiche E-Mail-Adresse eingeben!</i>");
    if (newLogin == KXCustomer::instance()->get(KXCustomerFieldType(EMAIL_LOGIN_KIND)))
        hints << tr("<i>Diese E-Mail-Adresse wird von Ihnen schon verwendet!</i>");
    emit setLoginHint(hints.join(QStringLiteral("<br>")));
}

bool KXOrderWizardScreenMyAccountChangeEmail::checkIntegrity()
{
    updateLoginHint();
    const QString newLogin = fieldText(KXCustomerFieldType(EMAIL_LOGIN_KIND));
    return KXCustomer::instance()->requiredFieldsOnScreenAreFilled(widget(), KXAddressLayoutType(0), QString())
           && !newLogin.isEmpty() && newLogin != KXCustomer::instance()->get(KXCustomerFieldType(EMAIL_LOGIN_KIND));
}

bool KXOrderWizardScreenMyAccountChangeEmail::atNext()
{
    if (!checkIntegrity())
        return true;
    const QString newLogin = fieldText(KXCustomerFieldType(EMAIL_LOGIN_KIND));
    KXCustomer* customer = KXCustomer::instance();
    // The first flag goes with the login argument. The password page uses the same action with the
    // second flag and the fifth argument instead.
    KXNetworkingController change(
        KXNetworkingFactory::createUserUpdateLoginAction(true, false, false, newLogin, QString(), QString()));
    const bool ok = change.run();
    // The record has to hold the new login before saveLogin, which takes no argument. After a
    // refusal the record still has the old login when saveLogin runs.
    if (ok)
        customer->set(KXCustomerFieldType(EMAIL_LOGIN_KIND), newLogin);
    if (customer->isLoginSavedToRegistry())
        customer->saveLogin();
    if (KXOrderWizard* wizard = orderWizard())
        emit wizard->updateStatus();
    return ok;
}
