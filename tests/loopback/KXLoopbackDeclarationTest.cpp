/*
 * Posts order declarations to a loopback server and checks when it accepts them, what it answers
 * and what it records. A KXDeclarationText describes a declaration, a test changes the fields it
 * is about, and the fixture's declare() sends it as XML. Parameterised fixtures cover payment
 * answers, element order, the parts of an order family and repeated orders. The server's order
 * count shows alongside the reply whether an order was really made. The last tests deal with
 * request keys, which replay a stored answer, and with the journal of requests.
 */
#include "KXLoopbackServer.h"
#include "KXLoopbackTestClient.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A missing element and an empty one both read as an empty string, so callers that need a value
// check it for being non-empty.
QString contentText(const KXLoopbackTestClient::Reply& reply, const QString& name)
{
    return reply.content().firstChildElement(name).text();
}

// Empty if the reply has no error; toInt() then makes it 0, which the duplicate cases use for
// "accepted".
QString errorCode(const KXLoopbackTestClient::Reply& reply)
{
    return reply.error().attribute(QStringLiteral("code"));
}
}

// Gives each test its own server, so order counts start at zero.
class LoopbackDeclaration : public ::testing::Test
{
protected:
    LoopbackDeclaration() : client(server.baseUrl()) {}
    // Sends the declaration. Tests about repeated requests pass a requestKey; the others leave it
    // empty.
    KXLoopbackTestClient::Reply declare(const KXDeclarationText& text, const QByteArray& requestKey = QByteArray())
    {
        return client.post("/xtci", text.toXml(), requestKey);
    }
    // Has to come before client, which is built from this server's address.
    KXLoopbackServer server;
    KXLoopbackTestClient client;
};

// formBased is a wish of the declaration, latePayment a setting of the server's scenario. Both
// should show in the answer.
struct PaymentCase
{
    const char* name;
    bool formBased;
    bool latePayment;
};

// Found by GoogleTest through the argument's type, so that messages show the case's name. The
// other case structs have one for the same reason.
void PrintTo(const PaymentCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}


class LoopbackDeclarationPayment : public LoopbackDeclaration, public ::testing::WithParamInterface<PaymentCase>
{
};

