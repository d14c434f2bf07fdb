// Orders exactly once, whatever fails. process-order sends the cart of a
// data folder of its own to the order server program (kx-loopback-server)
// with a state folder; the client (first table) or the server (second
// table) is killed with SIGKILL at a named moment of the order, and the
// order is then carried to its end. Afterwards the server holds exactly
// one finished order per shipping group of the cart and none that is only
// declared, each stored file is byte for byte one that a run of the order
// produced, and the cart says every group was ordered.
// The files a run produced: process-order keeps those of a run that ends
// (--keep-production, copied as its worker ends, before the processing
// screen empties the preparation folder); a killed run leaves its own in
// the preparation folder, copied before the next run empties it. A stored
// file must equal the file of its name of one of these runs: a file sent
// by the killed run may be kept by the server while the next run produces
// its own copy anew (the order's log differs from run to run).
#include "KXLoopbackTestClient.h"
#include "KXOrderServerRelay.h"
#include "KXTestPaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>

// Helpers of their own namespace: the test program compiles its sources in
// batches, where anonymous namespaces of several files meet.
namespace ordercrash {
// Generous for slow, loaded machines and sanitizer builds.
const int CHILD_WAIT_MS = 60000;
// The pause before a scripted run's second attempt of a step, doubled for
// each further one: short, so that a retry does not hold up the test.
const char* const RETRY_BASE_MS = "100";

enum class CartKind { Book, Prints };

// The shipping group of each article the carts hold (the bundled catalogue).
int shippingGroupOf(int articleId)
{
    switch (articleId) {
    case 1001: // "Fotobuch A4 Hochformat"
        return 1;
    case 5001: // "Fotoabzug 10x15 Standard"
        return 2;
    case 5031: // "Poster 60x90"
        return 3;
    default:
        return 0;
    }
}

// The files each group's order holds: one per photo of the prints; of the
// book its two photos, the project file and the program's log.
QMap<int, int> filesPerGroup(CartKind kind)
{
    if (kind == CartKind::Book)
        return {{1, 4}};
    return {{2, 2}, {3, 1}};
}

const char* cartName(CartKind kind)
{
    return kind == CartKind::Book ? "Book" : "Prints";
}

// The gtest name of a case: letters, digits and underscores.
std::string caseName(CartKind kind, const char* moment)
{
    QString name = QString::fromLatin1(cartName(kind)) + QLatin1Char('_') + QString::fromLatin1(moment);
    return name.replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
}

// Waits while the events of this thread go on (the relay lives on them).
bool waitForEnd(QProcess* process, int milliseconds)
{
    if (process->state() != QProcess::NotRunning) {
        QEventLoop loop;
        QObject::connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop,
                         &QEventLoop::quit);
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        timeout.start(milliseconds);
        loop.exec();
    }
    return process->state() == QProcess::NotRunning;
}

