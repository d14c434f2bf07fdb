/*
 * Posts price calculations to a loopback server and checks the bills, delivery offers and errors
 * in its answers. The fixture starts a server and a client for each test; a scenario set before
 * the request overrides prices, adds express deliveries or lists the valid coupon codes. Prices
 * without an override come from the article catalogue, which the process shares. Two helpers find
 * bills and positions by their attributes, so the checks do not depend on the order of the
 * elements.
 */
#include "KXArticleCatalogue.h"
#include "KXLoopbackServer.h"
#include "KXLoopbackTestClient.h"

#include <gtest/gtest.h>

namespace {
// An express fee article the bundled catalogue lacks; its id is used nowhere else.
const int EXPRESS_FEE_ARTICLE = 99104;

// Gives a null element if no bill has the group. Its attributes read as empty strings, so a check
// on it fails instead of crashing. A bill without the attribute counts as group 0, because toInt()
// gives 0 for an empty string.
QDomElement billOfGroup(const QDomElement& content, int group)
{
    for (QDomElement bill = content.firstChildElement(QStringLiteral("bill")); !bill.isNull();
         bill = bill.nextSiblingElement(QStringLiteral("bill"))) {
        if (bill.attribute(QStringLiteral("group")).toInt() == group)
            return bill;
    }
    return QDomElement();
}

// pos counts through the whole request, not within a bill: for the three articles of the first
// test, the products bill holds 0 and 2 and the prints bill holds 1.
QDomElement positionOf(const QDomElement& bill, int pos)
{
    for (QDomElement position = bill.firstChildElement(QStringLiteral("position")); !position.isNull();
         position = position.nextSiblingElement(QStringLiteral("position"))) {
        if (position.attribute(QStringLiteral("pos")).toInt() == pos)
            return position;
    }
    return QDomElement();
}
}

class LoopbackCalculation : public ::testing::Test
{
protected:
    LoopbackCalculation() : client(server.baseUrl()) {}
    // Must stay declared before client, whose initialiser asks the server for its address; members
    // are initialised in order of declaration.
    KXLoopbackServer server;
    KXLoopbackTestClient client;
};

TEST_F(LoopbackCalculation, TwoShippingGroupsGetOneBillEachPricedFromTheCatalogue)
{
    // 690 is the amount that must come back as "6.90". The price class ties the article to express
    // type 4, which the scenario below lists without a fee.
    KXArticle fee(EXPRESS_FEE_ARTICLE, QStringLiteral("Expresszuschlag"), KXArticleClass(0), 1, KXMoney(690));
    fee.setPriceClass(QStringLiteral("express-4"));
    // The catalogue is a singleton, so the article stays in it for the tests that follow.
    KXArticleCatalogue::instance()->add(fee);
    KXLoopbackScenario scenario;
    QString error;
    ASSERT_TRUE(scenario.parse(QByteArray(R"({"prices": {"5001": "0.15"},
        "express": {"1": [{"type": 2, "shipping_date": "2026-12-18", "fee": "4.90"},
                          {"type": 4, "shipping_date": "2026-12-17"}]}})"),
                               &error))
        << qPrintable(error);
    server.setScenario(scenario);

    // A photo book twice, ten prints (price overridden), three cards.
    const KXLoopbackTestClient::Reply reply =
        client.post("/xtci", calculationXml({{1001, 2}, {5001, 10}, {3001, 3}}));

    ASSERT_TRUE(reply.answered);
    EXPECT_EQ(reply.status, 200);
    EXPECT_TRUE(reply.error().isNull());
    EXPECT_EQ(reply.document().documentElement().attribute(QStringLiteral("request")),
              QStringLiteral("orderfamilycalculation_request"));
    const QDomElement content = reply.content();
    EXPECT_EQ(content.elementsByTagName(QStringLiteral("bill")).size(), 2);
    const QDomElement products = billOfGroup(content, 1);
    const QDomElement prints = billOfGroup(content, 2);
    ASSERT_FALSE(products.isNull());
    ASSERT_FALSE(prints.isNull());
    // 2 x 29.95 = 59.90 for the books and 3 x 1.99 = 5.97 for the cards make 65.87. The prints are
    // billed apart: 10 x 0.15 = 1.50.
    EXPECT_EQ(products.attribute(QStringLiteral("total")), QStringLiteral("65.87"));
    EXPECT_EQ(products.attribute(QStringLiteral("transfer_model")), QStringLiteral("1"));
    EXPECT_EQ(positionOf(products, 0).attribute(QStringLiteral("artid")), QStringLiteral("1001"));
    EXPECT_EQ(positionOf(products, 0).attribute(QStringLiteral("price")), QStringLiteral("29.95"));
    EXPECT_EQ(positionOf(products, 0).attribute(QStringLiteral("sum")), QStringLiteral("59.90"));
    EXPECT_EQ(positionOf(products, 2).attribute(QStringLiteral("quantity")), QStringLiteral("3"));
    EXPECT_EQ(positionOf(products, 2).attribute(QStringLiteral("sum")), QStringLiteral("5.97"));
    // Position 1 is the prints, which must not appear in this bill as well.
    EXPECT_TRUE(positionOf(products, 1).isNull());
    EXPECT_EQ(positionOf(prints, 1).attribute(QStringLiteral("price")), QStringLiteral("0.15"));
    EXPECT_EQ(prints.attribute(QStringLiteral("total")), QStringLiteral("1.50"));

    // The scenario's express types, then the plain delivery with an
    // estimated date and no fee.
    const QString plainDate =
        QDate::currentDate().addDays(KXLoopbackScenario::PLAIN_SHIPPING_DAYS).toString(Qt::ISODate);
    const QDomNodeList express = products.elementsByTagName(QStringLiteral("express"));
    // Asserted before the at() calls below, which need a valid index. Type 2 has its fee from the
    // scenario, type 4 from the catalogue article.
    ASSERT_EQ(express.size(), 3);
    EXPECT_EQ(express.at(0).toElement().attribute(QStringLiteral("id")), QStringLiteral("2"));
    EXPECT_EQ(express.at(0).toElement().attribute(QStringLiteral("shipping_date")), QStringLiteral("2026-12-18"));
    EXPECT_EQ(express.at(0).toElement().attribute(QStringLiteral("fee")), QStringLiteral("4.90"));
    EXPECT_EQ(express.at(1).toElement().attribute(QStringLiteral("fee")), QStringLiteral("6.90"));
    EXPECT_EQ(express.at(2).toElement().attribute(QStringLiteral("id")), QStringLiteral("1"));
    EXPECT_EQ(express.at(2).toElement().attribute(QStringLiteral("shipping_date")), plainDate);
    EXPECT_EQ(express.at(2).toElement().attribute(QStringLiteral("fee")), QStringLiteral("0.00"));
    const QDomNodeList printsExpress = prints.elementsByTagName(QStringLiteral("express"));
    // The scenario lists express types under "1", the products' group, so the prints get just the
    // plain delivery.
    ASSERT_EQ(printsExpress.size(), 1);
    EXPECT_EQ(printsExpress.at(0).toElement().attribute(QStringLiteral("id")), QStringLiteral("1"));
    EXPECT_EQ(printsExpress.at(0).toElement().attribute(QStringLiteral("shipping_date")), plainDate);
}

