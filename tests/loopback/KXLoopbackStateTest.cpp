/*
 * Checks what the loopback order server keeps in its state folder by replacing the server object
 * in mid-test and asking the new one over HTTP. The fixture owns the folder, the current server
 * and a client bound to that server, and its restart step swaps server and client while the folder
 * stays. The tests then compare answers, listed orders and the files on disk with what was there
 * before the swap. Two tests work without the fixture, because their state file has to lie in the
 * folder before a server opens it.
 */
#include "KXLoopbackServer.h"
#include "KXLoopbackTestClient.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>

namespace {
// The length is given because the text holds a zero byte, at which a plain C string would end: 4
// bytes, " rot", the zero and " Foto" make 14. The photo thus also shows that uploads are kept by
// length and not as text.
const QByteArray RED_PHOTO("\xff\xd8\xff\xe0 rot\0 Foto", 14);
const QByteArray GREEN_PHOTO("\xff\xd8\xff\xe0 gruen\0 Foto", 16);

// Both arguments go in with one call, so a percent sign inside inner is not taken for a place
// marker. The inner text is put in as it stands and has to be well-formed XML already.
QByteArray accountXml(const QString& request, const QString& inner)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1>%2</%1>\n").arg(request, inner).toUtf8();
}

// The session id is left empty, so the answer depends on the login and password alone. The
// password is not escaped, so it must hold no XML markup characters.
QByteArray loginXml(const QString& password)
{
    return accountXml(QStringLiteral("login_request"),
                      QStringLiteral("<session id=\"\"/><credentials login=\"erika@example.invalid\" password=\"%1\"/>")
                          .arg(password));
}

// A file that can't be opened reads as empty, and an empty text contains no secret either. Checks
// that something is absent therefore need a check beside them that something else is present.
QByteArray fileOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The mask drops the file type bits, so a regular file of mode 0100600 gives 0600. A failed stat
// gives 0, which no expected mode here equals.
mode_t modeOf(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & 07777) : 0;
}
}

// Each restart is a new server on the folder, at the port of the one before:
// the addresses in the answers kept under request keys lead to it still.
class LoopbackState : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp, also one raised inside restart(), keeps the test body from
        // running.
        ASSERT_TRUE(folder.isValid());
        restart();
    }
    void restart()
    {
        // The port has to be read before the old server goes. On the first call there is no
        // server, the port stays 0 and listenOn() is skipped below.
        const quint16 port = server ? server->serverPort() : 0;
        // The old server is destroyed before the new one is made, so that the two don't hold the
        // port or the folder at the same time.
        server.reset();
        server = std::make_unique<KXLoopbackServer>();
        QString error;
        ASSERT_TRUE(server->setStateFolder(folder.path(), &error)) << qPrintable(error);
        if (port != 0) {
            ASSERT_TRUE(server->listenOn(port));
        }
        // The client copies the base URL when it is made, so it is made anew from the new server.
        client = std::make_unique<KXLoopbackTestClient>(server->baseUrl());
    }
    // Without a request key the client leaves the key header out, and the request is sent as one
    // that can't be matched to an earlier one by key.
    KXLoopbackTestClient::Reply post(const QByteArray& body, const QByteArray& requestKey = QByteArray())
    {
        return client->post("/xtci", body, requestKey);
    }
    // A body that is no JSON object with an "orders" array gives an empty array, so callers check
    // the size before they trust an index.
    QJsonArray listedOrders() const
    {
        const KXLoopbackTestClient::Reply reply = client->get("/orders");
        EXPECT_EQ(reply.contentType, QByteArray("application/json"));
        return QJsonDocument::fromJson(reply.body).object().value(QStringLiteral("orders")).toArray();
    }
    // Declared first and so destroyed last: client and server are gone before the temporary folder
    // is deleted.
    QTemporaryDir folder;
    std::unique_ptr<KXLoopbackServer> server;
    std::unique_ptr<KXLoopbackTestClient> client;
};