QByteArray sha256Of(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writePhoto(const QString& path, const QSize& size, const QColor& top, const QColor& bottom)
{
    QImage photo(size, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(photo.rect(), gradient);
    painter.end();
    photo.save(path, "JPG", 90);
}

// How a run of process-order ended.
struct OrderRun
{
    bool ended = false;
    QProcess::ExitStatus status = QProcess::NormalExit;
    int code = -1;
    QString output;
    QString errors;

    bool killed() const { return ended && status == QProcess::CrashExit && code == SIGKILL; }
    bool succeeded() const { return ended && status == QProcess::NormalExit && code == 0; }
    // The shipping groups the run reported, each with "transmitted" or "open".
    QMap<int, QString> groups() const
    {
        QMap<int, QString> reported;
        const QRegularExpression line(QStringLiteral("^group (\\d+): (\\w+)$"), QRegularExpression::MultilineOption);
        for (auto match = line.globalMatch(output); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            reported.insert(found.captured(1).toInt(), found.captured(2));
        }
        return reported;
    }
    std::string describe() const
    {
        return QStringLiteral("ended %1, %2 %3\n--- output:\n%4--- errors:\n%5")
            .arg(ended)
            .arg(status == QProcess::CrashExit ? QStringLiteral("crashed with") : QStringLiteral("exit code"))
            .arg(code)
            .arg(output, errors.right(4000))
            .toStdString();
    }
};

// A data folder with a cart of one kind, the order server program on a
// state folder, and the runs of process-order on them; each in a fresh
// temporary folder.
class OrderCrashFixture : public ::testing::Test
{
protected:
    void TearDown() override { stopServer(); }

    QString path(const QString& name) const { return myRoot.filePath(name); }
    QString dataFolder() const { return path(QStringLiteral("data")); }
    QString cartFile() const { return path(QStringLiteral("data/shopcart/shopcart.vbk")); }
    // Where the worker produces the order's files: the preparation folder
    // of the data folder's temporary folder.
    QString preparationFolder() const { return path(QStringLiteral("data/tmp/preparation")); }
    // The files a run produced, kept by the test.
    QString producedFolder(int run) const { return path(QStringLiteral("produced-%1").arg(run)); }
    QUrl serverUrl() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(myServerPort)); }

    // The photos and the cart file of the data folder.
    void fillCart(CartKind kind)
    {
        const QDir photos(path(QStringLiteral("photos")));
        ASSERT_TRUE(photos.mkpath(QStringLiteral(".")));
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("data/shopcart"))));
        // The customer agreed to the usage data, so the program log goes
        // with a project's order.
        QFile settings(path(QStringLiteral("data/settings.ini")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[%General]\nsendLogOnShutDownDecision=1\n");
        settings.close();
        if (kind == CartKind::Prints) {
            writePhoto(photos.filePath(QStringLiteral("rot.jpg")), {1200, 800}, QColor(192, 48, 48), QColor(90, 20, 20));
            writePhoto(photos.filePath(QStringLiteral("gruen.jpg")), {1200, 800}, QColor(48, 160, 64), Qt::yellow);
            writePhoto(photos.filePath(QStringLiteral("poster.jpg")), {1800, 1200}, QColor(160, 160, 48), Qt::blue);
            // Two 10x15 prints (one of them twice) of group 2, a poster of group 3.
            QString positions;
            const QList<QPair<QString, QPair<int, int>>> lines{{QStringLiteral("rot.jpg"), {5001, 2}},
                                                               {QStringLiteral("gruen.jpg"), {5001, 1}},
                                                               {QStringLiteral("poster.jpg"), {5031, 1}}};
            int number = 0;
            for (const auto& line : lines) {
                positions += QStringLiteral("  <foto path=\"%1\" croptype=\"noCrop\" optimize=\"true\" count=\"%2\" "
                                            "orderitemid=\"%3\" datetimeadded=\"2026-12-15T07:00:00\" "
                                            "bundledProjectId=\"\" articleid=\"%4\"/>\n")
                                 .arg(photos.filePath(line.first))
                                 .arg(line.second.second)
                                 .arg(++number)
                                 .arg(line.second.first);
            }
            QFile cart(cartFile());
            ASSERT_TRUE(cart.open(QIODevice::WriteOnly));
            cart.write(QStringLiteral("<shopcart version=\"2.0\" programversion=\"1.0.0\" count=\"3\" "
                                      "papertype-standardfotos=\"glossy\" bordercolor-standardfotos=\"#ffffff\">\n%1"
                                      "</shopcart>\n")
                           .arg(positions)
                           .toUtf8());
            return;
        }
        writePhoto(photos.filePath(QStringLiteral("strand.jpg")), {1200, 800}, QColor(250, 150, 60), QColor(30, 50, 140));
        writePhoto(photos.filePath(QStringLiteral("wald.jpg")), {1200, 800}, QColor(40, 120, 40), QColor(200, 230, 120));
        QProcess helper;
        helper.setProcessEnvironment(childEnvironment());
        helper.start(KXTestPaths::built(QStringLiteral("tav_order_book_helper")),
                     {photos.filePath(QStringLiteral("strand.jpg")), photos.filePath(QStringLiteral("wald.jpg"))});
        ASSERT_TRUE(helper.waitForFinished(CHILD_WAIT_MS)) << "the book helper did not end";
        ASSERT_EQ(helper.exitStatus(), QProcess::NormalExit) << helper.readAllStandardError().constData();
        ASSERT_EQ(helper.exitCode(), 0) << helper.readAllStandardError().constData();
    }

    // The environment of the programs: home, data and cache folders of the
    // test's own, no display, quick retries, no crash point.
    QProcessEnvironment childEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
        environment.insert(QStringLiteral("TAV_DATA_HOME"), dataFolder());
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), path(QStringLiteral("cache")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("TAV_ORDER_RETRY_BASE_MS"), QString::fromLatin1(RETRY_BASE_MS));
        environment.remove(QStringLiteral("TAV_CRASH_AT"));
        return environment;
    }

    // Starts the order server on the state folder at the port (0: a free one).
    bool startServer(quint16 port, QString* error)
    {
        myServer = std::make_unique<QProcess>();
        myServer->start(KXTestPaths::built(QStringLiteral("kx-loopback-server")),
                        {QStringLiteral("--state-dir"), path(QStringLiteral("state")), QStringLiteral("--port"),
                         QString::number(port), QStringLiteral("--journal"), path(QStringLiteral("journal.jsonl"))});
        if (!myServer->waitForStarted(CHILD_WAIT_MS)) {
            *error = QStringLiteral("the order server did not start");
            return false;
        }
        while (!myServer->canReadLine() && myServer->waitForReadyRead(CHILD_WAIT_MS)) {
        }
        myServerPort = quint16(myServer->readLine().trimmed().toUInt());
        if (myServerPort == 0 || (port != 0 && myServerPort != port)) {
            *error = QStringLiteral("the order server did not listen on port %1: %2")
                         .arg(port)
                         .arg(QString::fromLocal8Bit(myServer->readAllStandardError()));
            return false;
        }
        return true;
    }

    // Kills the order server with SIGKILL and starts it on the same port
    // and state folder.
    bool restartServer()
    {
        const quint16 port = myServerPort;
        myServer->kill();
        myServer->waitForFinished(CHILD_WAIT_MS);
        QString error;
        if (!startServer(port, &error)) {
            ADD_FAILURE() << "restart: " << error.toStdString();
            return false;
        }
        return true;
    }

    void stopServer()
    {
        if (!myServer)
            return;
        myServer->terminate();
        if (!myServer->waitForFinished(CHILD_WAIT_MS))
            myServer->kill();
        myServer.reset();
    }

    // Starts process-order on the data folder against the address, to be
    // killed at the crash point when one is given; the files it produced
    // are kept in the folder when one is given.
    std::unique_ptr<QProcess> startOrder(const QUrl& server, const QString& crashPoint, const QString& keepProduction)
    {
        QProcessEnvironment environment = childEnvironment();
        environment.insert(QStringLiteral("TAV_SERVER_URL"), server.toString());
        if (!crashPoint.isEmpty())
            environment.insert(QStringLiteral("TAV_CRASH_AT"), crashPoint);
        QStringList arguments{QStringLiteral("--quit")};
        if (!keepProduction.isEmpty())
            arguments << QStringLiteral("--keep-production") << keepProduction;
        arguments << dataFolder();
        auto program = std::make_unique<QProcess>();
        program->setProcessEnvironment(environment);
        program->start(KXTestPaths::built(QStringLiteral("process-order")), arguments);
        return program;
    }

    // How the started run ended (killed when it outlasts the wait).
    static OrderRun endOf(QProcess* program)
    {
        OrderRun run;
        // One that ended already has started.
        if (program->state() == QProcess::Starting)
            program->waitForStarted(CHILD_WAIT_MS);
        if (program->error() == QProcess::FailedToStart)
            return run;
        run.ended = waitForEnd(program, CHILD_WAIT_MS);
        if (!run.ended) {
            program->kill();
            program->waitForFinished(CHILD_WAIT_MS);
        }
        run.status = program->exitStatus();
        run.code = program->exitCode();
        run.output = QString::fromLocal8Bit(program->readAllStandardOutput());
        run.errors = QString::fromLocal8Bit(program->readAllStandardError());
        return run;
    }

    OrderRun runOrder(const QUrl& server, const QString& crashPoint, const QString& keepProduction)
    {
        const std::unique_ptr<QProcess> program = startOrder(server, crashPoint, keepProduction);
        return endOf(program.get());
    }

    // Copies what the killed run left in the preparation folder.
    void keepLeftProduction(int run)
    {
        QDirIterator files(preparationFolder(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString source = files.next();
            const QString target = QDir(producedFolder(run)).filePath(QDir(preparationFolder()).relativeFilePath(source));
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile::copy(source, target);
        }
    }

    // The shipping groups of the positions in the cart file; none without it.
    QSet<int> groupsInCart() const
    {
        QSet<int> groups;
        QFile file(cartFile());
        QDomDocument cart;
        if (!file.open(QIODevice::ReadOnly) || !cart.setContent(&file))
            return groups;
        for (QDomElement position = cart.documentElement().firstChildElement(); !position.isNull();
             position = position.nextSiblingElement()) {
            if (position.tagName() == QLatin1String("foto") || position.tagName() == QLatin1String("printfun"))
                groups.insert(shippingGroupOf(position.attribute(QStringLiteral("articleid")).toInt()));
        }
        return groups;
    }

    // The last run reported each group it found in the cart transmitted, and
    // the cart holds no position any more.
    void expectCartOrdered(const OrderRun& lastRun, const QSet<int>& groupsBefore)
    {
        EXPECT_TRUE(lastRun.output.contains(QStringLiteral("run: success"))) << lastRun.describe();
        const QMap<int, QString> reported = lastRun.groups();
        EXPECT_EQ(QSet<int>(reported.keyBegin(), reported.keyEnd()), groupsBefore) << lastRun.describe();
        for (auto group = reported.cbegin(); group != reported.cend(); ++group)
            EXPECT_EQ(group.value(), QStringLiteral("transmitted")) << "group " << group.key();
        EXPECT_TRUE(groupsInCart().isEmpty()) << "positions left in " << contentOf(cartFile()).constData();
    }

    // At the server: exactly one finished order per group of the cart, none
    // only declared, each with the files of its group, each file stored
    // completely and equal to the file of its name that one of the runs
    // produced.
    void expectOrderedOnce(CartKind kind, const QStringList& producedFolders)
    {
        const KXLoopbackTestClient::Reply reply = KXLoopbackTestClient(serverUrl()).get("/orders");
        ASSERT_EQ(reply.status, 200) << reply.body.constData();
        const QJsonArray orders = QJsonDocument::fromJson(reply.body).object().value(QStringLiteral("orders")).toArray();
        const QMap<int, int> expectedFiles = filesPerGroup(kind);
        QMap<int, int> finishedPerGroup;
        for (const QJsonValue& value : orders) {
            const QJsonObject order = value.toObject();
            const QString id = order.value(QStringLiteral("id")).toVariant().toString();
            const int group = order.value(QStringLiteral("group")).toVariant().toInt();
            SCOPED_TRACE("order " + id.toStdString() + " of group " + std::to_string(group));
            EXPECT_EQ(order.value(QStringLiteral("state")).toString(), QStringLiteral("finished"))
                << QJsonDocument(order).toJson().constData();
            if (order.value(QStringLiteral("state")).toString() != QLatin1String("finished"))
                continue;
            ++finishedPerGroup[group];
            const QJsonArray files = order.value(QStringLiteral("files")).toArray();
            EXPECT_EQ(files.size(), expectedFiles.value(group)) << QJsonDocument(order).toJson().constData();
            for (const QJsonValue& fileValue : files)
                expectProduced(id, fileValue.toObject(), producedFolders);
        }
        QMap<int, int> oncePerGroup;
        for (int group : expectedFiles.keys())
            oncePerGroup.insert(group, 1);
        EXPECT_EQ(finishedPerGroup, oncePerGroup) << reply.body.constData();
    }

    void expectProduced(const QString& orderId, const QJsonObject& file, const QStringList& producedFolders)
    {
        const QString name = QFileInfo(file.value(QStringLiteral("name")).toString()).fileName();
        SCOPED_TRACE("file " + name.toStdString());
        QString stored = file.value(QStringLiteral("path")).toString();
        if (QFileInfo(stored).isRelative())
            stored = QDir(path(QStringLiteral("state"))).filePath(stored);
        EXPECT_TRUE(QFileInfo(stored).absoluteFilePath().startsWith(
            QDir(path(QStringLiteral("state/orders/") + orderId)).absolutePath() + QLatin1Char('/')))
            << stored.toStdString();
        const QByteArray bytes = contentOf(stored);
        EXPECT_EQ(bytes.size(), file.value(QStringLiteral("size")).toVariant().toLongLong());
        EXPECT_EQ(sha256Of(bytes), file.value(QStringLiteral("sha256")).toString().toLatin1());
        QStringList candidates;
        bool identical = false;
        for (const QString& folder : producedFolders) {
            const QString produced = QDir(folder).filePath(name);
            if (!QFileInfo::exists(produced))
                continue;
            candidates << produced;
            identical = identical || contentOf(produced) == bytes;
        }
        EXPECT_FALSE(candidates.isEmpty()) << "no run produced a file of this name";
        EXPECT_TRUE(candidates.isEmpty() || identical)
            << "stored " << bytes.size() << " bytes differ from " << candidates.join(QStringLiteral(", ")).toStdString();
    }

    QTemporaryDir myRoot;
    std::unique_ptr<QProcess> myServer;
    quint16 myServerPort = 0;
};

