/*
 * Shows one of four text pages from a page stack and deletes the customer's stored payment data
 * when Next is pressed. Customer field 60 drives both the page and the button: while it reads "1"
 * the question shows and Next is enabled, otherwise the page without data shows and Next is
 * disabled. atShow sets both anew at each show. atNext sends the request, switches to the success
 * or failure page, and lets the button follow the field a moment later.
 */
#include "KXOrderWizardScreenMyAccountDeletePaymentData.h"

#include "KXCustomer.h"
#include "KXIconRegistry.h"
#include "KXNetworkingController.h"
#include "KXNetworkingFactory.h"
#include "KXOrderWizard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const int PAYMENT_DATA_STORED_KIND = 60;
const int PAYMENT_DEFERRAL_MS = 80;
}

KXOrderWizardScreenMyAccountDeletePaymentData::KXOrderWizardScreenMyAccountDeletePaymentData(KXOrderWizard* wizard)
    : KXOrderWizardScreenTrampolinTarget(wizard)
{
    // The stack has to exist before any page is built, because createTextPage takes it as the
    // parent of the new page.
    myPageStack = new QStackedWidget(wizard);
    myStoredDataPage = createTextPage(
        {tr("Bei einer vorherigen Bestellung haben Sie Bezahldaten hinterlegt, sodass sie bei einer nachfolgenden "
            "Bestellung nicht erneut eingegeben werden müssen.",
            "LABEL"),
         tr("Möchten Sie die hinterlegten Bezahldaten jetzt löschen?", "LABEL")});
    myNoDataPage = createTextPage({tr("Sie haben aktuell keine Bezahldaten hinterlegt.", "LABEL")});
    mySuccessPage = createDonePage(myPageStack, tr("Ihre hinterlegten Bezahldaten wurden erfolgreich gelöscht.", "LABEL"));
    myFailurePage = createFailurePage();
    for (QWidget* page : {myStoredDataPage, myNoDataPage, mySuccessPage, myFailurePage})
        myPageStack->addWidget(page);
    myPageStack->setCurrentWidget(checkIntegrity() ? myStoredDataPage : myNoDataPage);
    setWidget(myPageStack);
}

QWidget* KXOrderWizardScreenMyAccountDeletePaymentData::createTextPage(const QStringList& texts)
{
    auto* page = new QWidget(myPageStack);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(20);
    layout->addStretch(1);
    for (const QString& text : texts) {
        auto* label = new QLabel(text, page);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    layout->addStretch(2);
    return page;
}

QWidget* KXOrderWizardScreenMyAccountDeletePaymentData::createFailurePage()
{
    QWidget* page = createTextPage({tr("<b>Ihre Bezahldaten konnten nicht gelöscht werden.<b>", "LABEL")});
    // The layout from createTextPage holds the opening stretch at 0, the headline at 1 and the
    // closing stretch at 2, which is why the label goes in at 2. It stays empty until atNext fills
    // in the error text.
    myFailureMessageLabel = new QLabel(page);
    myFailureMessageLabel->setObjectName(QStringLiteral("failureMessageLabel"));
    myFailureMessageLabel->setWordWrap(true);
    // Below the headline, above the closing stretch.
    static_cast<QVBoxLayout*>(page->layout())->insertWidget(2, myFailureMessageLabel);
    return page;
}

bool KXOrderWizardScreenMyAccountDeletePaymentData::checkIntegrity()
{
    return KXCustomer::instance()->get(KXCustomerFieldType(PAYMENT_DATA_STORED_KIND)) == QLatin1String("1");
}

void KXOrderWizardScreenMyAccountDeletePaymentData::updateNextButtonActiveState()
{
    setNextEnabled(checkIntegrity());
}

// The timer fires only after the caller has returned to the event loop, so the button state set
// there comes last. With this as context object, the call is dropped if the screen is deleted
// first.
void KXOrderWizardScreenMyAccountDeletePaymentData::updateNextButtonStateDeferred()
{
    QTimer::singleShot(PAYMENT_DEFERRAL_MS, this, &KXOrderWizardScreenMyAccountDeletePaymentData::updateNextButtonActiveState);
}

bool KXOrderWizardScreenMyAccountDeletePaymentData::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenMyAccountDeletePaymentData"));
    setNextButtonText(tr("Bezahldaten löschen", "BUTTON"));
    const bool stored = checkIntegrity();
    setNextEnabled(stored);
    myPageStack->setCurrentWidget(stored ? myStoredDataPage : myNoDataPage);
    return true;
}

// Returns false on every path, so the result page stays in view instead of the wizard moving on.
bool KXOrderWizardScreenMyAccountDeletePaymentData::atNext()
{
    logThis(QStringLiteral("WIZARD atNext KXOrderWizardScreenMyAccountDeletePaymentData"));
    if (!checkIntegrity())
        return false;
    KXNetworkingController deletion(KXNetworkingFactory::createDeletePaymentDataAction());
    if (deletion.runSilent()) {
        myPageStack->setCurrentWidget(mySuccessPage);
        // The record is read again, so that field 60 reports no stored data.
        KXNetworkingController reload(KXNetworkingFactory::createUserInfoAction());
        reload.runSilent();
    } else {
        // The customer record is not read again after a failure. Field 60 keeps its "1", and the
        // deferred update enables Next for another try.
        myFailureMessageLabel->setText(deletion.error().errorMessage());
        myPageStack->setCurrentWidget(myFailurePage);
    }
    updateNextButtonStateDeferred();
    return false;
}