TEST_F(LoopbackState, AccountsAndTheirSessionsOutliveARestart)
{
    const KXLoopbackTestClient::Reply registered =
        post(accountXml(QStringLiteral("userinsert_request"),
                        QStringLiteral("<session id=\"\"/><customer_field type=\"1\">erika@example.invalid</customer_field>"
                                       "<customer_field type=\"3\">geheim-1</customer_field>"
                                       "<customer_field type=\"32\">Erika</customer_field>")));
    // A refused registration has no session element, and the attribute of a null element is empty,
    // so the assertion below catches it.
    const QString session = registered.content().firstChildElement(QStringLiteral("session")).attribute(QStringLiteral("id"));
    ASSERT_FALSE(session.isEmpty()) << registered.body.constData();

    restart();

    const KXLoopbackTestClient::Reply info =
        post(accountXml(QStringLiteral("userinfo_request"), QStringLiteral("<session id=\"%1\"/>").arg(session)));
    // The error code is 0 also for a reply without an error element or without any answer. The
    // name in the body proves that the account itself came back.
    EXPECT_EQ(info.errorCode(), 0) << info.body.constData();
    EXPECT_TRUE(info.body.contains("Erika"));
    // The right and the wrong password are both tried after the restart, so the check runs against
    // what was read from the folder.
    EXPECT_EQ(post(loginXml(QStringLiteral("geheim-1"))).errorCode(), 0);
    EXPECT_EQ(post(loginXml(QStringLiteral("falsch"))).errorCode(), KXLoopbackAccounts::LOGIN_FAILED);
    // As a shop keeps them: neither the password nor the session in the
    // folder, and the state the owner's only.
    const QString stateFile = folder.filePath(QStringLiteral("state.json"));
    const QByteArray kept = fileOf(stateFile);
    // Shows that the state was really read, which gives the two absence checks below their
    // meaning.
    EXPECT_TRUE(kept.contains("erika@example.invalid"));
    EXPECT_FALSE(kept.contains("geheim-1"));
    EXPECT_FALSE(kept.contains(session.toUtf8()));
    // The whole mode is compared, so a single read bit for the group or others fails the test.
    EXPECT_EQ(modeOf(stateFile), mode_t(0600));
}

// A folder someone else made for everyone to read, with the state of an
// earlier server that kept passwords and session ids in plain text: the
// server takes it over, logins and sessions go on, and the folder holds
// only digests from then on, in files of the owner only.
TEST(LoopbackStateFolder, PlainSecretsOfAnEarlierServerAreTakenOverAsDigests)
{
    // No fixture here: its SetUp would start a server on the folder before the older state is
    // written.
    QTemporaryDir folder;
    // These flags make mode 0755, wider than the owner-only mode QTemporaryDir gives a new folder.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                         QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                                         QFileDevice::ExeGroup));
    const QString stateFile = folder.filePath(QStringLiteral("state.json"));
    const QString session = QStringLiteral("S00000000000000170000000000000042");
    QFile state(stateFile);
    ASSERT_TRUE(state.open(QIODevice::WriteOnly));
    // The password stands in plain text in the account, and the session id is the plain key of its
    // entry. Both have to be replaced, the second one as a key and not as a value.
    state.write(QStringLiteral("{\"format\": 1, \"accounts\": {\"accounts\": {\"erika@example.invalid\": "
                               "{\"email\": \"erika@example.invalid\", \"password\": \"alt-geheim\", "
                               "\"fields\": {\"1\": \"erika@example.invalid\", \"32\": \"Erika\"}}}, "
                               "\"sessions\": {\"%1\": {\"email\": \"erika@example.invalid\", \"logged_in\": true}}}}")
                    .arg(session)
                    .toUtf8());
    // Closing writes out the buffered text, which has to be on disk before the server reads the
    // file.
    state.close();
    // Mode 0644, so that the 0600 expected below can come only from the server.
    ASSERT_TRUE(QFile::setPermissions(stateFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ReadOther | QFileDevice::ReadGroup));

    KXLoopbackServer server;
    QString error;
    ASSERT_TRUE(server.setStateFolder(folder.path(), &error)) << qPrintable(error);
    // Read before any request is sent: the secrets must be replaced by setStateFolder() itself and
    // not at the next login.
    const QByteArray kept = fileOf(stateFile);
    EXPECT_FALSE(kept.contains("alt-geheim")) << kept.constData();
    EXPECT_FALSE(kept.contains(session.toUtf8())) << kept.constData();
    // Besides proving that the file was read, the prefix shows that the password was turned into a
    // digest and not just dropped.
    EXPECT_TRUE(kept.contains("pbkdf2-sha256$")) << kept.constData();
    EXPECT_EQ(modeOf(stateFile), mode_t(0600));

    KXLoopbackTestClient client(server.baseUrl());
    // The client still sends the plain id, though the file no longer holds it, so the server has
    // to match it against what it kept in its place.
    const KXLoopbackTestClient::Reply info = client.post(
        "/xtci", accountXml(QStringLiteral("userinfo_request"), QStringLiteral("<session id=\"%1\"/>").arg(session)));
    EXPECT_EQ(info.errorCode(), 0) << info.body.constData();
    EXPECT_TRUE(info.body.contains("Erika"));
    EXPECT_EQ(client.post("/xtci", loginXml(QStringLiteral("alt-geheim"))).errorCode(), 0);
    EXPECT_EQ(client.post("/xtci", loginXml(QStringLiteral("falsch"))).errorCode(), KXLoopbackAccounts::LOGIN_FAILED);
    // Every file the server writes there is the owner's only too.
    client.post("/xtci", accountXml(QStringLiteral("userupdatelogin_request"),
                                    QStringLiteral("<session id=\"%1\"/><new_password>neu-geheim</new_password>").arg(session)));
    // The new password reached the server in plain text within the request, so it is checked like
    // the two old secrets.
    EXPECT_FALSE(fileOf(stateFile).contains("neu-geheim"));
    EXPECT_EQ(modeOf(stateFile), mode_t(0600));
}

