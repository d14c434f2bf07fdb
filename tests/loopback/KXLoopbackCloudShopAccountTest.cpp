// The cloud store beside the shop takes the shop's customers: one server,
// one customer.
#include "KXLoopbackServer.h"
#include "KXLoopbackTestClient.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {
const QString EMAIL = QStringLiteral("erika@example.invalid");
const QString SHOP_PASSWORD = QStringLiteral("Laden-2026!");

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

QJsonObject json(const KXLoopbackTestClient::Reply& reply)
{
    return QJsonDocument::fromJson(reply.body).object();
}
}

class LoopbackCloudShopAccount : public ::testing::Test
{
protected:
    LoopbackCloudShopAccount() : client(server.baseUrl())
    {
        // Registered in the order wizard, as a new customer does.
        const KXLoopbackTestClient::Reply registered = client.post("/xtci", registrationXml());
        EXPECT_EQ(registered.errorCode(), 0) << registered.body.constData();
    }
    QJsonObject cloudCall(const QByteArray& call, const QJsonObject& body)
    {
        return json(client.post("/picvaults/" + call, QJsonDocument(body).toJson(QJsonDocument::Compact)));
    }
    QJsonObject login(const QString& email, const QString& password)
    {
        return cloudCall("login", {{QStringLiteral("login"), email}, {QStringLiteral("password"), password}});
    }
    KXLoopbackServer server;
    KXLoopbackTestClient client;
};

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

TEST_F(LoopbackCloudShopAccount, AWrongPasswordIsRefusedAlsoAfterTheFirstLogin)
{
    EXPECT_FALSE(login(EMAIL, QStringLiteral("falsch")).value(QStringLiteral("ok")).toBool());
    EXPECT_TRUE(login(EMAIL, SHOP_PASSWORD).value(QStringLiteral("ok")).toBool());
    const QJsonObject again = login(EMAIL, QStringLiteral("falsch"));
    EXPECT_FALSE(again.value(QStringLiteral("ok")).toBool());
    EXPECT_EQ(again.value(QStringLiteral("message")).toString(),
              QStringLiteral("E-Mail-Adresse oder Passwort ist nicht korrekt."));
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
    EXPECT_FALSE(login(EMAIL, QStringLiteral("Anders-2026!")).value(QStringLiteral("ok")).toBool());
}
