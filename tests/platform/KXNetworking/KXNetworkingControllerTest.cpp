/*
 * Exercises the networking controller with scripted actions, the error type's raise() and the HTTP
 * post helper against a local test server. A scripted action answers with a preset error code and
 * counts its runs through a pointer, so a test can tell how far a run got. Recorded prompts and
 * progress texts are static and outlive a single test, so the controller fixture clears them
 * first. The post tests send one fixed request to a server that gives the response named in a
 * table row, then check both the answer and what the server received.
 */
#include "KXHttpPost.h"
#include "KXNetworkingAction.h"
#include "KXNetworkingController.h"
#include "KXRequest.h"
#include "KXTestHttpServer.h"

#include <gtest/gtest.h>

namespace {
// An action that answers with the given error code and counts its runs.
class KXScriptedAction : public KXNetworkingAction
{
public:
    // The counter is borrowed, not owned, and has to outlive the action. Several actions may share
    // one counter, which then holds the sum of their runs.
    KXScriptedAction(const QString& text, int errorCode, int* runs) : myText(text), myErrorCode(errorCode), myRuns(runs) {}
    QString progressText() const override { return myText; }
    KXNetworkingResult perform() override
    {
        // Counted before the answer is built, so a run that ends in an error counts too.
        ++*myRuns;
        return KXNetworkingResult(KXNetworkingError(myErrorCode, QStringLiteral("Fehler %1").arg(myErrorCode)), QDomElement());
    }

private:
    QString myText;
    int myErrorCode;
    int* myRuns;
};
}

class NetworkingController : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KXRequest::clearRecording();
        KXNetworkingController::clearShownProgressTexts();
    }
    int firstRuns = 0;
    int secondRuns = 0;
};

TEST_F(NetworkingController, RunShowsProgressAndTheFirstFailureWhichEndsTheRun)
{
    // "Zwei" and "Drei" share secondRuns: a total of 1 means that "Zwei" ran and "Drei" was never
    // reached. Had the run gone on past code 95, the total would be 2.
    KXNetworkingController controller({new KXScriptedAction(QStringLiteral("Eins"), 0, &firstRuns),
                                       new KXScriptedAction(QStringLiteral("Zwei"), 95, &secondRuns),
                                       new KXScriptedAction(QStringLiteral("Drei"), 0, &secondRuns)});
    EXPECT_FALSE(controller.run());
    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(secondRuns, 1);
    EXPECT_EQ(controller.errorCode(), 95);
    EXPECT_EQ(KXNetworkingController::shownProgressTexts(), (QStringList{QStringLiteral("Eins"), QStringLiteral("Zwei")}));
    // Asserted, because first() on an empty list is undefined.
    ASSERT_EQ(KXRequest::recordedPrompts().size(), 1);
    EXPECT_EQ(KXRequest::recordedPrompts().first().text, QStringLiteral("Fehler 95"));
}

TEST_F(NetworkingController, RunSilentShowsNothing)
{
    KXNetworkingController controller(new KXScriptedAction(QStringLiteral("Eins"), 20, &firstRuns));
    EXPECT_FALSE(controller.runSilent());
    EXPECT_EQ(controller.errorCode(), 20);
    EXPECT_TRUE(KXNetworkingController::shownProgressTexts().isEmpty());
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());
}

TEST_F(NetworkingController, KeepsOnlyTheLatestProgressTexts)
{
    QList<KXNetworkingAction*> actions;
    // The texts are the numbers 0, 1, 2 and so on, so a text tells which action it came from. Were
    // the limit 10, 30 actions would run and the last text kept would have to be "29".
    for (int index = 0; index < 3 * KXNetworkingController::MAX_RECORDED_TEXTS; ++index)
        actions << new KXScriptedAction(QString::number(index), 0, &firstRuns);
    KXNetworkingController controller(actions);
    EXPECT_TRUE(controller.run());

    const QStringList texts = KXNetworkingController::shownProgressTexts();
    ASSERT_EQ(texts.size(), KXNetworkingController::MAX_RECORDED_TEXTS);
    EXPECT_EQ(texts.last(), QString::number(3 * KXNetworkingController::MAX_RECORDED_TEXTS - 1));
}

TEST(NetworkingError, RaiseReplacesTheError)
{
    KXNetworkingError error(71, QStringLiteral("Gutschein"), QStringLiteral("X"), 0);
    ASSERT_TRUE(error.isCouponError());
    // The empty texts must replace "Gutschein" and "X": a code left over from the first error
    // would still name a defective coupon.
    error.raise(5013, QString(), QString(), 0);
    EXPECT_EQ(error.errorCode(), 5013);
    EXPECT_EQ(error.severity(), 0);
    EXPECT_FALSE(error.isCouponError());
    EXPECT_TRUE(error.defectiveCouponCode().isEmpty());
}

struct PostCase
{
    const char* name;
    KXTestHttpServer::Response response;
    bool answered;
    int status;
};

class HttpPost : public ::testing::TestWithParam<PostCase>
{
};

TEST_P(HttpPost, TellsWhatCameBackWithTheRequestAsSent)
{
    KXTestHttpServer server;
    const KXTestHttpServer::Response response = GetParam().response;
    // The handler captures its own copy of the response, so it does not depend on the local
    // variable.
    server.setRequestHandler([response](const KXTestHttpServer::Request&, KXTestHttpServer::Response* answer) {
        *answer = response;
        return true;
    });
    const KXNetworkAnswer answer =
        KXHttpPost::send(QUrl(server.baseUrl().toString() + QStringLiteral("xtci")), "<a/>", "text/xml; charset=utf-8",
                         {{"X-Request-Key", "k1"}}, KXNetworkLimits());
    // A complete answer is one that arrived, whatever its status: the 500 row counts as answered,
    // the dropped one does not.
    EXPECT_EQ(answer.isComplete(), GetParam().answered);
    EXPECT_EQ(answer.httpStatus, GetParam().status);
    if (GetParam().status == 200) {
        EXPECT_EQ(answer.body, QByteArray("ok"));
    }
    // Qt sends a request once more when the connection closed without an
    // answer: every copy carries the same body and key.
    ASSERT_GE(server.requests().size(), 1);
    for (const KXTestHttpServer::Request& request : server.requests()) {
        EXPECT_EQ(request.body, QByteArray("<a/>"));
        // Sent as "X-Request-Key" and looked up in lower case, as HTTP header names ignore case.
        EXPECT_EQ(request.header("x-request-key"), QByteArray("k1"));
    }
}

// "Dropped" carries status 200 in its response, but the connection closes first, so the client
// must report status 0.
INSTANTIATE_TEST_SUITE_P(Answers, HttpPost,
                         ::testing::Values(PostCase{"Ok", {200, QByteArray(), "ok", 0, false, QByteArray()}, true, 200},
                                           PostCase{"ServerError", {500, QByteArray(), "x", 0, false, QByteArray()}, true, 500},
                                           PostCase{"Dropped", {200, QByteArray(), QByteArray(), 0, true, QByteArray()}, false, 0}),
                         [](const ::testing::TestParamInfo<PostCase>& info) { return std::string(info.param.name); });
