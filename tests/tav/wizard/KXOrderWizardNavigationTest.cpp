/*
 * Walks the order wizard from the login to the order summary by pressing Next, then calls
 * backToScreen once per parameter and checks where it stops. Each BackCase pairs a target id with
 * the name of the screen reached, so a target off the path has an expected end too.
 */
#include "KXOrderPathFixture.h"

#include "KXOrderWizardScreen.h"

#include <QRadioButton>

namespace {
struct BackCase
{
    const char* name;
    KXOrderProcessor::OrderWizardScreenId target;
    QString reached;
};

// GoogleTest finds this by argument-dependent lookup and prints the short name instead of the raw
// bytes of the struct.
void PrintTo(const BackCase& back, std::ostream* os)
{
    *os << back.name;
}

class BackToScreen : public OrderPathAgainstLoopbackServer, public ::testing::WithParamInterface<BackCase>
{
};
}

// From the order check of a logged-in customer.
TEST_P(BackToScreen, StopsAtTheScreenOrWhereBackEnds)
{
    logIn();
    wizard->skip();
    // Walks on as the customer would: the payment screen wants a choice.
    while (currentScreenName(wizard.get()) != QStringLiteral("KXOrderWizardScreenOrderSummary")) {
        const QString shown = currentScreenName(wizard.get());
        if (shown == QLatin1String("KXOrderWizardScreenPayment"))
            wizard->currentPage()->findChildren<QRadioButton*>(QStringLiteral("PaymentButton")).first()->click();
        wizard->next();
        // Ends the test when Next does not advance; otherwise the loop would go round for ever on
        // that screen.
        ASSERT_NE(currentScreenName(wizard.get()), shown) << "Next stays on " << shown.toStdString();
    }
    EXPECT_EQ(wizard->screenIdOfNext(), KXOrderProcessor::PROCESS_ORDER);

    wizard->backToScreen(GetParam().target);

    EXPECT_EQ(currentScreenName(wizard.get()), GetParam().reached);
}

// PAYMENT and BILLING_ADDRESS stop at their own screens, while STORE_SELECTION is not met on the
// way back, so the walk ends at the login.
INSTANTIATE_TEST_SUITE_P(Targets, BackToScreen,
                         ::testing::Values(BackCase{"Payment", KXOrderProcessor::PAYMENT,
                                                    QStringLiteral("KXOrderWizardScreenPayment")},
                                           BackCase{"BillingAddress", KXOrderProcessor::BILLING_ADDRESS,
                                                    QStringLiteral("KXOrderWizardScreenBillingAddress")},
                                           BackCase{"NotOnThePath", KXOrderProcessor::STORE_SELECTION,
                                                    QStringLiteral("KXOrderWizardScreenLogin")}),
                         [](const ::testing::TestParamInfo<BackCase>& info) { return std::string(info.param.name); });
