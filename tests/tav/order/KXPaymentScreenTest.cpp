// The processing screen with a real payment form, against the loopback
// order server: what the wizard can do while a payment is open.
#include "KXWizardFixture.h"

#include "KXCartFixture.h"
#include "KXPaymentMethod.h"
#include "KXRequest.h"
#include "KXOrderWizardScreenProcessOrder.h"
#include "KXProcessOrderThread.h"
#include "KXProcessOrderWidgetFormBasedPayment.h"
#include "KXXTCIOrderCalculationHandler.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStackedWidget>

namespace {
// PayPal: paid on the provider's web form.
constexpr int FORM_PAYMENT = 3;
const int FORM_WAIT_MS = 30000;

class PaymentOnTheScreen : public WizardAgainstLoopbackServer
{
protected:
    // A priced book paid on the web form, on the processing screen.
    KXOrderWizardScreenProcessOrder* screenWithFormPayment(int paymentType = FORM_PAYMENT)
    {
        cart.add(1001);
        createWizard(0, 1);
        KXAPMStatus status = wizard->apmStatus();
        status.setPaymentMethod(paymentType);
        wizard->setAPMStatus(status);
        EXPECT_FALSE(KXXTCIOrderCalculationHandler().sendOrderCalculationRequest(status, true, {}).errorOccurred());
        auto* screen = static_cast<KXOrderWizardScreenProcessOrder*>(
            screenNamed(wizard.get(), QStringLiteral("KXOrderWizardScreenProcessOrder")));
        wizard->show();
        wizard->showPage(screen->widget());
        return screen;
    }

    static bool waitForForm(KXOrderWizardScreenProcessOrder* screen)
    {
        const QDeadlineTimer deadline(FORM_WAIT_MS);
        while (!qobject_cast<KXProcessOrderWidgetFormBasedPayment*>(screen->stack()->currentWidget())) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        return true;
    }

    KXCartFixture cart;
};
}

// Accepting the wizard does not pay the order: the open form holds it until
// the user cancels, which ends the run without finishing the order.
TEST_F(PaymentOnTheScreen, AnOpenPaymentIsNotAcceptedAndACancelEndsTheRun)
{
    KXOrderWizardScreenProcessOrder* screen = screenWithFormPayment();

    screen->autoRun();
    ASSERT_TRUE(waitForForm(screen));

    EXPECT_TRUE(screen->thread()->isPaymentPending());
    EXPECT_FALSE(screen->accept());
    screen->cancel();
    EXPECT_TRUE(screen->thread()->isFinished());
    EXPECT_FALSE(screen->thread()->success());
    EXPECT_TRUE(journalOf(QStringLiteral("orderfinish_request")).isEmpty());
}

namespace {
struct FailedFormCase
{
    const char* name;
    // A web-form payment type of the test's own, with or without retries.
    int paymentType;
    bool retryAllowed;
};

class FailedPaymentForm : public PaymentOnTheScreen, public ::testing::WithParamInterface<FailedFormCase>
{
protected:
    void TearDown() override
    {
        KXRequest::setAnswerer(nullptr);
        PaymentOnTheScreen::TearDown();
    }
};
}

// A failed form is offered again only where the payment method allows a
// retry; otherwise the run ends unpaid.
TEST_P(FailedPaymentForm, RetryIsOfferedOnlyWhereThePaymentMethodAllowsIt)
{
    KXPaymentMethod::defineMethod(GetParam().paymentType, true);
    KXPaymentMethod::Offer offer;
    offer.payClass = 2;
    offer.formBasedRetry = GetParam().retryAllowed;
    KXPaymentMethod::defineOffer(GetParam().paymentType, offer);
    QStringList asked;
    KXRequest::setAnswerer([&asked](const KXPrompt& prompt) {
        asked << prompt.text;
        return KXPromptAnswer::pressed(QMessageBox::Retry);
    });
    KXOrderWizardScreenProcessOrder* screen = screenWithFormPayment(GetParam().paymentType);
    screen->autoRun();
    ASSERT_TRUE(waitForForm(screen));

    screen->formBasedPaymentFailure();
    QCoreApplication::processEvents();

    EXPECT_EQ(asked.contains(QStringLiteral("Die Zahlung wurde abgebrochen. Wollen Sie es noch einmal versuchen?")),
              GetParam().retryAllowed);
    if (GetParam().retryAllowed) {
        EXPECT_TRUE(screen->thread()->isPaymentPending());
        screen->cancel();
    } else {
        screen->thread()->waitAndProcessEvents();
        EXPECT_FALSE(screen->thread()->success());
    }
    EXPECT_TRUE(journalOf(QStringLiteral("orderfinish_request")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(PaymentMethods, FailedPaymentForm,
                         ::testing::Values(FailedFormCase{"RetryAllowed", 91, true},
                                           FailedFormCase{"NoRetry", 92, false}),
                         [](const auto& info) { return std::string(info.param.name); });
