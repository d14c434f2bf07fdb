/*
 * Prices and declares carts through the order handlers while a loopback server in the same process
 * answers them. The fixture points the static server address at its own server for the length of a
 * test. calculate() sends the cart and reads the resulting bill back from the cart; declare() then
 * transmits such a bill under a request key, so pricing has to come first. The last test needs no
 * server and checks how the parts of a bill position are merged.
 */
#include "KXCartFixture.h"
#include "KXCartProjectCatalogue.h"

#include "KXAreaQRCode.h"
#include "KXItemPrintFun.h"
#include "KXLoopbackServer.h"
#include "KXModel.h"
#include "KXNetworkingError.h"
#include "KXNetworkingResult.h"
#include "KXOrderCalculationResult.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXPage.h"
#include "KXProjectIdentifier.h"
#include "KXScene.h"
#include "KXServerAddress.h"
#include "KXXTCIOrderCalculationHandler.h"
#include "KXXTCIOrderDeclarationHandler.h"

#include <QDomDocument>
#include <gtest/gtest.h>
#include <memory>

// The cart priced and declared against the loopback order server: what the
// handlers send is what the server reads, and its answers are what the
// handlers and the cart take.
class OrderAgainstLoopbackServer : public ::testing::Test
{
protected:
    // The base URL is set statically and would outlast the fixture, so TearDown puts an empty one
    // back. The server is a member and therefore already constructed when its URL is read here.
    void SetUp() override { KXServerAddress::setBaseUrl(server.baseUrl()); }
    void TearDown() override { KXServerAddress::setBaseUrl(QUrl()); }

    // The cart gets a raw pointer, so the fixture keeps the project alive in its member. A second
    // call would destroy the first project while its cart item remains; call this once per test.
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
        // EXPECT instead of ASSERT, because ASSERT returns without a value and does not compile in
        // a function that returns a bill. After a failure the code runs on.
        EXPECT_FALSE(error.errorOccurred()) << error.errorCode() << " " << error.errorMessage().toStdString();
        const KXOrderCalculationResult result = cart->orderCalculationResult();
        EXPECT_TRUE(result.isValid());
        // value(0) gives a default-constructed bill when there is none, which callers can detect
        // with isValid() or by its positions.
        return result.bills().value(0);
    }

    // Each attempt gets a fresh handler, so nothing kept in a handler carries over; what a
    // repetition shares is the bill, the status and, if the test wants it, the key.
    KXNetworkingResult declare(const KXOCRBill& bill, const QString& requestKey, bool checkForDuplicates)
    {
        KXXTCIOrderDeclarationHandler handler;
        handler.setRequestKey(requestKey);
        return handler.transmitOrder(nullptr, bill, status, checkForDuplicates);
    }

    // Must stay ahead of cart: members are initialised in declaration order, and cart asks the
    // fixture class for its cart. In reverse order, the project is destroyed before the fixture.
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
    // Two cart items, 3 + 2 = 5 prints, became one position; its id 0 leads back to the item added
    // first.
    EXPECT_EQ(cart->findOrderItemForPositionId(0), first);
}

TEST_F(OrderAgainstLoopbackServer, UnknownCouponIsMarkedDefectiveAndThePricesKept)
{
    fixture.add(5001, 2);

    // No calculate() comes before this: the valid result checked below is expected from the same
    // request that reports the coupon error.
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

// A project's supplements are priced by the server as parts of its
// position, and the declaration names those prices.
TEST_F(OrderAgainstLoopbackServer, AProjectsSupplementsArePricedAsPartsOfItsPositionAndDeclaredSo)
{
    using namespace cartproject;
    registerArticles();
    auto model = std::make_shared<KXModel>();
    model->setArticleId(BOOK);
    model->setQrCodeAllowed(true);
    KXPage* page = model->addScene()->addPage(8);
    page->addArea<KXAreaQRCode>(0x1000)->setVideo(KXFoto(QStringLiteral("/videos/a.mp4")));
    page->addArea<KXAreaQRCode>(0x1000)->setVideo(KXFoto(QStringLiteral("/videos/b.mp4")));
    model->addAddOnArticle(article(MATT_COVER));
    project = std::make_unique<KXItemPrintFun>(model);
    cart->addItem(project.get(), project->article(), 1);

    const KXOCRBill bill = calculate();

    ASSERT_EQ(bill.positions().size(), 1);
    const KXOCRBillPosition position = bill.positions().first();
    EXPECT_EQ(position.orderPartByArticleId(MATT_COVER).price(), KXMoney(400));
    EXPECT_EQ(position.orderPartByArticleId(VIDEO).quantity(), 2);
    // The book itself is no part of its position. Its 2995 still counts in the sum: 2995 + 400 +
    // 198 = 3593, in hundredths of the currency unit.
    EXPECT_FALSE(position.orderPartByArticleId(BOOK).isValid());
    EXPECT_EQ(position.sum(), KXMoney(2995 + 400 + 2 * 99));

    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("orderfamily"));
    document.appendChild(root);
    project->buildXTCI(root, 1, project->article(), 0, -1, position);
    QStringList declared;
    // Finds part elements at any depth below root, in document order, so the comparison below also
    // fixes the order: cover first, then videos.
    const QDomNodeList parts = root.elementsByTagName(QStringLiteral("part"));
    for (int i = 0; i < parts.size(); ++i) {
        const QDomElement part = parts.at(i).toElement();
        if (part.attribute(QStringLiteral("type")) == QLatin1String("supplement"))
            declared << QStringLiteral("%1 at %2 = %3")
                            .arg(part.attribute(QStringLiteral("quantity")), part.attribute(QStringLiteral("price")),
                                 part.attribute(QStringLiteral("total_price")));
    }
    EXPECT_EQ(declared, (QStringList{"1 at 4.00 = 4.00", "2 at 0.99 = 1.98"}));
}

TEST(ServerBillParts, UnifiedAddsUpEachArticlesQuantitiesKeepingTheFirstPrice)
{
    const KXOCRBillPositionPartList parts{KXOCRBillPositionPart(7601, 1, KXMoney(400)),
                                          KXOCRBillPositionPart(7201, 2, KXMoney(99)),
                                          KXOCRBillPositionPart(7601, 3, KXMoney(350))};

    // Article 7601 occurs twice: 1 + 3 = 4 pieces at the first price of 400, while the later 350
    // is dropped. The result keeps the order of first occurrence.
    const KXOCRBillPositionPartList unified = parts.unified();

    ASSERT_EQ(unified.size(), 2);
    EXPECT_EQ(unified.at(0).articleId(), 7601);
    EXPECT_EQ(unified.at(0).quantity(), 4);
    EXPECT_EQ(unified.at(0).price(), KXMoney(400));
    EXPECT_EQ(unified.at(1).articleId(), 7201);
    EXPECT_EQ(unified.at(1).quantity(), 2);
}