// Sets the scenario before declaring, then compares the payment addresses with ones built from the
// server's own base address, since that differs from server to server.
TEST_P(LoopbackDeclarationPayment, AcceptedDeclarationAnswersPaymentUrlsAndIds)
{
    KXLoopbackScenario scenario;
    scenario.latePayment = GetParam().latePayment;
    server.setScenario(scenario);
    KXDeclarationText text;
    text.formBasedPayment = GetParam().formBased;

    const KXLoopbackTestClient::Reply reply = declare(text);

    ASSERT_TRUE(reply.answered);
    EXPECT_TRUE(reply.error().isNull()) << reply.body.constData();
    const QString base = server.baseUrl().toString();
    const QString orderId = contentText(reply, QStringLiteral("order_id"));
    EXPECT_FALSE(orderId.isEmpty());
    EXPECT_FALSE(contentText(reply, QStringLiteral("family_id")).isEmpty());
    // The form's address carries the id of the new order, so it can only be compared once that id
    // is read. Without form-based payment the element must be empty or absent.
    EXPECT_EQ(contentText(reply, QStringLiteral("form_based_payment_url")),
              GetParam().formBased ? base + QStringLiteral("pay?order=") + orderId : QString());
    EXPECT_EQ(contentText(reply, QStringLiteral("url_success")), base + QStringLiteral("pay/success"));
    EXPECT_EQ(contentText(reply, QStringLiteral("url_failure")), base + QStringLiteral("pay/failure"));
    EXPECT_EQ(contentText(reply, QStringLiteral("late_payment")),
              GetParam().latePayment ? QStringLiteral("1") : QStringLiteral("0"));
    EXPECT_EQ(server.orderCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Payments, LoopbackDeclarationPayment,
                         ::testing::Values(PaymentCase{"FormBased", true, false},
                                           PaymentCase{"FormBasedLate", true, true},
                                           PaymentCase{"WithoutForm", false, false}),
                         [](const ::testing::TestParamInfo<PaymentCase>& info) { return std::string(info.param.name); });

// A list of elements to write, in that order, and the element a refusal must name.
struct OrderCase
{
    const char* name;
    QStringList elements;
    // Empty: accepted; else error 95 whose message names this element.
    QString faultNames;
};

void PrintTo(const OrderCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}


class LoopbackDeclarationOrder : public LoopbackDeclaration, public ::testing::WithParamInterface<OrderCase>
{
};

// Sends a declaration made of the given elements and checks either that one order results or that
// the refusal names the right element.
TEST_P(LoopbackDeclarationOrder, ElementOrderIsChecked)
{
    KXDeclarationText text;
    // Part 1 of 1 needs no id from an earlier declaration, so the cases differ in their elements
    // alone.
    text.currentPart = 1;
    text.totalParts = 1;
    text.elements = GetParam().elements;

    const KXLoopbackTestClient::Reply reply = declare(text);

    if (GetParam().faultNames.isEmpty()) {
        EXPECT_TRUE(reply.error().isNull()) << reply.body.constData();
        EXPECT_EQ(server.orderCount(), 1);
        return;
    }
    EXPECT_EQ(errorCode(reply), QStringLiteral("95"));
    // Faults in the structure have severity 1, whereas a repeated order is reported with 0.
    EXPECT_EQ(reply.error().attribute(QStringLiteral("severity")), QStringLiteral("1"));
    EXPECT_TRUE(reply.error().attribute(QStringLiteral("message")).contains(GetParam().faultNames))
        << qPrintable(reply.error().attribute(QStringLiteral("message")));
    EXPECT_TRUE(reply.content().isNull());
    // A refused declaration must not leave an order behind.
    EXPECT_EQ(server.orderCount(), 0);
}

namespace {
// Default elements with name placed directly ahead of before. The position is looked up after the
// removal, which may have shifted it. before must be in the list and differ from name, or
// indexOf() gives -1.
QStringList moved(const QString& name, const QString& before)
{
    QStringList elements = KXDeclarationText::defaultElements();
    elements.removeAll(name);
    elements.insert(elements.indexOf(before), name);
    return elements;
}

// Default elements less the given ones. A misspelt name removes nothing and raises no alarm, so
// the case would then test the complete list.
QStringList without(const QStringList& names)
{
    QStringList elements = KXDeclarationText::defaultElements();
    for (const QString& name : names)
        elements.removeAll(name);
    return elements;
}

// Default elements with name doubled, the copy standing right beside it. name must be one of the
// defaults.
QStringList twice(const QString& name)
{
    QStringList elements = KXDeclarationText::defaultElements();
    elements.insert(elements.indexOf(name), name);
    return elements;
}
}

// The name expected in the message is that of the element found missing or too late, not of the
// one that was moved. With currency put ahead of location, for example, the message names
// location.
INSTANTIATE_TEST_SUITE_P(
    Orders, LoopbackDeclarationOrder,
    ::testing::Values(
        OrderCase{"Complete", KXDeclarationText::defaultElements(), QString()},
        OrderCase{"OptionalOnesLeftOut",
                  without({QStringLiteral("shipment_method"), QStringLiteral("shipping_address"),
                           QStringLiteral("coupon_campaign"), QStringLiteral("express")}),
                  QString()},
        OrderCase{"CurrencyBeforeLocation", moved(QStringLiteral("currency"), QStringLiteral("location")),
                  QStringLiteral("location")},
        OrderCase{"SessionMissing", without({QStringLiteral("session")}), QStringLiteral("session")},
        OrderCase{"GroupMissing", without({QStringLiteral("group")}), QStringLiteral("group")},
        OrderCase{"BillingAddressMissing", without({QStringLiteral("billing_address")}),
                  QStringLiteral("billing_address")},
        OrderCase{"GroupTwice", twice(QStringLiteral("group")), QStringLiteral("group")},
        OrderCase{"FamilyAfterGroup", moved(QStringLiteral("group"), QStringLiteral("family")),
                  QStringLiteral("family")},
        OrderCase{"PositionBeforeCoupon", moved(QStringLiteral("orderposition"), QStringLiteral("coupon_campaign")),
                  QStringLiteral("coupon_campaign")},
        // The calculation's elements after the coupon pass for the extended
        // payment information, so the positions after them are misplaced.
        OrderCase{"CouponBeforeCalculationElements", moved(QStringLiteral("coupon_campaign"), QStringLiteral("transfer")),
                  QStringLiteral("orderposition")}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// The second declaration of a test: its part numbers, which family id it sends and whether it
// should pass.
struct FamilyCase
{
    const char* name;
    int currentPart;
    int totalParts;
    // NoId sends none, FirstFamilyId the id answered to the first part, and OtherId that id with a
    // "9" appended, so it is certain to differ.
    enum { NoId, FirstFamilyId, OtherId } id;
    bool accepted;
    // For an accepted part: whether it belongs to the first part's family.
    bool sameFamily;
};

void PrintTo(const FamilyCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}


class LoopbackFamilies : public LoopbackDeclaration, public ::testing::WithParamInterface<FamilyCase>
{
};

// Opens a family with part 1 of 2, then declares the part of the case with an id chosen relative
// to that family. The order count tells whether the second one was taken.
TEST_P(LoopbackFamilies, FamilyRulesAreChecked)
{
    KXDeclarationText first;
    first.currentPart = 1;
    first.totalParts = 2;
    const QString familyId = contentText(declare(first), QStringLiteral("family_id"));
    // With an empty id the FirstFamilyId cases would send the same as NoId, so the test stops
    // here.
    ASSERT_FALSE(familyId.isEmpty());
    KXDeclarationText part;
    // Another quantity than in the first part makes this a different order, so it cannot be taken
    // for a repetition.
    part.quantity = 2;
    part.currentPart = GetParam().currentPart;
    part.totalParts = GetParam().totalParts;
    if (GetParam().id == FamilyCase::FirstFamilyId)
        part.familyId = familyId;
    else if (GetParam().id == FamilyCase::OtherId)
        part.familyId = familyId + QStringLiteral("9");

    const KXLoopbackTestClient::Reply reply = declare(part);

    if (!GetParam().accepted) {
        EXPECT_EQ(errorCode(reply), QStringLiteral("95"));
        // The first part's order remains the only one.
        EXPECT_EQ(server.orderCount(), 1);
        return;
    }
    EXPECT_TRUE(reply.error().isNull()) << reply.body.constData();
    // Compares two truths: whether the ids are equal and whether they should be. A new first part
    // and a bill without a family must not get the first id.
    EXPECT_EQ(contentText(reply, QStringLiteral("family_id")) == familyId, GetParam().sameFamily);
    EXPECT_EQ(server.orderCount(), 2);
}

// The family was opened for two parts, so part 2 of 3 does not fit it even with the right id. Part
// 3 of 2 and part 0 of 2 are out of range, while 0 of 0 stands for a bill without a family and
// passes.
INSTANTIATE_TEST_SUITE_P(
    Parts, LoopbackFamilies,
    ::testing::Values(FamilyCase{"SecondPartWithFamilyId", 2, 2, FamilyCase::FirstFamilyId, true, true},
                      FamilyCase{"SecondPartWithoutId", 2, 2, FamilyCase::NoId, false, false},
                      FamilyCase{"SecondPartWithUnknownId", 2, 2, FamilyCase::OtherId, false, false},
                      FamilyCase{"SecondPartOfOtherPartCount", 2, 3, FamilyCase::FirstFamilyId, false, false},
                      FamilyCase{"PartBeyondTotal", 3, 2, FamilyCase::FirstFamilyId, false, false},
                      FamilyCase{"PartZero", 0, 2, FamilyCase::NoId, false, false},
                      FamilyCase{"SingleBillWithoutFamily", 0, 0, FamilyCase::NoId, true, false},
                      FamilyCase{"NewFirstPartStartsNewFamily", 1, 2, FamilyCase::NoId, true, false}),
    [](const ::testing::TestParamInfo<FamilyCase>& info) { return std::string(info.param.name); });

// How the second declaration differs from the first, the error it should get and how many orders
// exist afterwards.
struct DuplicateCase
{
    const char* name;
    bool checkForDuplicates;
    // The second declaration orders two books instead of one.
    bool otherQuantity;
    // 10 for a recognised repetition, 0 for an accepted order.
    int errorCode;
    int orders;
    // The second declaration as another process writes it.
    bool otherLayout = false;
};

void PrintTo(const DuplicateCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}


class LoopbackDuplicates : public LoopbackDeclaration, public ::testing::WithParamInterface<DuplicateCase>
{
};

// Declares an order, then a second one that differs as the case says. The session id differs in
// each case, so a refusal shows that it is left out of the comparison.
TEST_P(LoopbackDuplicates, RepeatedDeclarationIsRefusedOnlyWhenChecked)
{
    KXDeclarationText first;
    first.checkForDuplicates = false;
    const QString firstOrder = contentText(declare(first), QStringLiteral("order_id"));
    ASSERT_FALSE(firstOrder.isEmpty());
    KXDeclarationText second;
    // A new login between the two: the session id does not make it another order.
    second.sessionId = QStringLiteral("sitzung-2");
    // The second declaration itself asks for the check; without it even an identical order is
    // accepted.
    second.checkForDuplicates = GetParam().checkForDuplicates;
    second.quantity = GetParam().otherQuantity ? 2 : 1;
    second.otherLayout = GetParam().otherLayout;

    const KXLoopbackTestClient::Reply reply = declare(second);

    EXPECT_EQ(errorCode(reply).toInt(), GetParam().errorCode);
    EXPECT_EQ(server.orderCount(), GetParam().orders);
    if (GetParam().errorCode == 10) {
        EXPECT_EQ(reply.error().attribute(QStringLiteral("severity")), QStringLiteral("0"));
        EXPECT_EQ(reply.error().attribute(QStringLiteral("message")),
                  QStringLiteral("Diese Bestellung wurde bereits übermittelt."));
    } else {
        // An accepted second declaration must be an order of its own and not the first one
        // answered again.
        EXPECT_NE(contentText(reply, QStringLiteral("order_id")), firstOrder);
    }
}

// The two layout cases belong together: the same order written differently is still a repetition,
// and another quantity in that layout is still another order. So the content counts, not the
// bytes.
INSTANTIATE_TEST_SUITE_P(Declarations, LoopbackDuplicates,
                         ::testing::Values(DuplicateCase{"SameWithCheck", true, false, 10, 1},
                                           DuplicateCase{"SameInOtherLayoutWithCheck", true, false, 10, 1, true},
                                           DuplicateCase{"OtherInOtherLayoutWithCheck", true, true, 0, 2, true},
                                           DuplicateCase{"SameWithoutCheck", false, false, 0, 2},
                                           DuplicateCase{"OtherWithCheck", true, true, 0, 2}),
                         [](const ::testing::TestParamInfo<DuplicateCase>& info) { return std::string(info.param.name); });

// Sends the same key twice, the second time with another session id as after a new login. The key
// alone must bring back the first answer.
TEST_F(LoopbackDeclaration, RepeatedRequestKeyGetsTheStoredAnswerAndMakesNoOrder)
{
    const KXLoopbackTestClient::Reply first = declare(KXDeclarationText(), "schluessel-1");
    KXDeclarationText retry;
    retry.sessionId = QStringLiteral("sitzung-2");
    const KXLoopbackTestClient::Reply again = declare(retry, "schluessel-1");

    ASSERT_TRUE(again.answered);
    // The whole body is compared, so the order id and the addresses in it are the stored ones too.
    EXPECT_EQ(again.body, first.body);
    EXPECT_EQ(server.orderCount(), 1);
    const QList<KXLoopbackJournal::Entry> journal = server.journal();
    // Replayed requests are recorded as well: two entries, of which the second is marked and
    // carries the first one's order id. Asserted because at() needs valid indexes.
    ASSERT_EQ(journal.size(), 2);
    EXPECT_FALSE(journal.at(0).replayed);
    EXPECT_TRUE(journal.at(1).replayed);
    EXPECT_EQ(journal.at(1).requestKey, QStringLiteral("schluessel-1"));
    EXPECT_EQ(journal.at(1).orderId, journal.at(0).orderId);
    // Another key is another order.
    KXDeclarationText other;
    other.quantity = 2;
    EXPECT_NE(contentText(declare(other, "schluessel-2"), QStringLiteral("order_id")),
              contentText(first, QStringLiteral("order_id")));
    EXPECT_EQ(server.orderCount(), 2);
}

// Makes two requests with the journal file set and examines the raw text first, then the fields of
// its lines.
TEST_F(LoopbackDeclaration, JournalFileHoldsOneLinePerRequestWithoutBodyOrSession)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("journal.jsonl"));
    // Set before the first request, so that both requests are written to it.
    ASSERT_TRUE(server.setJournalFile(path));
    KXDeclarationText text;
    text.sessionId = QStringLiteral("geheime-sitzung-4711");

    const KXLoopbackTestClient::Reply reply = declare(text, "schluessel-7");
    client.get("/pay?order=1");

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray journal = file.readAll();
    // Looks in the raw bytes, so the session id would be found under whatever field it stood.
    // "orderposition" is an element of the request and stands for its body.
    EXPECT_FALSE(journal.contains("geheime-sitzung-4711"));
    EXPECT_FALSE(journal.contains("orderposition"));
    // trimmed() removes the final line break, which would otherwise give an empty third entry.
    const QList<QByteArray> lines = journal.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    const QJsonObject line = QJsonDocument::fromJson(lines.at(0)).object();
    EXPECT_EQ(line.value(QStringLiteral("method")).toString(), QStringLiteral("POST"));
    EXPECT_EQ(line.value(QStringLiteral("path")).toString(), QStringLiteral("/xtci"));
    EXPECT_EQ(line.value(QStringLiteral("request")).toString(), QStringLiteral("orderdeclaration_request"));
    EXPECT_EQ(line.value(QStringLiteral("request_key")).toString(), QStringLiteral("schluessel-7"));
    EXPECT_EQ(line.value(QStringLiteral("status")).toInt(), 200);
    EXPECT_EQ(line.value(QStringLiteral("error_code")).toInt(), 0);
    EXPECT_EQ(line.value(QStringLiteral("order_id")).toString(), contentText(reply, QStringLiteral("order_id")));
    // The default of true makes a missing field fail the check, which a plain toBool() would let
    // pass as false.
    EXPECT_FALSE(line.value(QStringLiteral("replayed")).toBool(true));
    EXPECT_TRUE(QDateTime::fromString(line.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs).isValid());
    // The request was for "/pay?order=1", so the path is recorded without its query.
    EXPECT_EQ(QJsonDocument::fromJson(lines.at(1)).object().value(QStringLiteral("path")).toString(),
              QStringLiteral("/pay"));
}