// process-order killed by itself at a named point of the first group's
// order (TAV_CRASH_AT), then run again without it.
struct ClientCase
{
    CartKind cart;
    const char* point;
};

void PrintTo(const ClientCase& c, std::ostream* os)
{
    *os << caseName(c.cart, c.point);
}

class OrderClientCrash : public OrderCrashFixture, public ::testing::WithParamInterface<ClientCase>
{
};

// The order server killed with SIGKILL at a moment of the order and started
// anew on its port and state folder, while process-order goes on. The
// moment is reached through a relay between the two, which holds the
// order's traffic while the server restarts (KXOrderServerRelay), named
// after the client's crash point it matches: "-sent" the server has done
// what was asked, but its answer dies with it; "-answered"/"-done" the
// answer has reached the client, and its next request meets the new
// server; "cart-saving" the server dies while the client saves its cart
// before the declaration, which then meets the new server.
struct ServerCase
{
    CartKind cart;
    const char* moment;
    KXOrderServerRelay::Moment at;
};

void PrintTo(const ServerCase& c, std::ostream* os)
{
    *os << caseName(c.cart, c.moment);
}

class OrderServerRestart : public OrderCrashFixture, public ::testing::WithParamInterface<ServerCase>
{
};
}

using namespace ordercrash;

TEST_P(OrderClientCrash, RunAgainOrdersEachGroupExactlyOnce)
{
    const ClientCase& crash = GetParam();
    ASSERT_TRUE(myRoot.isValid());
    fillCart(crash.cart);
    QString error;
    ASSERT_TRUE(startServer(0, &error)) << error.toStdString();

    const OrderRun killed = runOrder(serverUrl(), QString::fromLatin1(crash.point), QString());
    ASSERT_TRUE(killed.killed()) << "not killed at " << crash.point << ": " << killed.describe();
    keepLeftProduction(1);
    const QSet<int> left = groupsInCart();
    const OrderRun again = runOrder(serverUrl(), QString(), producedFolder(2));

    EXPECT_TRUE(again.succeeded()) << again.describe();
    expectCartOrdered(again, left);
    expectOrderedOnce(crash.cart, {producedFolder(2), producedFolder(1)});
}