TEST_F(LoopbackState, OrderDeclaredBeforeRestartsIsFinishedAfterThemAndNoIdRepeats)
{
    KXDeclarationText text;
    // With a total above 0 the declaration carries a family element, here part 1 of 1.
    text.currentPart = 1;
    text.totalParts = 1;
    text.files = {{QStringLiteral("/auftrag/rot.jpg"), RED_PHOTO}};
    const KXLoopbackTestClient::Reply declared = post(text.toXml(), "bestellung-1");
    const QString orderId = declared.contentText(QStringLiteral("order_id"));
    ASSERT_FALSE(orderId.isEmpty());

    restart();
    // The answer kept under the key: no second order.
    EXPECT_EQ(post(text.toXml(), "bestellung-1").body, declared.body);
    EXPECT_TRUE(server->journal().last().replayed);
    // The upload names the order from before the restart, so the order itself must have been kept
    // and not just the answer to its declaration.
    EXPECT_EQ(client->upload(orderId, QStringLiteral("/auftrag/rot.jpg"), RED_PHOTO, "upload-1").errorCode(), 0);
    restart();
    // Finishing needs the file uploaded to the server before this one; an order whose file is not
    // there is refused with FILES_MISSING.
    const KXLoopbackTestClient::Reply finished = post(orderFinishXml(orderId), "finish-bestellung-1");
    EXPECT_EQ(finished.errorCode(), 0) << finished.body.constData();
    restart();

    EXPECT_EQ(post(orderFinishXml(orderId), "finish-bestellung-1").body, finished.body);
    // The same key and body as above, but the order is finished now: the declaration gets an error
    // instead of its kept answer, while the repeated finish still gets its own.
    EXPECT_EQ(post(text.toXml(), "bestellung-1").errorCode(), KXLoopbackAnswer::ORDER_FINISHED);
    KXDeclarationText other = text;
    // Another quantity and another key make this a declaration of its own, neither a repeat nor a
    // duplicate of the first.
    other.quantity = 2;
    const KXLoopbackTestClient::Reply next = post(other.toXml(), "bestellung-2");
    // The ids are compared as numbers, since "10" sorts before "9" as text. A missing id counts as
    // 0 and fails the check, as does a counter that begins again after a restart.
    EXPECT_GT(next.contentText(QStringLiteral("order_id")).toInt(), orderId.toInt());
    EXPECT_GT(next.contentText(QStringLiteral("family_id")).toInt(),
              declared.contentText(QStringLiteral("family_id")).toInt());
    const QJsonArray orders = listedOrders();
    // Two orders after three posts of the first declaration and one of the second: the repeats
    // added none.
    ASSERT_EQ(orders.size(), 2);
    const QJsonObject first = orders.at(0).toObject();
    EXPECT_EQ(first.value(QStringLiteral("id")).toString(), orderId);
    EXPECT_EQ(first.value(QStringLiteral("state")).toString(), QStringLiteral("finished"));
    const QJsonArray files = first.value(QStringLiteral("files")).toArray();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(fileOf(files.at(0).toObject().value(QStringLiteral("path")).toString()), RED_PHOTO);
    EXPECT_EQ(orders.at(1).toObject().value(QStringLiteral("state")).toString(), QStringLiteral("declared"));
}

