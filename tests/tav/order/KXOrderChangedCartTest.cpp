// Orders after a kill and a change of the cart, and network failures that
// outlast every attempt, judged by the server's orders and by what
// process-order tells (its standard output and standard error).
#include "KXOrderCrashFixture.h"

#include <QFileInfo>

using namespace ordercrash;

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
            prints.insert(
                QFileInfo(position.attribute(QStringLiteral("path"))).completeBaseName().section(QLatin1Char('_'), -1),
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