INSTANTIATE_TEST_SUITE_P(
    OrderCrash, OrderClientCrash,
    ::testing::Values(ClientCase{CartKind::Prints, "declaration-sent"}, ClientCase{CartKind::Prints, "declaration-answered"},
                      ClientCase{CartKind::Prints, "upload-1-done"}, ClientCase{CartKind::Prints, "upload-2-done"},
                      ClientCase{CartKind::Prints, "finish-sent"}, ClientCase{CartKind::Prints, "finish-answered"},
                      ClientCase{CartKind::Prints, "cart-saving"}, ClientCase{CartKind::Book, "declaration-sent"},
                      ClientCase{CartKind::Book, "declaration-answered"}, ClientCase{CartKind::Book, "upload-1-done"},
                      ClientCase{CartKind::Book, "upload-2-done"}, ClientCase{CartKind::Book, "upload-3-done"},
                      ClientCase{CartKind::Book, "upload-4-done"}, ClientCase{CartKind::Book, "finish-sent"},
                      ClientCase{CartKind::Book, "finish-answered"}, ClientCase{CartKind::Book, "cart-saving"}),
    [](const ::testing::TestParamInfo<ClientCase>& info) { return caseName(info.param.cart, info.param.point); });

TEST_P(OrderServerRestart, TheRunGoesOnAndOrdersEachGroupExactlyOnce)
{
    const ServerCase& restart = GetParam();
    ASSERT_TRUE(myRoot.isValid());
    fillCart(restart.cart);
    QString error;
    ASSERT_TRUE(startServer(0, &error)) << error.toStdString();
    KXOrderServerRelay relay(myServerPort, restart.at, [this] { return restartServer(); });
    ASSERT_NE(relay.port(), 0);
    const QSet<int> groups = groupsInCart();

    const OrderRun run = runOrder(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(relay.port())), QString(), producedFolder(1));

    EXPECT_TRUE(relay.reached()) << "the order never came to " << restart.moment;
    EXPECT_TRUE(relay.restarted());
    EXPECT_TRUE(run.succeeded()) << run.describe();
    expectCartOrdered(run, groups);
    expectOrderedOnce(restart.cart, {producedFolder(1)});
}

namespace ordercrash {
using Request = KXOrderServerRelay::Request;
using Stage = KXOrderServerRelay::Stage;

std::vector<ServerCase> serverCases()
{
    std::vector<ServerCase> cases;
    for (CartKind kind : {CartKind::Prints, CartKind::Book}) {
        cases.push_back({kind, "declaration-sent", {Request::Declaration, 0, Stage::Processed}});
        cases.push_back({kind, "declaration-answered", {Request::Declaration, 0, Stage::Answered}});
        // The client counts its uploads from 1, the request keys from 0.
        cases.push_back({kind, "upload-1-sent", {Request::Upload, 0, Stage::Processed}});
        const int uploads = kind == CartKind::Book ? 4 : 2;
        static const char* const done[] = {"upload-1-done", "upload-2-done", "upload-3-done", "upload-4-done"};
        for (int upload = 0; upload < uploads; ++upload)
            cases.push_back({kind, done[upload], {Request::Upload, upload, Stage::Answered}});
        cases.push_back({kind, "finish-sent", {Request::Finish, 0, Stage::Processed}});
        cases.push_back({kind, "finish-answered", {Request::Finish, 0, Stage::Answered}});
        cases.push_back({kind, "cart-saving", {Request::Declaration, 0, Stage::Received}});
    }
    return cases;
}
}

INSTANTIATE_TEST_SUITE_P(OrderCrash, OrderServerRestart, ::testing::ValuesIn(serverCases()),
                         [](const ::testing::TestParamInfo<ServerCase>& info) {
                             return caseName(info.param.cart, info.param.moment);
                         });

// What else may meet an order besides a crash, judged by the server's
// orders in the same way: two runs on one data folder, a group changed
// after a kill, a cart that cannot be saved, and a book order's warnings.
namespace ordercrash {
// Two process-order runs on one data folder, the second started this
// many milliseconds after the first.
struct TwoRuns
{
    const char* name;
    int delayMs;
};

void PrintTo(const TwoRuns& runs, std::ostream* os)
{
    *os << runs.name;
}

class TwoRunsOnOneDataFolder : public OrderCrashFixture, public ::testing::WithParamInterface<TwoRuns>
{
};

// The photos of the print cart's parts, as the server's orders list them:
// copies per photo over all finished orders of the group.
QMap<QString, int> printedCopies(const QJsonArray& orders, int group, int* finishedOrders)
{
    QMap<QString, int> copies;
    *finishedOrders = 0;
    for (const QJsonValue& value : orders) {
        const QJsonObject order = value.toObject();
        if (order.value(QStringLiteral("group")).toInt() != group ||
            order.value(QStringLiteral("state")).toString() != QLatin1String("finished"))
            continue;
        ++*finishedOrders;
        for (const QJsonValue& position : order.value(QStringLiteral("positions")).toArray()) {
            for (const QJsonValue& part : position.toObject().value(QStringLiteral("parts")).toArray()) {
                const QString text = part.toObject().value(QStringLiteral("text")).toString();
                for (const char* photo : {"rot", "gruen", "blau", "poster"}) {
                    if (text.contains(QLatin1String(photo) + QStringLiteral(".jpg")))
                        copies[QLatin1String(photo)] += part.toObject().value(QStringLiteral("quantity")).toInt();
                }
            }
        }
    }
    return copies;
}

// Makes the folder refuse new files, also to root (immutable); undone at
// the end. False when this machine offers no way to.
class UnwritableFolder
{
public:
    explicit UnwritableFolder(const QString& folder) : myFolder(folder)
    {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                          QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
        if (!writable())
            return;
        myImmutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}) == 0;
    }
    ~UnwritableFolder()
    {
        if (myImmutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), myFolder});
        QFile::setPermissions(myFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    bool holds() const { return !writable(); }

private:
    bool writable() const
    {
        QFile probe(QDir(myFolder).filePath(QStringLiteral(".probe")));
        const bool made = probe.open(QIODevice::WriteOnly);
        if (made)
            probe.remove();
        return made;
    }

    QString myFolder;
    bool myImmutable = false;
};
}