// One unknown article refuses the whole request: article 1001 is known, yet no content comes back
// for it.
TEST_F(LoopbackCalculation, UnknownArticleIsRefusedNamingIt)
{
    const KXLoopbackTestClient::Reply reply = client.post("/xtci", calculationXml({{1001, 1}, {777, 1}}));

    EXPECT_EQ(reply.error().attribute(QStringLiteral("code")), QStringLiteral("95"));
    EXPECT_TRUE(reply.error().attribute(QStringLiteral("message")).contains(QStringLiteral("777")));
    EXPECT_TRUE(reply.content().isNull());
}

// Coupon codes sent with one photo book, and the error they should cause. An errorCode of 0 with
// an empty namedCode means no error.
struct CouponCase
{
    const char* name;
    QStringList codes;
    int errorCode;
    QString namedCode;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in messages,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const CouponCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}


// Adds a parameter to the plain fixture, so the coupon tests share its server and client setup.
class LoopbackCoupons : public LoopbackCalculation, public ::testing::WithParamInterface<CouponCase>
{
};

TEST_P(LoopbackCoupons, UnknownCodeIsNamedAndTheBillsAreKept)
{
    KXLoopbackScenario scenario;
    scenario.couponCodes = {QStringLiteral("SOMMER")};
    server.setScenario(scenario);

    const KXLoopbackTestClient::Reply reply = client.post("/xtci", calculationXml({{1001, 1}}, GetParam().codes));

    // Without an error element the attribute is empty and toInt() gives 0, which is what the Known
    // case expects.
    EXPECT_EQ(reply.error().attribute(QStringLiteral("code")).toInt(), GetParam().errorCode);
    EXPECT_EQ(reply.error().attribute(QStringLiteral("coupon_code")), GetParam().namedCode);
    // An unknown coupon does not suppress the calculation: the bill for one book is there beside
    // the error. The known code leaves the total at 29.95 too.
    EXPECT_EQ(billOfGroup(reply.content(), 1).attribute(QStringLiteral("total")), QStringLiteral("29.95"));
}

// UnknownAfterKnown shows that the search goes on after a valid code and names the failing one.
// LowerCaseOfKnown shows that case matters and that the code is named as it was sent.
INSTANTIATE_TEST_SUITE_P(
    Codes, LoopbackCoupons,
    ::testing::Values(CouponCase{"Known", {QStringLiteral("SOMMER")}, 0, QString()},
                      CouponCase{"UnknownAfterKnown", {QStringLiteral("SOMMER"), QStringLiteral("WINTER")}, 66,
                                 QStringLiteral("WINTER")},
                      CouponCase{"LowerCaseOfKnown", {QStringLiteral("sommer")}, 66, QStringLiteral("sommer")}),
    [](const ::testing::TestParamInfo<CouponCase>& info) { return std::string(info.param.name); });
