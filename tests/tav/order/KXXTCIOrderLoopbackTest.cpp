#include "KXCartFixture.h"
#include "KXItemPrintFun.h"
#include "KXLoopbackServer.h"
#include "KXModel.h"
#include "KXNetworkingError.h"
#include "KXNetworkingResult.h"
#include "KXOrderCalculationResult.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXProjectIdentifier.h"
#include "KXServerAddress.h"
#include "KXXTCIOrderCalculationHandler.h"
#include "KXXTCIOrderDeclarationHandler.h"

#include <gtest/gtest.h>
#include <memory>

// The cart priced and declared against the loopback order server: what the
// handlers send is what the server reads, and its answers are what the
// handlers and the cart take.
class OrderAgainstLoopbackServer : public ::testing::Test
{
protected:
    void SetUp() override { KXServerAddress::setBaseUrl(server.baseUrl()); }
    void TearDown() override { KXServerAddress::setBaseUrl(QUrl()); }

    KXOrderItem* addProject(const QString& id, unsigned amount)
    {
        auto model = std::make_shared<KXModel>();
        model->setArticleId(1001);
        model->setProjectIdentifier(KXProjectIdentifier(id));
        project = std::make_unique<KXItemPrintFun>(model);
        return cart->addItem(project.get(), project->article(), amount);
    }

    // Prices the cart; the bill of the book's shipping group.
    KXOCRBill calculate()
    {
        const KXNetworkingError error = KXXTCIOrderCalculationHandler().sendOrderCalculationRequest(status, true, {});
        EXPECT_FALSE(error.errorOccurred()) << error.errorCode() << " " << error.errorMessage().toStdString();
        const KXOrderCalculationResult result = cart->orderCalculationResult();
        EXPECT_TRUE(result.isValid());
        return result.bills().value(0);
    }

    KXNetworkingResult declare(const KXOCRBill& bill, const QString& requestKey, bool checkForDuplicates)
    {
        KXXTCIOrderDeclarationHandler handler;
        handler.setRequestKey(requestKey);
        return handler.transmitOrder(nullptr, bill, status, checkForDuplicates);
    }

    KXCartFixture fixture;
    KXOrderGroup* cart = KXCartFixture::cart();
    std::unique_ptr<KXItemPrintFun> project;
    KXLoopbackServer server;
    KXAPMStatus status;
};

TEST_F(OrderAgainstLoopbackServer, PrintsOfOneArticleArePricedAsOneQuantity)
{
    KXOrderItem* first = fixture.add(5001, 3);
    fixture.add(5001, 2);

    const KXOCRBill bill = calculate();

    ASSERT_TRUE(bill.isValid());
    ASSERT_EQ(bill.positions().size(), 1);
    EXPECT_EQ(bill.positions().first().quantity(), 5);
    EXPECT_EQ(cart->orderCalculationResult().numOfProducts(), 5);
    EXPECT_EQ(cart->findOrderItemForPositionId(0), first);
}

TEST_F(OrderAgainstLoopbackServer, UnknownCouponIsMarkedDefectiveAndThePricesKept)
{
    fixture.add(5001, 2);

    const KXNetworkingError error =
        KXXTCIOrderCalculationHandler().sendOrderCalculationRequest(status, true, {QStringLiteral("NIXDA")});

    EXPECT_TRUE(error.isCouponError());
    EXPECT_EQ(error.defectiveCouponCode(), QStringLiteral("NIXDA"));
    EXPECT_TRUE(cart->orderCalculationResult().isValid());
}

TEST_F(OrderAgainstLoopbackServer, ARepeatedRequestKeyMakesOneOrderAndADuplicateIsRefused)
{
    addProject(QStringLiteral("BOOK-1"), 1);
    const KXOCRBill bill = calculate();
    ASSERT_TRUE(bill.isValid());

    const KXNetworkingResult accepted = declare(bill, QStringLiteral("key-1"), true);
    ASSERT_TRUE(accepted.isSuccess()) << accepted.errorCode() << " " << accepted.error().errorMessage().toStdString();
    const QString familyId = accepted.contentNode().firstChildElement(QStringLiteral("family_id")).text();
    EXPECT_FALSE(familyId.isEmpty());

    // The same attempt again (an answer lost on the way): the stored answer.
    const KXNetworkingResult replayed = declare(bill, QStringLiteral("key-1"), true);
    ASSERT_TRUE(replayed.isSuccess());
    EXPECT_EQ(replayed.contentNode().firstChildElement(QStringLiteral("family_id")).text(), familyId);
    EXPECT_EQ(server.orderCount(), 1);
    ASSERT_FALSE(server.journal().isEmpty());
    EXPECT_TRUE(server.journal().last().replayed);

    // A new attempt of the same order asking for the check: refused as a duplicate.
    const KXNetworkingResult duplicate = declare(bill, QStringLiteral("key-2"), true);
    EXPECT_EQ(duplicate.errorCode(), 10);
    EXPECT_EQ(server.orderCount(), 1);
}