TEST_P(TwoRunsOnOneDataFolder, TheSecondIsRefusedAndEachGroupIsOrderedOnce)
{
    ASSERT_TRUE(myRoot.isValid());
    fillCart(CartKind::Prints);
    QString error;
    ASSERT_TRUE(startServer(0, &error)) << error.toStdString();
    const QSet<int> groups = groupsInCart();
    // Slow uploads: the first run is still at work when the second starts.
    ASSERT_EQ(KXLoopbackTestClient(serverUrl()).post("/control", "{\"upload_delay_ms\": 600}").status, 200);

    const std::unique_ptr<QProcess> first = startOrder(serverUrl(), QString(), producedFolder(1));
    if (GetParam().delayMs > 0) {
        QEventLoop wait;
        QTimer::singleShot(GetParam().delayMs, &wait, &QEventLoop::quit);
        wait.exec();
    }
    const std::unique_ptr<QProcess> second = startOrder(serverUrl(), QString(), producedFolder(2));
    const OrderRun one = endOf(first.get());
    const OrderRun other = endOf(second.get());

    // Whichever took the folder first ordered; the other sent nothing.
    const bool firstOrdered = one.succeeded();
    const OrderRun& ordering = firstOrdered ? one : other;
    const OrderRun& refused = firstOrdered ? other : one;
    EXPECT_TRUE(ordering.succeeded()) << ordering.describe();
    EXPECT_EQ(refused.code, 3) << refused.describe();
    EXPECT_TRUE(refused.errors.contains(QStringLiteral("is in use by process-order (Prozess "))) << refused.describe();
    EXPECT_FALSE(refused.output.contains(QStringLiteral("processing"))) << refused.describe();
    expectCartOrdered(ordering, groups);
    expectOrderedOnce(CartKind::Prints, {producedFolder(1), producedFolder(2)});
}

INSTANTIATE_TEST_SUITE_P(Moments, TwoRunsOnOneDataFolder,
                         ::testing::Values(TwoRuns{"Together", 0}, TwoRuns{"ThreeTenthsApart", 300}),
                         [](const ::testing::TestParamInfo<TwoRuns>& info) { return std::string(info.param.name); });

// Killed once the server had finished the prints' order, before the cart
// was saved; then a count was raised from 2 to 9 and a print added: the
// next run orders the poster and keeps the change in the cart with its
// sentence, the run after that orders the change once.
TEST_F(OrderCrashFixture, AGroupChangedAfterAKillAtFinishAnsweredOrdersTheChangeOnce)
{
    ASSERT_TRUE(myRoot.isValid());
    fillCart(CartKind::Prints);
    QString error;
    ASSERT_TRUE(startServer(0, &error)) << error.toStdString();
    const OrderRun killed = runOrder(serverUrl(), QStringLiteral("finish-answered"), QString());
    ASSERT_TRUE(killed.killed()) << killed.describe();
    keepLeftProduction(1);

    QFile file(cartFile());
    QDomDocument cart;
    ASSERT_TRUE(file.open(QIODevice::ReadOnly) && cart.setContent(&file));
    file.close();
    QDomElement root = cart.documentElement();
    QDomElement rot;
    for (QDomElement position = root.firstChildElement(QStringLiteral("foto")); !position.isNull();
         position = position.nextSiblingElement(QStringLiteral("foto"))) {
        if (position.attribute(QStringLiteral("path")).endsWith(QStringLiteral("rot.jpg")))
            rot = position;
    }
    ASSERT_FALSE(rot.isNull()) << cart.toString().toStdString();
    ASSERT_FALSE(root.firstChildElement(QStringLiteral("shippinggroup")).isNull()) << "the kill left no key";
    rot.setAttribute(QStringLiteral("count"), 9);
    const QString blau = path(QStringLiteral("photos/blau.jpg"));
    writePhoto(blau, {1200, 800}, QColor(40, 60, 200), Qt::white);
    QDomElement added = rot.cloneNode().toElement();
    added.setAttribute(QStringLiteral("path"), blau);
    added.setAttribute(QStringLiteral("count"), 1);
    added.setAttribute(QStringLiteral("orderitemid"), 40);
    root.insertAfter(added, rot);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(cart.toByteArray());
    file.close();

    const OrderRun changed = runOrder(serverUrl(), QString(), producedFolder(2));
    EXPECT_EQ(changed.code, 1) << changed.describe();
    EXPECT_EQ(changed.groups(), (QMap<int, QString>{{2, QStringLiteral("open")}, {3, QStringLiteral("transmitted")}}))
        << changed.describe();
    EXPECT_TRUE(changed.output.contains(QStringLiteral("war schon abgeschlossen, bevor der Warenkorb geändert wurde")))
        << changed.describe();
    EXPECT_TRUE(changed.output.contains(QStringLiteral("• 7 × Fotoabzug 10x15 Standard"))) << changed.describe();
    EXPECT_TRUE(changed.output.contains(QStringLiteral("• 1 × Fotoabzug 10x15 Standard, Foto „blau.jpg“")))
        << changed.describe();
    EXPECT_EQ(groupsInCart(), QSet<int>{2});

    const OrderRun last = runOrder(serverUrl(), QString(), producedFolder(3));
    EXPECT_TRUE(last.succeeded()) << last.describe();
    expectCartOrdered(last, {2});

    const KXLoopbackTestClient::Reply reply = KXLoopbackTestClient(serverUrl()).get("/orders");
    ASSERT_EQ(reply.status, 200);
    const QJsonArray orders = QJsonDocument::fromJson(reply.body).object().value(QStringLiteral("orders")).toArray();
    for (const QJsonValue& order : orders) {
        EXPECT_EQ(order.toObject().value(QStringLiteral("state")).toString(), QStringLiteral("finished"));
        for (const QJsonValue& stored : order.toObject().value(QStringLiteral("files")).toArray())
            expectProduced(order.toObject().value(QStringLiteral("id")).toVariant().toString(), stored.toObject(),
                           {producedFolder(3), producedFolder(2), producedFolder(1)});
    }
    int prints = 0;
    EXPECT_EQ(printedCopies(orders, 2, &prints),
              (QMap<QString, int>{{QStringLiteral("rot"), 9}, {QStringLiteral("gruen"), 1}, {QStringLiteral("blau"), 1}}));
    EXPECT_EQ(prints, 2);
    int posters = 0;
    EXPECT_EQ(printedCopies(orders, 3, &posters), (QMap<QString, int>{{QStringLiteral("poster"), 1}}));
    EXPECT_EQ(posters, 1);
}

