// The cloud store beside the shop takes the shop's customers: one server,
// one customer.
#include "KXLoopbackServer.h"
#include "KXLoopbackTestClient.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {
const QString EMAIL = QStringLiteral("erika@example.invalid");
const QString SHOP_PASSWORD = QStringLiteral("Laden-2026!");

// Types 1 and 3 carry the login, types 32 and 34 the names that the store later returns as
// first_name and last_name. Both values go into one arg() call, so a "%1" inside a value would not
// be replaced again.
QByteArray registrationXml()
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<userinsert_request><session id=\"\"/>"
                          "<customer_field type=\"1\">%1</customer_field>"
                          "<customer_field type=\"3\">%2</customer_field>"
                          "<customer_field type=\"32\">Erika</customer_field>"
                          "<customer_field type=\"34\">Muster</customer_field></userinsert_request>\n")
        .arg(EMAIL, SHOP_PASSWORD)
        .toUtf8();
}

// A body that is not a JSON object gives an empty object, in which "ok" reads as false.
QJsonObject json(const KXLoopbackTestClient::Reply& reply)
{
    return QJsonDocument::fromJson(reply.body).object();
}
}

// Each test starts with a fresh server on which the customer was registered through the shop's XML
// interface and not through the store.
class LoopbackCloudShopAccount : public ::testing::Test
{
protected:
    LoopbackCloudShopAccount() : client(server.baseUrl())
    {
        // Registered in the order wizard, as a new customer does.
        const KXLoopbackTestClient::Reply registered = client.post("/xtci", registrationXml());
        // The ASSERT macros return from the function and cannot be used in a constructor, so a
        // failed registration is reported here and the test still runs.
        EXPECT_EQ(registered.errorCode(), 0) << registered.body.constData();
    }
    // Posts the body as compact JSON to the store call of that name and gives the answer as an
    // object, empty if it cannot be parsed.
    QJsonObject cloudCall(const QByteArray& call, const QJsonObject& body)
    {
        return json(client.post("/picvaults/" + call, QJsonDocument(body).toJson(QJsonDocument::Compact)));
    }
    QJsonObject login(const QString& email, const QString& password)
    {
        return cloudCall("login", {{QStringLiteral("login"), email}, {QStringLiteral("password"), password}});
    }
    // Declared before client, which takes its address from it during construction.
    KXLoopbackServer server;
    KXLoopbackTestClient client;
};

// Logs in with another capitalisation than the registered one, so the address must match
// regardless of case. The name was given to the shop alone, so finding it in the answer shows that
// the store uses the shop's customer.
TEST_F(LoopbackCloudShopAccount, LogsInWithTheShopsEmailAndPasswordAndItsName)
{
    const QJsonObject answer = login(QStringLiteral("Erika@Example.invalid"), SHOP_PASSWORD);
    EXPECT_TRUE(answer.value(QStringLiteral("ok")).toBool()) << QJsonDocument(answer).toJson().constData();
    EXPECT_FALSE(answer.value(QStringLiteral("token")).toString().isEmpty());
    EXPECT_EQ(answer.value(QStringLiteral("first_name")).toString(), QStringLiteral("Erika"));
    EXPECT_EQ(answer.value(QStringLiteral("last_name")).toString(), QStringLiteral("Muster"));
    EXPECT_TRUE(answer.value(QStringLiteral("confirmed")).toBool());
    // The token opens the store's project list.
    const QJsonObject projects =
        cloudCall("projects", {{QStringLiteral("token"), answer.value(QStringLiteral("token")).toString()}});
    EXPECT_TRUE(projects.value(QStringLiteral("ok")).toBool());
}

// The order of the logins is the point: wrong, right, wrong again. A successful login must leave
// nothing behind that lets another password in.
TEST_F(LoopbackCloudShopAccount, AWrongPasswordIsRefusedAlsoAfterTheFirstLogin)
{
    EXPECT_FALSE(login(EMAIL, QStringLiteral("falsch")).value(QStringLiteral("ok")).toBool());
    EXPECT_TRUE(login(EMAIL, SHOP_PASSWORD).value(QStringLiteral("ok")).toBool());
    const QJsonObject again = login(EMAIL, QStringLiteral("falsch"));
    EXPECT_FALSE(again.value(QStringLiteral("ok")).toBool());
    // The message leaves open whether the address or the password was wrong.
    EXPECT_EQ(again.value(QStringLiteral("message")).toString(),
              QStringLiteral("E-Mail-Adresse oder Passwort ist nicht korrekt."));
    // The right password does not help with an address nobody registered.
    EXPECT_FALSE(login(QStringLiteral("niemand@example.invalid"), SHOP_PASSWORD).value(QStringLiteral("ok")).toBool());
}

TEST_F(LoopbackCloudShopAccount, TheShopsEmailCannotBeRegisteredAgainInTheStore)
{
    const QJsonObject answer = cloudCall("register", {{QStringLiteral("login"), EMAIL},
                                                      {QStringLiteral("password"), QStringLiteral("Anders-2026!")},
                                                      {QStringLiteral("first_name"), QStringLiteral("Erika")},
                                                      {QStringLiteral("last_name"), QStringLiteral("Muster")},
                                                      {QStringLiteral("terms_accepted"), true}});
    EXPECT_FALSE(answer.value(QStringLiteral("ok")).toBool());
    EXPECT_TRUE(answer.value(QStringLiteral("message")).toString().contains(QStringLiteral("Kundenkonto")));
    // The refused registration must not have replaced or added a password either.
    EXPECT_FALSE(login(EMAIL, QStringLiteral("Anders-2026!")).value(QStringLiteral("ok")).toBool());
}

// The copies of what customers upload lie in a folder someone else made,
// for everyone to read: each copy is its owner's only.
TEST_F(LoopbackCloudShopAccount, CopiesOfUploadsAreTheOwnersOnlyWhoeverMadeTheFolder)
{
    QTemporaryDir copies;
    // QTemporaryDir makes its folder for the owner alone, so the mode is widened to 0755, which
    // lets others list and enter it.
    ASSERT_EQ(::chmod(QFile::encodeName(copies.path()).constData(), 0755), 0);
    server.setCloudCopyFolder(copies.path());
    const QString token = login(EMAIL, SHOP_PASSWORD).value(QStringLiteral("token")).toString();
    ASSERT_FALSE(token.isEmpty());

    // An upload sends the raw bytes as its body, so the token travels in a header and the details
    // in the query. The socket must live until the reply has been read.
    const std::unique_ptr<QTcpSocket> socket =
        client.send("POST", "/picvaults/upload?kind=album&file=Urlaub.jpg&order=A-1&position=0", "Fotobytes",
                    QByteArray(), {{"X-PicVaults-Token", token.toUtf8()}});
    const QJsonObject answer = json(KXLoopbackTestClient::waitForReply(socket.get()));
    EXPECT_TRUE(answer.value(QStringLiteral("ok")).toBool()) << QJsonDocument(answer).toJson().constData();

    // The path is built from the query: kind, then order, then position and file name joined by a
    // hyphen.
    const QString copy = QDir(copies.path()).filePath(QStringLiteral("album/A-1/0-Urlaub.jpg"));
    QFile kept(copy);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << qPrintable(copy);
    EXPECT_EQ(kept.readAll(), QByteArray("Fotobytes"));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(copy).constData(), &status), 0);
    // The mask drops the file type and keeps the permission and special bits. 0600 must match
    // exactly: read and write for the owner and nothing for group or others.
    EXPECT_EQ(status.st_mode & 07777, mode_t(0600));
}
