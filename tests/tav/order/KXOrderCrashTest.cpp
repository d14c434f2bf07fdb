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
#include "KXOrderCrashFixture.h"

namespace ordercrash {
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
    // Started together, the second run may look at the lock before the
    // first has written its name into it: then the holder is unnamed.
    EXPECT_TRUE(refused.errors.contains(QStringLiteral("is in use by process-order (Prozess ")) ||
                (GetParam().delayMs == 0 && refused.errors.contains(QStringLiteral("is in use by another program"))))
        << refused.describe();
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