// A cart folder that refuses files: nothing reaches the server, the run
// names the folder, and the cart file stays as it was.
TEST_F(OrderCrashFixture, AReadOnlyCartFolderSendsNothingAndSaysWhy)
{
    ASSERT_TRUE(myRoot.isValid());
    fillCart(CartKind::Prints);
    QString error;
    ASSERT_TRUE(startServer(0, &error)) << error.toStdString();
    const QByteArray before = contentOf(cartFile());
    const QString cartFolder = path(QStringLiteral("data/shopcart"));
    const UnwritableFolder unwritable(cartFolder);
    if (!unwritable.holds())
        GTEST_SKIP() << "this machine lets the test write into any folder";

    const OrderRun run = runOrder(serverUrl(), QString(), QString());

    EXPECT_EQ(run.code, 1) << run.describe();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("Der Warenkorb konnte im Ordner „%1“ nicht gespeichert werden. "
                                                   "Die Bestellung wurde deshalb nicht gesendet")
                                        .arg(cartFolder)))
        << run.describe();
    const KXLoopbackTestClient::Reply reply = KXLoopbackTestClient(serverUrl()).get("/orders");
    ASSERT_EQ(reply.status, 200);
    EXPECT_TRUE(QJsonDocument::fromJson(reply.body).object().value(QStringLiteral("orders")).toArray().isEmpty())
        << reply.body.constData();
    EXPECT_FALSE(contentOf(path(QStringLiteral("journal.jsonl"))).contains("orderdeclaration_request"));
    EXPECT_EQ(contentOf(cartFile()), before);
}

struct HeldFolderRun
{
    const char* program;
    // Its arguments after the data folder; "OUT" stands for a folder of
    // the test.
    QStringList arguments;
};

class WhileTheDataFolderIsHeld : public OrderCrashFixture, public ::testing::WithParamInterface<HeldFolderRun>
{
};

// A running program holds the data folder (its lock names this test's
// process, which is alive however old the lock): process-order and produce
// end with code 3 and a message naming the holder, send nothing, produce
// nothing and leave the cart as it was.
TEST_P(WhileTheDataFolderIsHeld, ProcessOrderAndProduceLeaveItAlone)
{
    ASSERT_TRUE(myRoot.isValid());
    fillCart(CartKind::Prints);
    QString error;
    ASSERT_TRUE(startServer(0, &error)) << error.toStdString();
    const QByteArray before = contentOf(cartFile());
    {
        QFile lock(path(QStringLiteral("data/tav.lock")));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(QStringLiteral("%1\n%2\n%3\n")
                       .arg(QCoreApplication::applicationPid())
                       .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName(), QSysInfo::machineHostName())
                       .toUtf8());
    }
    const QString output = path(QStringLiteral("out"));
    QStringList arguments{dataFolder()};
    for (const QString& argument : GetParam().arguments)
        arguments << (argument == QLatin1String("OUT") ? output : argument);
    QProcessEnvironment environment = childEnvironment();
    environment.insert(QStringLiteral("TAV_SERVER_URL"), serverUrl().toString());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(KXTestPaths::built(QString::fromLatin1(GetParam().program)), arguments);
    const OrderRun run = endOf(&program);

    EXPECT_EQ(run.code, 3) << run.describe();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("is in use by %1 (Prozess %2)")
                                        .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName())
                                        .arg(QCoreApplication::applicationPid())))
        << run.describe();
    const KXLoopbackTestClient::Reply reply = KXLoopbackTestClient(serverUrl()).get("/orders");
    ASSERT_EQ(reply.status, 200);
    EXPECT_TRUE(QJsonDocument::fromJson(reply.body).object().value(QStringLiteral("orders")).toArray().isEmpty())
        << reply.body.constData();
    EXPECT_TRUE(QDir(output).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(contentOf(cartFile()), before);
    EXPECT_FALSE(QFileInfo::exists(preparationFolder()));
}

INSTANTIATE_TEST_SUITE_P(Programs, WhileTheDataFolderIsHeld,
                         ::testing::Values(HeldFolderRun{"process-order", {QStringLiteral("--quit")}},
                                           HeldFolderRun{"produce", {QStringLiteral("OUT")}}),
                         [](const ::testing::TestParamInfo<HeldFolderRun>& info) {
                             return QString::fromLatin1(info.param.program).remove(QLatin1Char('-')).toStdString();
                         });

// The worker makes no object whose parent lives in the GUI thread: a book
// order warns of none.
TEST_F(OrderCrashFixture, ABookOrderCreatesNoObjectAcrossThreads)
{
    ASSERT_TRUE(myRoot.isValid());
    fillCart(CartKind::Book);
    QString error;
    ASSERT_TRUE(startServer(0, &error)) << error.toStdString();
    const QSet<int> groups = groupsInCart();

    const OrderRun run = runOrder(serverUrl(), QString(), producedFolder(1));

    EXPECT_TRUE(run.succeeded()) << run.describe();
    // Qt's warnings of objects used across threads: children, timers,
    // sockets, moves.
    for (const char* warning : {"Cannot create children for a parent that is in a different thread",
                                "another thread", "different thread"}) {
        EXPECT_FALSE(run.errors.contains(QLatin1String(warning))) << warning << "\n" << run.describe();
    }
    // Qt's own warnings begin their line with the class; the sanitizer build's
    // list of suppressions used names the class indented.
    for (const QString& line : run.errors.split(QLatin1Char('\n'))) {
        EXPECT_FALSE(line.startsWith(QLatin1String("QObject::"))) << line.toStdString() << "\n" << run.describe();
    }
    expectCartOrdered(run, groups);
    expectOrderedOnce(CartKind::Book, {producedFolder(1)});
}

