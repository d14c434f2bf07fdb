/*
 * Runs the loopback server as a separate program and talks to it as a real client would. The
 * program reports its port on standard output, and the requests then go to that port on 127.0.0.1.
 * One test covers the command line's scenario and journal files and an orderly end; the other
 * kills the program in the middle of its work and checks that a second process with the same state
 * folder and port keeps what the first had answered.
 */
#include "KXLoopbackTestClient.h"
#include "KXTestPaths.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {
// Limits each single wait, not a whole test.
const int PROGRAM_WAIT_MS = 30000;

// Starts the program; the port it printed as its first line, 0 when none.
int startedPort(QProcess* program, const QStringList& arguments)
{
    program->start(KXTestPaths::built(QStringLiteral("kx-loopback-server")), arguments);
    if (!program->waitForStarted(PROGRAM_WAIT_MS))
        return 0;
    // Output may arrive in pieces, so this reads on until a full line is there. It ends as well
    // when the wait times out or the program exits.
    while (!program->canReadLine() && program->waitForReadyRead(PROGRAM_WAIT_MS)) {
    }
    // An empty or non-numeric line also becomes 0, so callers need only one check for a failed
    // start.
    return program->readLine().trimmed().toInt();
}
}

TEST(LoopbackProgram, PrintsItsPortAndAnswersWithItsScenarioUntilTerminated)
{
    // Declared before the process, so it is destroyed after it: QProcess kills a program still
    // running before the folder is removed.
    QTemporaryDir folder;
    const QString scenarioPath = folder.filePath(QStringLiteral("scenario.json"));
    const QString journalPath = folder.filePath(QStringLiteral("journal.jsonl"));
    QFile scenario(scenarioPath);
    ASSERT_TRUE(scenario.open(QIODevice::WriteOnly));
    scenario.write(R"({"express": {"1": [{"type": 2, "shipping_date": "2026-12-18", "fee": "4.90"}]}})");
    // Closing flushes the text to disk, which must happen before the program reads the file.
    scenario.close();
    QProcess program;
    const int port =
        startedPort(&program, {QStringLiteral("--scenario"), scenarioPath, QStringLiteral("--journal"), journalPath});
    ASSERT_GT(port, 0) << program.readAllStandardError().constData();

    const KXLoopbackTestClient::Reply reply =
        KXLoopbackTestClient(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port))).post("/xtci", calculationXml({{1001, 1}}));

    EXPECT_EQ(reply.status, 200);
    const QDomElement bill = reply.content().firstChildElement(QStringLiteral("bill"));
    // The scenario sets no price, so this total comes from the server's own; the date checked next
    // comes from the scenario.
    EXPECT_EQ(bill.attribute(QStringLiteral("total")), QStringLiteral("29.95"));
    EXPECT_EQ(bill.firstChildElement(QStringLiteral("express")).attribute(QStringLiteral("shipping_date")),
              QStringLiteral("2026-12-18"));
    // Read while the program still runs: the entry must be in the file once the answer has
    // arrived, not only at exit.
    QFile journal(journalPath);
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    EXPECT_TRUE(journal.readAll().contains(R"("request":"orderfamilycalculation_request")"));
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(PROGRAM_WAIT_MS));
    // A normal exit with code 0 shows that the program handles the request to end; on Unix an
    // unhandled SIGTERM would count as a crash.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

TEST(LoopbackProgram, KilledWhileItWritesItCarriesOnFromItsStateFolderOnTheSamePort)
{
    QTemporaryDir folder;
    const QString stateFolder = folder.filePath(QStringLiteral("zustand"));
    QProcess program;
    // Port 0 lets the system choose a free port, which the program then prints.
    const int port = startedPort(&program, {QStringLiteral("--state-dir"), stateFolder, QStringLiteral("--port"), QStringLiteral("0")});
    ASSERT_GT(port, 0) << program.readAllStandardError().constData();
    const KXLoopbackTestClient client(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
    // Answered in full before the burst starts, and its body is kept to compare with the replay
    // after the restart.
    const KXLoopbackTestClient::Reply first = client.post("/xtci", KXDeclarationText().toXml(), "bestellung-0");
    ASSERT_EQ(first.errorCode(), 0) << first.body.constData();
    // Declarations under new keys, sent at once; the server is killed once
    // the first is answered, while it works on (and writes) the others.
    std::vector<std::unique_ptr<QTcpSocket>> sent;
    // Quantities 2 to 31 make each declaration different, as a declaration already held by an
    // order is refused as a duplicate under another key.
    for (int index = 1; index <= 30; ++index) {
        KXDeclarationText text;
        text.quantity = index + 1;
        sent.push_back(client.send("POST", "/xtci", text.toXml(), "bestellung-" + QByteArray::number(index)));
    }
    KXLoopbackTestClient::Reply answered = KXLoopbackTestClient::waitForReply(sent.front().get());
    // Unlike terminate(), this gives the program no chance to save anything on its way out.
    program.kill();
    ASSERT_TRUE(program.waitForFinished(PROGRAM_WAIT_MS));
    QMap<QByteArray, QString> answeredOrders{{"bestellung-1", answered.contentText(QStringLiteral("order_id"))}};
    // Answers sent before the kill may still wait in the sockets, and the restarted server must
    // honour them too. Indexes start at 0 but keys at 1, so sent.at(4) belongs to bestellung-5.
    for (size_t index = 1; index < sent.size(); ++index) {
        answered = KXLoopbackTestClient::waitForReply(sent.at(index).get());
        if (answered.answered)
            answeredOrders.insert("bestellung-" + QByteArray::number(int(index) + 1),
                                  answered.contentText(QStringLiteral("order_id")));
    }

    QProcess restarted;
    // The old port is asked for again, so the client built for the first process reaches the
    // second one unchanged.
    ASSERT_EQ(startedPort(&restarted, {QStringLiteral("--state-dir"), stateFolder, QStringLiteral("--port"),
                                       QString::number(port)}),
              port)
        << restarted.readAllStandardError().constData();

    // Every order answered before the kill is there under its key.
    EXPECT_EQ(client.post("/xtci", KXDeclarationText().toXml(), "bestellung-0").body, first.body);
    const QJsonArray orders =
        QJsonDocument::fromJson(client.get("/orders").body).object().value(QStringLiteral("orders")).toArray();
    QMap<QString, QString> listed;
    for (const QJsonValue& order : orders)
        listed.insert(order.toObject().value(QStringLiteral("request_key")).toString(),
                      order.toObject().value(QStringLiteral("id")).toString());
    // Goes through the answered orders only: the list may hold more, written before the kill but
    // never answered. A lost key gives an empty id and fails here.
    for (auto order = answeredOrders.cbegin(); order != answeredOrders.cend(); ++order)
        EXPECT_EQ(listed.value(QString::fromLatin1(order.key())), order.value()) << order.key().constData();
    // and a new order gets an id that none had before.
    KXDeclarationText other;
    // Lies outside the burst's 2 to 31, so this declaration is new to the server.
    other.quantity = 99;
    const int newId = client.post("/xtci", other.toXml(), "bestellung-neu").contentText(QStringLiteral("order_id")).toInt();
    // Compared as numbers, because as text 99 would sort after 100. This loop includes orders
    // whose answers never arrived.
    for (const QString& id : listed)
        EXPECT_GT(newId, id.toInt());
    for (const QString& id : answeredOrders)
        EXPECT_GT(newId, id.toInt());
    restarted.terminate();
    EXPECT_TRUE(restarted.waitForFinished(PROGRAM_WAIT_MS));
}
