/*
 * Runs the account deletion as a small state machine over a stack of pages. myState says where the
 * deletion stands, and updateView turns it into the visible page, the check box and the wizard's
 * buttons; code that changes the state calls updateView when the change should be seen. atNext
 * moves from asking through deleting to deleted or failed and returns false on each path, so the
 * page itself shows the outcome. Button changes are partly repeated by a short timer, which reads
 * the state anew when it fires.
 */
#include "KXOrderWizardScreenMyAccountDelete.h"

#include "KXCustomer.h"
#include "KXCustomerWidgetHandlerCheckBox.h"
#include "KXIconRegistry.h"
#include "KXNetworkingController.h"
#include "KXNetworkingFactory.h"
#include "KXOrderWizard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

namespace {
const int DELETION_LOGIN_KIND = 1;
const int DELETION_CONFIRMED = 59;
const int ACCOUNT_KEPT_BY_SERVER = 20;
const int DELETION_DEFERRAL_MS = 80;
}

KXOrderWizardScreenMyAccountDelete::KXOrderWizardScreenMyAccountDelete(KXOrderWizard* wizard)
    : KXOrderWizardScreenTrampolinTarget(wizard)
{
    // The stack has to exist before the page functions run, since they make it the parent of their
    // pages.
    myViewStack = new QStackedWidget(wizard);
    // Asking and deleting share the confirmation page.
    QWidget* confirmation = createConfirmationPage();
    registerViewWidget(ASK_FOR_CONFIRMATION, confirmation);
    registerViewWidget(DELETING, confirmation);
    registerViewWidget(DELETED, createDonePage(myViewStack, tr("Ihr Konto wurde erfolgreich gelöscht.", "LABEL")));
    registerViewWidget(FAILED, createFailurePage());
    setWidget(myViewStack);
}

void KXOrderWizardScreenMyAccountDelete::registerViewWidget(KXUserAccountDeletionState state, QWidget* page)
{
    myViews.insert(state, page);
    // The shared confirmation page arrives twice and must enter the stack once. Four states thus
    // map to three pages.
    if (myViewStack->indexOf(page) < 0)
        myViewStack->addWidget(page);
}

QWidget* KXOrderWizardScreenMyAccountDelete::createConfirmationPage()
{
    auto* page = new QWidget(myViewStack);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(20);
    layout->addStretch(1);
    myHintLabel = new QLabel(screenMessage(), page);
    myHintLabel->setWordWrap(true);
    layout->addWidget(myHintLabel);
    auto* block = new QWidget(page);
    auto* grid = new QGridLayout(block);
    grid->setContentsMargins(20, 20, 20, 20);
    grid->setSpacing(20);
    grid->setRowStretch(0, 1);
    createInputLine(block, grid, KXCustomerFieldType(DELETION_CONFIRMED), 1, 0, false);
    grid->setRowStretch(6, 2);
    layout->addWidget(block);
    layout->addStretch(2);
    return page;
}

QWidget* KXOrderWizardScreenMyAccountDelete::createFailurePage()
{
    auto* page = new QWidget(myViewStack);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(20);
    layout->addStretch(1);
    // The unclosed bold tag is the text as it has always been shown.
    auto* headline = new QLabel(tr("<b>Ihr Konto kann nicht gelöscht werden.<b>", "LABEL"), page);
    headline->setWordWrap(true);
    layout->addWidget(headline);
    myFailureMessageLabel = new QLabel(page);
    myFailureMessageLabel->setObjectName(QStringLiteral("failureMessageLabel"));
    myFailureMessageLabel->setWordWrap(true);
    layout->addWidget(myFailureMessageLabel);
    layout->addStretch(2);
    return page;
}

QString KXOrderWizardScreenMyAccountDelete::screenMessage() const
{
    const QString login = KXCustomer::instance()->get(KXCustomerFieldType(DELETION_LOGIN_KIND));
    // Without a login the place in the sentence is filled with nothing; otherwise the login stands
    // in spaced square brackets.
    const QString account = login.isEmpty() ? QString() : QStringLiteral("[ ") + login + QStringLiteral(" ]");
    return tr("<b>Sind Sie sicher, dass Sie Ihr Konto %1 beim Fotoservice löschen möchten?</b><br>", "LABEL")
               .arg(account)
           + tr("Alle hinterlegten Daten, wie E-Mail-Adresse, Lieferadresse usw. werden unwiderruflich gelöscht.",
                "LABEL");
}

// The caller owns the returned handler, and each caller here puts it in a unique_ptr. Null means
// that the page has no such check box.
KXCustomerWidgetHandlerCheckBox* KXOrderWizardScreenMyAccountDelete::checkBoxWidgetHandler() const
{
    KXCustomerWidgetHandler* handler =
        KXCustomer::instance()->getWidgetHandler(widget(), KXCustomerFieldType(DELETION_CONFIRMED));
    auto* box = dynamic_cast<KXCustomerWidgetHandlerCheckBox*>(handler);
    if (!box)
        delete handler;
    return box;
}

