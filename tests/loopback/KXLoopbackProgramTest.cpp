#include "KXLoopbackTestClient.h"
#include "KXTestPaths.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const int PROGRAM_WAIT_MS = 30000;
}

TEST(LoopbackProgram, PrintsItsPortAndAnswersWithItsScenarioUntilTerminated)
{
    QTemporaryDir folder;
    const QString scenarioPath = folder.filePath(QStringLiteral("scenario.json"));
    const QString journalPath = folder.filePath(QStringLiteral("journal.jsonl"));
    QFile scenario(scenarioPath);
    ASSERT_TRUE(scenario.open(QIODevice::WriteOnly));
    scenario.write(R"({"express": {"1": [{"type": 2, "shipping_date": "2026-12-18", "fee": "4.90"}]}})");
    scenario.close();
    QProcess program;
    program.start(KXTestPaths::built(QStringLiteral("kx-loopback-server")),
                  {QStringLiteral("--scenario"), scenarioPath, QStringLiteral("--journal"), journalPath});
    ASSERT_TRUE(program.waitForStarted(PROGRAM_WAIT_MS));
    while (!program.canReadLine() && program.waitForReadyRead(PROGRAM_WAIT_MS)) {
    }
    const int port = program.readLine().trimmed().toInt();
    ASSERT_GT(port, 0) << program.readAllStandardError().constData();

    const KXLoopbackTestClient::Reply reply =
        KXLoopbackTestClient(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port))).post("/xtci", calculationXml({{1001, 1}}));

    EXPECT_EQ(reply.status, 200);
    const QDomElement bill = reply.content().firstChildElement(QStringLiteral("bill"));
    EXPECT_EQ(bill.attribute(QStringLiteral("total")), QStringLiteral("29.95"));
    EXPECT_EQ(bill.firstChildElement(QStringLiteral("express")).attribute(QStringLiteral("shipping_date")),
              QStringLiteral("2026-12-18"));
    QFile journal(journalPath);
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    EXPECT_TRUE(journal.readAll().contains(R"("request":"orderfamilycalculation_request")"));
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(PROGRAM_WAIT_MS));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}
