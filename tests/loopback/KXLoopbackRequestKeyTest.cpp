/*
 * Tests how a loopback server treats repeated requests that carry a request key. A declaration
 * creates an order under its key, an upload brings the file it lists, and a finish closes it;
 * repeating a step under the same or another key must replay the old answer, process the request
 * anew or refuse it. The table covers single repeats before and after the finish, and the last
 * test follows one order through a changed declaration. The journal's replayed flag tells a stored
 * answer from a new one with the same content.
 */
#include "KXLoopbackServer.h"
#include "KXLoopbackTestClient.h"

#include <gtest/gtest.h>

namespace {
const QString PHOTO_NAME = QStringLiteral("/auftrag/gruppe-1/rot.jpg");
// The length is given because the data holds a zero byte, at which a plain C string would end: 4 +
// 4 + 1 + 5 = 14.
const QByteArray PHOTO("\xff\xd8\xff\xe0 rot\0 Foto", 14);
const QByteArray ORDER_KEY = "bestellung-1";
const QByteArray FINISH_KEY = "finish-bestellung-1";
}

class LoopbackRequestKeys : public ::testing::Test
{
protected:
    // The declaration lists one photo, so an order cannot be finished until that file has been
    // uploaded.
    LoopbackRequestKeys() : client(server.baseUrl()) { declaration.files = {{PHOTO_NAME, PHOTO}}; }
    // With the default key, a second call counts as a repeat of the first.
    KXLoopbackTestClient::Reply declare(const KXDeclarationText& text, const QByteArray& requestKey = ORDER_KEY)
    {
        return client.post("/xtci", text.toXml(), requestKey);
    }
    KXLoopbackTestClient::Reply finish(const QString& orderId, const QByteArray& requestKey = FINISH_KEY)
    {
        return client.post("/xtci", orderFinishXml(orderId), requestKey);
    }
    // Must come before the client, which is built from its base URL.
    KXLoopbackServer server;
    KXLoopbackTestClient client;
    KXDeclarationText declaration;
};

// Describes one repeat: whether the order was finished before it, what is sent again under which
// key, and the expected error code and replayed flag.
struct KeyCase
{
    const char* name;
    bool finishedBefore;
    enum Request { SameDeclaration, ChangedDeclaration, Finish } request;
    QByteArray requestKey;
    int errorCode;
    bool replayed;
};

void PrintTo(const KeyCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}

class LoopbackRequestKeyCases : public LoopbackRequestKeys, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P(LoopbackRequestKeyCases, RepeatedRequestIsAnsweredAsItsKeysOrderStands)
{
    const QString orderId = declare(declaration).contentText(QStringLiteral("order_id"));
    ASSERT_FALSE(orderId.isEmpty());
    if (GetParam().finishedBefore) {
        // The upload has to come first, as a finish with files still due is refused.
        ASSERT_EQ(client.upload(orderId, PHOTO_NAME, PHOTO, "upload-1").errorCode(), 0);
        ASSERT_EQ(finish(orderId).errorCode(), 0);
    }
    KXDeclarationText again = declaration;
    // After a new login, written by another process: still the same declaration.
    again.sessionId = QStringLiteral("sitzung-2");
    again.otherLayout = true;
    // Quantity 1 equals the first declaration and 2 makes it a changed one; the new session and
    // layout above must not count as a change.
    again.quantity = GetParam().request == KeyCase::ChangedDeclaration ? 2 : 1;

    const KXLoopbackTestClient::Reply reply = GetParam().request == KeyCase::Finish
                                                  ? finish(orderId, GetParam().requestKey)
                                                  : declare(again, GetParam().requestKey);

    EXPECT_EQ(reply.errorCode(), GetParam().errorCode) << reply.body.constData();
    // Holds for refusals too: the error answer still names the order concerned.
    EXPECT_EQ(reply.contentText(QStringLiteral("order_id")), orderId);
    EXPECT_EQ(server.journal().last().replayed, GetParam().replayed);
    EXPECT_EQ(server.orderCount(), 1);
    // The repeat itself must neither finish an open order nor reopen a finished one.
    EXPECT_EQ(server.uploads().isFinished(orderId), GetParam().finishedBefore);
    if (GetParam().errorCode == KXLoopbackAnswer::ORDER_FINISHED) {
        EXPECT_EQ(reply.error().attribute(QStringLiteral("severity")), QStringLiteral("0"));
        EXPECT_EQ(reply.error().attribute(QStringLiteral("message")),
                  QStringLiteral("Die Bestellung %1 wurde bereits abgeschlossen.").arg(orderId));
    }
}

// While the order is open, the same declaration is replayed and a changed one processed, both with
// code 0. Once it is finished, a declaration under its key gets 13 whether changed or not, and a
// finish is replayed only under the key that first succeeded.
INSTANTIATE_TEST_SUITE_P(
    Keys, LoopbackRequestKeyCases,
    ::testing::Values(KeyCase{"SameDeclarationSameKey", false, KeyCase::SameDeclaration, ORDER_KEY, 0, true},
                      KeyCase{"ChangedDeclarationSameKey", false, KeyCase::ChangedDeclaration, ORDER_KEY, 0, false},
                      KeyCase{"SameDeclarationKeyOfFinishedOrder", true, KeyCase::SameDeclaration, ORDER_KEY, 13, false},
                      KeyCase{"ChangedDeclarationKeyOfFinishedOrder", true, KeyCase::ChangedDeclaration, ORDER_KEY, 13,
                              false},
                      KeyCase{"FinishAgainSameKey", true, KeyCase::Finish, FINISH_KEY, 0, true},
                      KeyCase{"FinishAgainOtherKey", true, KeyCase::Finish, "finish-anders", 13, false},
                      KeyCase{"FinishAgainWithoutKey", true, KeyCase::Finish, QByteArray(), 13, false}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(LoopbackRequestKeys, ChangedDeclarationUnderItsKeyReplacesTheOrderAndItsUploads)
{
    const QString orderId = declare(declaration).contentText(QStringLiteral("order_id"));
    ASSERT_EQ(client.upload(orderId, PHOTO_NAME, PHOTO, "upload-1").errorCode(), 0);
    KXDeclarationText changed = declaration;
    changed.quantity = 2;

    const KXLoopbackTestClient::Reply redeclared = declare(changed);

    EXPECT_EQ(redeclared.contentText(QStringLiteral("order_id")), orderId);
    // The photo had arrived before, but the new declaration resets it to -1, due and not yet here.
    EXPECT_EQ(server.uploads().arrivedFiles(orderId).value(PHOTO_NAME), -1);
    // The files are due again: a finish is refused, and that refusal is not
    // what the finish's key answers once they arrived.
    EXPECT_EQ(finish(orderId).errorCode(), KXLoopbackUploads::FILES_MISSING);
    // The same upload key as before the change, yet the upload is processed again: a replay would
    // report success while the file is still due.
    EXPECT_EQ(client.upload(orderId, PHOTO_NAME, PHOTO, "upload-1").errorCode(), 0);
    EXPECT_FALSE(server.journal().last().replayed);
    EXPECT_EQ(finish(orderId).errorCode(), 0);
    EXPECT_FALSE(server.journal().last().replayed);
    // The order holds the changed declaration, no longer the first one.
    EXPECT_EQ(declare(changed, "bestellung-2").errorCode(), KXLoopbackAnswer::DUPLICATE_ORDER);
    // The first declaration is free again because the order now holds the changed one, so under a
    // new key it makes a second order.
    EXPECT_EQ(declare(declaration, "bestellung-3").errorCode(), 0);
    EXPECT_EQ(server.orderCount(), 2);
}
