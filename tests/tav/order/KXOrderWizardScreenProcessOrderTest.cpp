// The processing screen in the online order wizard: where the wizard goes
// when the order run ends.
#include "KXWizardFixture.h"

#include "KXCartFixture.h"
#include "KXOrderWizardScreenProcessOrder.h"
#include "KXProcessOrderThread.h"
#include "KXRequest.h"
#include "KXXTCIOrderCalculationHandler.h"

#include <QCoreApplication>

namespace {
struct RunEnd
{
    const char* name;
    int severity;
    bool backToPayment;
};

class ProcessingScreenEnd : public WizardAgainstLoopbackServer, public ::testing::WithParamInterface<RunEnd>
{
protected:
    void TearDown() override
    {
        KXRequest::setAnswerer(nullptr);
        WizardAgainstLoopbackServer::TearDown();
    }
};
}

// A refused declaration of severity 9 is a payment the server would not
// take: the user goes back to choose another; any other failure ends the
// wizard.
TEST_P(ProcessingScreenEnd, TheLastOrderServerErrorDecidesWhereTheWizardGoes)
{
    KXCartFixture cart;
    cart.add(1001);
    createWizard(0, 1);
    ASSERT_FALSE(KXXTCIOrderCalculationHandler().sendOrderCalculationRequest(wizard->apmStatus(), true, {})
                     .errorOccurred());
    server.failNextRequests(1, 50, GetParam().severity);
    // No retry, no abort reason: every question is declined.
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::cancelled(); });
    auto* screen = static_cast<KXOrderWizardScreenProcessOrder*>(
        screenNamed(wizard.get(), QStringLiteral("KXOrderWizardScreenProcessOrder")));
    wizard->show();
    wizard->showPage(screen->widget());

    screen->autoRun();
    screen->thread()->waitAndProcessEvents();
    QCoreApplication::processEvents();

    EXPECT_FALSE(screen->thread()->success());
    EXPECT_FALSE(screen->isRunning());
    EXPECT_EQ(currentScreenName(wizard.get()) == QLatin1String("KXOrderWizardScreenPayment"),
              GetParam().backToPayment)
        << currentScreenName(wizard.get()).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Severity, ProcessingScreenEnd,
                         ::testing::Values(RunEnd{"Payment", 9, true}, RunEnd{"Other", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });
