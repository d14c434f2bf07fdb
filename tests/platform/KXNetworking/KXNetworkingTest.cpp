/*
 * Runs the automatic update job and the error report sender against a local test server, whose
 * address reaches them through the TAV_SERVER_URL environment variable. The server tests attach a
 * spy to a singleton's signal, start the request and wait up to five seconds for the outcome. The
 * variable and the stored key account file outlive a test, so the fixture sets the one and removes
 * the other beforehand.
 */
#include "KXCrashReportSender.h"
#include "KXDirectoryConfig.h"
#include "KXProgramUpdateJobScheduler.h"
#include "KXTestHttpServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

class ServerRequests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("TAV_SERVER_URL", server.baseUrl().toString().toUtf8());
        // What an earlier update stored.
        QFile::remove(KXDirectoryConfig::dataHome() + QStringLiteral("/keyaccount.json"));
    }
    void TearDown() override
    {
        qunsetenv("TAV_SERVER_URL");
        // An update job ends the run: Qt's quit flag stays set and would end
        // every later wait at once. An event loop run to its end clears it.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        // exit() has no effect while no event loop runs, so it is called from a timer that fires
        // once this loop has started.
        QCoreApplication::exec();
    }
    KXTestHttpServer server;
};

TEST_F(ServerRequests, AutomaticUpdateStoresTheKeyAccountAndEndsTheRun)
{
    server.setResponse("/keyaccount.json", R"({"id":"10422","storeId":"s1"})");
    KXProgramUpdateJobScheduler* scheduler = KXProgramUpdateJobScheduler::instance();
    // A spy records only what is emitted after its creation, so it comes before the scheduling.
    QSignalSpy finished(scheduler, &KXProgramUpdateJobScheduler::updateJobFinished);
    scheduler->scheduleAutomaticUpdateJob();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    QFile stored(KXDirectoryConfig::dataHome() + QStringLiteral("/keyaccount.json"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), QByteArray(R"({"id":"10422","storeId":"s1"})"));
}

TEST_F(ServerRequests, FailedUpdateReportsFailureAndKeepsNoFile)
{
    KXProgramUpdateJobScheduler* scheduler = KXProgramUpdateJobScheduler::instance();
    QSignalSpy finished(scheduler, &KXProgramUpdateJobScheduler::updateJobFinished);
    // No response was set for /keyaccount.json, so the job has nothing to store.
    scheduler->scheduleAutomaticUpdateJob();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    // SetUp removed any older file, so one found here could only come from this job.
    EXPECT_FALSE(QFile::exists(KXDirectoryConfig::dataHome() + QStringLiteral("/keyaccount.json")));
}

TEST_F(ServerRequests, ErrorReportIsPostedAsText)
{
    server.setResponse("/report", "ok");
    QSignalSpy sent(KXCrashReportSender::instance(), &KXCrashReportSender::reportSent);
    // The return value tells that a report was sent off; whether it arrived comes later with the
    // signal.
    ASSERT_TRUE(KXCrashReportSender::instance()->sendTextErrorToServer(QStringLiteral("usersatisfaction:3")));
    ASSERT_TRUE(sent.wait(5000));
    EXPECT_TRUE(sent.at(0).at(0).toBool());
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().method, QByteArray("POST"));
    EXPECT_EQ(server.requests().first().body, QByteArray("usersatisfaction:3"));
}

TEST(ServerAddress, WithoutAServerNothingIsSent)
{
    // This test has no fixture, and the variable may be set in the surrounding environment.
    qunsetenv("TAV_SERVER_URL");
    EXPECT_FALSE(KXCrashReportSender::instance()->sendTextErrorToServer(QStringLiteral("x")));
}