TEST_F(LoopbackState, OrdersListTheirStateAndTheirFilesKeptByteForByte)
{
    // The totals stay 0, so this declaration has no family element.
    KXDeclarationText text;
    // Two files of one base name: both are kept.
    text.files = {{QStringLiteral("/auftrag/a/bild.jpg"), RED_PHOTO}, {QStringLiteral("/auftrag/b/bild.jpg"), GREEN_PHOTO}};
    const KXLoopbackTestClient::Reply declared = post(text.toXml(), "bestellung-1");
    const QString orderId = declared.contentText(QStringLiteral("order_id"));
    for (const auto& file : text.files)
        ASSERT_EQ(client->upload(orderId, file.first, file.second).errorCode(), 0);

    const QJsonArray orders = listedOrders();

    ASSERT_EQ(orders.size(), 1);
    const QJsonObject order = orders.at(0).toObject();
    EXPECT_EQ(order.value(QStringLiteral("id")).toString(), orderId);
    EXPECT_EQ(order.value(QStringLiteral("family_id")).toString(), declared.contentText(QStringLiteral("family_id")));
    EXPECT_EQ(order.value(QStringLiteral("state")).toString(), QStringLiteral("declared"));
    EXPECT_EQ(order.value(QStringLiteral("request_key")).toString(), QStringLiteral("bestellung-1"));
    EXPECT_EQ(order.value(QStringLiteral("group")).toInt(), 1);
    const QJsonArray files = order.value(QStringLiteral("files")).toArray();
    ASSERT_EQ(files.size(), 2);
    // The files are expected in the order of their declaration, so the index serves both lists.
    for (int index = 0; index < 2; ++index) {
        const QJsonObject file = files.at(index).toObject();
        const QByteArray bytes = text.files.at(index).second;
        // The name is the full declared path. The base name alone, bild.jpg, would not tell the
        // two files apart.
        EXPECT_EQ(file.value(QStringLiteral("name")).toString(), text.files.at(index).first);
        EXPECT_EQ(file.value(QStringLiteral("size")).toInt(), bytes.size());
        EXPECT_EQ(file.value(QStringLiteral("sha256")).toString(),
                  QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
        const QString path = file.value(QStringLiteral("path")).toString();
        // The slash at the end matters: without it the folder of order 10 would pass for that of
        // order 1.
        EXPECT_TRUE(path.startsWith(QDir(folder.path()).absoluteFilePath(QStringLiteral("orders/") + orderId + '/')))
            << qPrintable(path);
        EXPECT_EQ(fileOf(path), bytes);
    }
    ASSERT_EQ(post(orderFinishXml(orderId)).errorCode(), 0);
    // The list is fetched again, because the one above was read before the finish.
    EXPECT_EQ(listedOrders().at(0).toObject().value(QStringLiteral("state")).toString(), QStringLiteral("finished"));
}

TEST_F(LoopbackState, KeptCopyThatDiffersFromTheStateIsDueAgainAfterARestart)
{
    KXDeclarationText text;
    text.files = {{QStringLiteral("/auftrag/rot.jpg"), RED_PHOTO}};
    const QString orderId = post(text.toXml(), "bestellung-1").contentText(QStringLiteral("order_id"));
    ASSERT_EQ(client->upload(orderId, text.files.at(0).first, RED_PHOTO, "upload-1").errorCode(), 0);
    // The path is taken from the server's own list, so the test doesn't depend on how the copies
    // are named.
    const QString kept = listedOrders().at(0).toObject().value(QStringLiteral("files")).toArray().at(0).toObject()
                             .value(QStringLiteral("path")).toString();
    // What a server killed while it wrote may leave: a copy the state never
    // took, and a file half written beside it.
    QFile copy(kept);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    // As long as the photo, 14 bytes: a look at the size alone would not find the difference, the
    // content has to be compared.
    copy.write(QByteArray(RED_PHOTO.size(), 'x'));
    copy.close();
    QFile half(QFileInfo(kept).absolutePath() + QStringLiteral("/1-rot.jpg.aB12cd"));
    ASSERT_TRUE(half.open(QIODevice::WriteOnly));
    half.write("halb");
    half.close();

    restart();

    // A name missing from the map would give 0, so -1 says that the file is still known to the
    // order but has not arrived.
    EXPECT_EQ(server->uploads().arrivedFiles(orderId).value(text.files.at(0).first), -1);
    // Neither the altered copy nor the half-written file may be left in the order's folder.
    EXPECT_TRUE(QDir(QFileInfo(kept).absolutePath()).isEmpty());
    EXPECT_EQ(post(orderFinishXml(orderId)).errorCode(), KXLoopbackUploads::FILES_MISSING);
    // The same key as the first upload, whose answer was a success. Answering from memory would
    // leave the file missing, so the bytes must be taken again; the check below finds them at the
    // old path.
    EXPECT_EQ(client->upload(orderId, text.files.at(0).first, RED_PHOTO, "upload-1").errorCode(), 0);
    EXPECT_EQ(fileOf(kept), RED_PHOTO);
}

TEST(LoopbackStateFolder, UnreadableStateIsRefused)
{
    QTemporaryDir folder;
    QFile state(folder.filePath(QStringLiteral("state.json")));
    ASSERT_TRUE(state.open(QIODevice::WriteOnly));
    // The JSON breaks off inside an object. The server has to refuse the folder instead of
    // beginning with an empty state, and the error has to name the file.
    state.write("{\"format\": 1, \"orders\": {");
    state.close();
    KXLoopbackServer server;
    QString error;

    EXPECT_FALSE(server.setStateFolder(folder.path(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("state.json"))) << qPrintable(error);
}