// Killed right after an answer of the prints' group (2 × rot, 1 × gruen),
// the cart is changed in its file and ordered again. Before the finish the
// server declares the changed group anew and orders it as the cart has it;
// once finished, the order stays as it was: what the cart has beyond it is
// told and stays in the cart (ordered by a run after), what the order holds
// beyond the cart (a count lowered, a print removed) is told and the run
// fails. A tampered record of the cart file changes nothing: the server's
// answer for the key says what was ordered.
namespace ordercrash {
enum class CartChange { Raised, Lowered, Added, Removed, RecordTampered };

struct ChangedAfterKill
{
    const char* point;
    CartChange change;
    // Of the run after the change.
    int exitCode;
    QStringList told;
    // The copies per photo that the finished orders of group 2 hold at the
    // end, and how many orders they are.
    QMap<QString, int> printed;
    int orders;
};

const char* changeName(CartChange change)
{
    switch (change) {
    case CartChange::Raised:
        return "Raised";
    case CartChange::Lowered:
        return "Lowered";
    case CartChange::Added:
        return "Added";
    case CartChange::Removed:
        return "Removed";
    case CartChange::RecordTampered:
        return "RecordTampered";
    }
    return "";
}

void PrintTo(const ChangedAfterKill& row, std::ostream* os)
{
    *os << row.point << " " << changeName(row.change);
}

class ChangedAfterAKill : public OrderCrashFixture, public ::testing::WithParamInterface<ChangedAfterKill>
{
protected:
    // The change of the row, made in the cart file as the program left it.
    void change(CartChange kind)
    {
        QFile file(cartFile());
        QDomDocument cart;
        ASSERT_TRUE(file.open(QIODevice::ReadOnly) && cart.setContent(&file));
        file.close();
        QDomElement root = cart.documentElement();
        QMap<QString, QDomElement> prints;
        for (QDomElement position = root.firstChildElement(QStringLiteral("foto")); !position.isNull();
             position = position.nextSiblingElement(QStringLiteral("foto")))
            // The program keeps its own copy of each photo, "<id>_<name>".
            prints.insert(QFileInfo(position.attribute(QStringLiteral("path"))).completeBaseName().section(QLatin1Char('_'), -1),
                          position);
        ASSERT_TRUE(prints.contains(QStringLiteral("rot")) && prints.contains(QStringLiteral("gruen")))
            << cart.toString().toStdString();
        QDomElement rot = prints.value(QStringLiteral("rot"));
        switch (kind) {
        case CartChange::Raised:
            rot.setAttribute(QStringLiteral("count"), 3);
            break;
        case CartChange::Lowered:
            rot.setAttribute(QStringLiteral("count"), 1);
            break;
        case CartChange::Added: {
            const QString blau = path(QStringLiteral("photos/blau.jpg"));
            writePhoto(blau, {1200, 800}, QColor(40, 60, 200), Qt::white);
            QDomElement added = rot.cloneNode().toElement();
            added.setAttribute(QStringLiteral("path"), blau);
            added.setAttribute(QStringLiteral("count"), 1);
            added.setAttribute(QStringLiteral("orderitemid"), 40);
            root.insertAfter(added, rot);
            break;
        }
        case CartChange::Removed:
            root.removeChild(prints.value(QStringLiteral("gruen")));
            break;
        case CartChange::RecordTampered: {
            // The record says one rot print was declared, the cart and the
            // server say two.
            bool tampered = false;
            for (QDomElement group = root.firstChildElement(QStringLiteral("shippinggroup")); !group.isNull();
                 group = group.nextSiblingElement(QStringLiteral("shippinggroup"))) {
                for (QDomElement declared = group.firstChildElement(QStringLiteral("declared")); !declared.isNull();
                     declared = declared.nextSiblingElement(QStringLiteral("declared"))) {
                    if (declared.attribute(QStringLiteral("orderitemid")) == rot.attribute(QStringLiteral("orderitemid"))) {
                        declared.setAttribute(QStringLiteral("count"), 1);
                        tampered = true;
                    }
                }
            }
            ASSERT_TRUE(tampered) << "the kill left no record: " << cart.toString().toStdString();
            break;
        }
        }
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(cart.toByteArray());
        file.close();
    }
};

const QString FINISHED_BEFORE = QStringLiteral("war schon abgeschlossen, bevor der Warenkorb geändert wurde");
const QString ORDERED_BEYOND = QStringLiteral("Darin bestellt, aber nicht mehr im Warenkorb");
const QString NOT_ORDERED = QStringLiteral("Nicht darin enthalten und deshalb nicht bestellt");

std::vector<ChangedAfterKill> changedAfterKills()
{
    const QString rot = QStringLiteral("rot");
    const QString gruen = QStringLiteral("gruen");
    const QString blau = QStringLiteral("blau");
    std::vector<ChangedAfterKill> rows;
    // Not finished yet: the order becomes what the cart now has.
    for (const char* point : {"declaration-answered", "upload-1-done", "upload-2-done"}) {
        rows.push_back({point, CartChange::Raised, 0, {}, {{rot, 3}, {gruen, 1}}, 1});
        rows.push_back({point, CartChange::Lowered, 0, {}, {{rot, 1}, {gruen, 1}}, 1});
        rows.push_back({point, CartChange::Added, 0, {}, {{rot, 2}, {gruen, 1}, {blau, 1}}, 1});
        rows.push_back({point, CartChange::Removed, 0, {}, {{rot, 2}}, 1});
        rows.push_back({point, CartChange::RecordTampered, 0, {}, {{rot, 2}, {gruen, 1}}, 1});
    }
    // Finished: the order stays as it was.
    const char* finished = "finish-answered";
    rows.push_back({finished, CartChange::Raised, 1,
                    // The cart names the program's copy of the photo.
                    {FINISHED_BEFORE, NOT_ORDERED, QStringLiteral("• 1 × Fotoabzug 10x15 Standard, Foto „1_rot.jpg“")},
                    {{rot, 3}, {gruen, 1}}, 2});
    rows.push_back({finished, CartChange::Lowered, 1,
                    {FINISHED_BEFORE, ORDERED_BEYOND, QStringLiteral("• 1 × Fotoabzug 10x15 Standard, Foto „rot.jpg“")},
                    {{rot, 2}, {gruen, 1}}, 1});
    rows.push_back({finished, CartChange::Added, 1,
                    {FINISHED_BEFORE, NOT_ORDERED, QStringLiteral("• 1 × Fotoabzug 10x15 Standard, Foto „blau.jpg“")},
                    {{rot, 2}, {gruen, 1}, {blau, 1}}, 2});
    rows.push_back({finished, CartChange::Removed, 1,
                    {FINISHED_BEFORE, ORDERED_BEYOND, QStringLiteral("• 1 × Fotoabzug 10x15 Standard, Foto „gruen.jpg“")},
                    {{rot, 2}, {gruen, 1}}, 1});
    rows.push_back({finished, CartChange::RecordTampered, 0, {}, {{rot, 2}, {gruen, 1}}, 1});
    return rows;
}
}

