// The processing screen with a real payment form, against the loopback
// order server: what the wizard can do while a payment is open.
#include "KXWizardFixture.h"

#include "KXCartFixture.h"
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
    KXOrderWizardScreenProcessOrder* screenWithFormPayment()
    {
        cart.add(1001);
        createWizard(0, 1);
        KXAPMStatus status = wizard->apmStatus();
        status.setPaymentMethod(FORM_PAYMENT);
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
