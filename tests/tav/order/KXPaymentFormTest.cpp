// The payment form in a real web view against the loopback order server.
#include "KXLoopbackServer.h"
#include "KXLoopbackTestClient.h"
#include "KXProcessOrderWidgetFormBasedPayment.h"
#include "KXWebEngineWithoutSandbox.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
const int PAGE_WAIT_MS = 30000;

// The name becomes the test's suffix and its printed form, outcome is what the server is told to
// answer, and success selects which of the form's two signals must arrive.
struct OutcomeCase
{
    const char* name;
    KXLoopbackPayments::Outcome outcome;
    bool success;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OutcomeCase; otherwise a failing case is not printed by its name.
void PrintTo(const OutcomeCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}
}

class PaymentForm : public ::testing::TestWithParam<OutcomeCase>
{
protected:
    // An order of the server, for the form's address.
    QString declareOrder()
    {
        const KXLoopbackTestClient::Reply reply =
            KXLoopbackTestClient(server.baseUrl()).post("/xtci", KXDeclarationText().toXml());
        // A reply without an order_id element yields an empty string rather than an error, which
        // is why the caller asserts on the result before using it.
        return reply.content().firstChildElement(QStringLiteral("order_id")).text();
    }

    KXLoopbackServer server;
};

TEST_P(PaymentForm, RedirectOfTheFormReportsTheOutcome)
{
    const QString orderId = declareOrder();
    ASSERT_FALSE(orderId.isEmpty());
    server.setPaymentOutcome(GetParam().outcome);
    KXProcessOrderWidgetFormBasedPayment form;
    // Both spies are attached before the form starts, so the test can also prove that the opposite
    // signal never came.
    QSignalSpy succeeded(&form, &KXProcessOrderWidgetFormBasedPayment::formBasedPaymentSuccess);
    QSignalSpy failed(&form, &KXProcessOrderWidgetFormBasedPayment::formBasedPaymentFailed);
    // The paths below are appended without a separator, so this relies on the base address ending
    // in a slash.
    const QString base = server.baseUrl().toString();

    form.startFormBasedPayment(base + QStringLiteral("pay?order=") + orderId, base + QStringLiteral("pay/success"),
                               base + QStringLiteral("pay/failure"));

    QSignalSpy& reported = GetParam().success ? succeeded : failed;
    // The wait counts only a signal emitted while it runs, and returns as soon as one arrives; the
    // full time passes only on failure.
    ASSERT_TRUE(reported.wait(PAGE_WAIT_MS));
    EXPECT_EQ(succeeded.size(), GetParam().success ? 1 : 0);
    EXPECT_EQ(failed.size(), GetParam().success ? 0 : 1);
    EXPECT_EQ(server.isPaid(orderId), GetParam().success);
    if (GetParam().success) {
        // Only the beginning is compared, so further parameters after the order number are
        // accepted.
        EXPECT_TRUE(succeeded.at(0).at(0).toString().startsWith(base + QStringLiteral("pay/success?order=") + orderId));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, PaymentForm,
    ::testing::Values(OutcomeCase{"Paid", KXLoopbackPayments::Outcome::Success, true},
                      OutcomeCase{"Cancelled", KXLoopbackPayments::Outcome::Failure, false}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

TEST(PaymentFormHint, HintNamesWhenToPay)
{
    KXProcessOrderWidgetFormBasedPayment form;

    // The first flag alone changes between the two calls: true asks for payment plainly, false
    // adds that it happens during the transfer.
    form.initPaymentHintLabel(true, true);
    EXPECT_EQ(form.hintText(), QStringLiteral("<h3>Bitte füllen Sie dieses Formular aus, um zu bezahlen.</h3>"));

    form.initPaymentHintLabel(false, true);
    EXPECT_EQ(form.hintText(),
              QStringLiteral("<h3>Bitte füllen Sie während der Übertragung dieses Formular aus, um zu bezahlen.</h3>"));
}