bool KXOrderWizardScreenMyAccountDelete::checkIntegrity()
{
    const std::unique_ptr<KXCustomerWidgetHandlerCheckBox> handler(checkBoxWidgetHandler());
    return handler && handler->checkState() == Qt::Checked;
}

void KXOrderWizardScreenMyAccountDelete::setConfirmationCheckBoxValue(bool checked)
{
    const std::unique_ptr<KXCustomerWidgetHandlerCheckBox> handler(checkBoxWidgetHandler());
    if (handler)
        handler->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void KXOrderWizardScreenMyAccountDelete::setConfirmationCheckBoxEnabled(bool enabled)
{
    const std::unique_ptr<KXCustomerWidgetHandlerCheckBox> handler(checkBoxWidgetHandler());
    if (handler)
        handler->setEnabled(enabled);
}

bool KXOrderWizardScreenMyAccountDelete::appropriateForMyAccountWizard()
{
    // Only an account of the program's own login may be deleted here.
    return KXOrderWizardScreenTrampolinTarget::appropriateForMyAccountWizard() && clientStrategyException().isDefault();
}

void KXOrderWizardScreenMyAccountDelete::updateView()
{
    // ASK_FOR_CONFIRMATION and DELETING show the same page, so the step between them is seen just
    // in the check box and the buttons.
    myViewStack->setCurrentWidget(myViews.value(myState));
    setConfirmationCheckBoxEnabled(myState == ASK_FOR_CONFIRMATION);
    // While deleting, the tick stays visible but locked. In the other states it is removed, so
    // that another attempt needs a fresh confirmation.
    if (myState != DELETING)
        setConfirmationCheckBoxValue(false);
    setNextEnabled(myState == DELETED);
    // After the deletion there is no way back.
    if (myState == DELETED)
        setBackEnabled(false);
    if (myState == ASK_FOR_CONFIRMATION) {
        setNextButtonText(tr("Mein Konto unwiderruflich löschen", "BUTTON"));
        // The message contains the login, which may have changed since the constructor built the
        // label, so it is written again.
        myHintLabel->setText(screenMessage());
    }
    if (myState != FAILED)
        updateNextButtonStateDeferred();
}

void KXOrderWizardScreenMyAccountDelete::updateNextButtonStateDeferred()
{
    // Passing this as the context drops the call if the page is destroyed within the 80 ms.
    QTimer::singleShot(DELETION_DEFERRAL_MS, this, &KXOrderWizardScreenMyAccountDelete::updateNextButtonActiveState);
}

void KXOrderWizardScreenMyAccountDelete::updateNextButtonActiveState()
{
    // The state at the time of firing counts, not the one that started the timer. If a deletion
    // ends within 80 ms, the timer started under DELETING already finds DELETED and enables the
    // closing button.
    if (myState == DELETED) {
        setNextButtonText(tr("Schließen", "BUTTON"));
        setNextEnabled(true);
    } else {
        setNextEnabled(false);
    }
}

bool KXOrderWizardScreenMyAccountDelete::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenMyAccountDelete"));
    updateView();
    return true;
}

bool KXOrderWizardScreenMyAccountDelete::atNext()
{
    logThis(QStringLiteral("WIZARD atNext KXOrderWizardScreenMyAccountDelete"));
    // After the deletion Next has become the closing button, so this test must come before
    // checkIntegrity: updateView has cleared the box, and the check would refuse.
    if (myState == DELETED) {
        cancelWizard();
        return false;
    }
    if (!checkIntegrity())
        return false;
    // The state is shown before the request starts, so that the check box is locked and Next is
    // off while the deletion runs.
    myState = DELETING;
    updateView();
    KXNetworkingController deletion(KXNetworkingFactory::createDeleteUserAccountAction());
    if (deletion.runSilent()) {
        myState = DELETED;
        // The stored login and its keychain entry go with the account.
        KXCustomer::instance()->clearLogin();
        updateView();
        return false;
    }
    myState = FAILED;
    // The message is set before updateView brings the failure page to the front.
    myFailureMessageLabel->setText(deletion.error().errorMessage());
    updateView();
    // Going back to ASK_FOR_CONFIRMATION happens without updateView, so the failure page stays in
    // view for now and atShow later brings up the question. With error 20 the state remains
    // FAILED, and atShow shows the failure page again.
    if (deletion.errorCode() == ACCOUNT_KEPT_BY_SERVER)
        myFailureMessageLabel->setText(myFailureMessageLabel->text() + QStringLiteral("<br>"));
    else
        myState = ASK_FOR_CONFIRMATION;
    return false;
}
