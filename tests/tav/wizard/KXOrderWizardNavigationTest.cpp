#include "KXWizardFixture.h"

#include "KXCredentials.h"
#include "KXOrderWizardScreen.h"

namespace {
struct BackCase
{
    const char* name;
    KXOrderProcessor::OrderWizardScreenId target;
    QString reached;
};

void PrintTo(const BackCase& back, std::ostream* os)
{
    *os << back.name;
}

class BackToScreen : public WizardAgainstLoopbackServer, public ::testing::WithParamInterface<BackCase>
{
};
}

// From the order check of a logged-in customer.
TEST_P(BackToScreen, StopsAtTheScreenOrWhereBackEnds)
{
    createWizard(0, 1);
    wizard->gotoFirstPage();
    ASSERT_FALSE(wizard->orderProcessor()->login(KXCredentials(ERIKA, PASSWORD)).errorOccurred());
    wizard->skip();
    while (currentScreenName(wizard.get()) != QStringLiteral("KXOrderWizardScreenOrderSummary"))
        wizard->next();
    EXPECT_EQ(wizard->screenIdOfNext(), KXOrderProcessor::PROCESS_ORDER);

    wizard->backToScreen(GetParam().target);

    EXPECT_EQ(currentScreenName(wizard.get()), GetParam().reached);
}

INSTANTIATE_TEST_SUITE_P(Targets, BackToScreen,
                         ::testing::Values(BackCase{"Payment", KXOrderProcessor::PAYMENT,
                                                    QStringLiteral("KXOrderWizardScreenPayment")},
                                           BackCase{"BillingAddress", KXOrderProcessor::BILLING_ADDRESS,
                                                    QStringLiteral("KXOrderWizardScreenBillingAddress")},
                                           BackCase{"NotOnThePath", KXOrderProcessor::STORE_SELECTION,
                                                    QStringLiteral("KXOrderWizardScreenLogin")}),
                         [](const ::testing::TestParamInfo<BackCase>& info) { return std::string(info.param.name); });