TEST_P(ChangedAfterAKill, TheServerHoldsWhatWasOrderedAndTheRunSaysSo)
{
    const ChangedAfterKill& row = GetParam();
    ASSERT_TRUE(myRoot.isValid());
    fillCart(CartKind::Prints);
    QString error;
    ASSERT_TRUE(startServer(0, &error)) << error.toStdString();
    const OrderRun killed = runOrder(serverUrl(), QString::fromLatin1(row.point), QString());
    ASSERT_TRUE(killed.killed()) << killed.describe();
    keepLeftProduction(1);
    change(row.change);
    if (HasFatalFailure())
        return;

    const OrderRun changed = runOrder(serverUrl(), QString(), producedFolder(2));

    EXPECT_EQ(changed.code, row.exitCode) << changed.describe();
    EXPECT_EQ(changed.output.contains(QStringLiteral("run: success")), row.exitCode == 0) << changed.describe();
    for (const QString& told : row.told)
        EXPECT_TRUE(changed.output.contains(told)) << told.toStdString() << "\n" << changed.describe();
    if (row.told.isEmpty())
        EXPECT_FALSE(changed.output.contains(QStringLiteral("told:"))) << changed.describe();
    // What the cart still has beyond the finished order is ordered once by
    // the run after; then the cart is empty.
    if (!groupsInCart().isEmpty()) {
        const OrderRun last = runOrder(serverUrl(), QString(), producedFolder(3));
        EXPECT_TRUE(last.succeeded()) << last.describe();
    }
    EXPECT_TRUE(groupsInCart().isEmpty()) << contentOf(cartFile()).constData();

    const KXLoopbackTestClient::Reply reply = KXLoopbackTestClient(serverUrl()).get("/orders");
    ASSERT_EQ(reply.status, 200);
    const QJsonArray orders = QJsonDocument::fromJson(reply.body).object().value(QStringLiteral("orders")).toArray();
    for (const QJsonValue& order : orders)
        EXPECT_EQ(order.toObject().value(QStringLiteral("state")).toString(), QStringLiteral("finished"))
            << reply.body.constData();
    int prints = 0;
    EXPECT_EQ(printedCopies(orders, 2, &prints), row.printed) << reply.body.constData();
    EXPECT_EQ(prints, row.orders);
    int posters = 0;
    EXPECT_EQ(printedCopies(orders, 3, &posters), (QMap<QString, int>{{QStringLiteral("poster"), 1}}));
    EXPECT_EQ(posters, 1);
}

INSTANTIATE_TEST_SUITE_P(OrderCrash, ChangedAfterAKill, ::testing::ValuesIn(changedAfterKills()),
                         [](const ::testing::TestParamInfo<ChangedAfterKill>& info) {
                             return caseName(CartKind::Prints, info.param.point) + "_" + changeName(info.param.change);
                         });

// A network failure of the declaration that outlasts every attempt: the run
// fails and says why on standard error, in the words of the prompt a person
// would have seen, with the question whether to try again; the group stays
// in the cart. The requests' silence is capped at 2 seconds.
namespace ordercrash {
struct NetworkFailure
{
    const char* kind;
    const char* told;
};

void PrintTo(const NetworkFailure& failure, std::ostream* os)
{
    *os << failure.kind;
}

class NetworkFailureOfTheDeclaration : public OrderCrashFixture, public ::testing::WithParamInterface<NetworkFailure>
{
};
}

TEST_P(NetworkFailureOfTheDeclaration, TheRunFailsAndSaysWhy)
{
    ASSERT_TRUE(myRoot.isValid());
    fillCart(CartKind::Prints);
    QString error;
    ASSERT_TRUE(startServer(0, &error)) << error.toStdString();
    const QByteArray hostile = QStringLiteral("{\"hostile\": {\"kind\": \"%1\", \"on\": \"declaration\", \"count\": 100}}")
                                   .arg(QLatin1String(GetParam().kind))
                                   .toUtf8();
    ASSERT_EQ(KXLoopbackTestClient(serverUrl()).post("/control", hostile).status, 200);

    QProcessEnvironment environment = childEnvironment();
    environment.insert(QStringLiteral("TAV_SERVER_URL"), serverUrl().toString());
    environment.insert(QStringLiteral("TAV_LONGEST_SILENCE_S"), QStringLiteral("2"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(KXTestPaths::built(QStringLiteral("process-order")), {QStringLiteral("--quit"), dataFolder()});
    const OrderRun run = endOf(&program);

    EXPECT_EQ(run.code, 1) << run.describe();
    EXPECT_TRUE(run.output.contains(QStringLiteral("run: failure"))) << run.describe();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("process-order: Achtung: ") + QString::fromUtf8(GetParam().told)))
        << run.describe();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("Wollen Sie es noch einmal versuchen?"))) << run.describe();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("Die Bestellung wurde nicht abgeschlossen. Sie bleibt im Warenkorb")))
        << run.describe();
    EXPECT_EQ(groupsInCart(), (QSet<int>{2, 3}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, NetworkFailureOfTheDeclaration,
                         ::testing::Values(NetworkFailure{"silence", "Keine Antwort seit 2 Sekunden."},
                                           NetworkFailure{"trickle", "Der Server antwortet sehr langsam: in 2 Sekunden"},
                                           NetworkFailure{"http500", "Serverfehler (HTTP 500)."}),
                         [](const ::testing::TestParamInfo<NetworkFailure>& info) {
                             return std::string(info.param.kind);
                         });
